// A node's JSON-RPC reply, as the EVM client reads it: the envelope, then the result as a receipt, a
// transaction and a block. Nothing may crash, whatever the nesting; what an error quotes stays short and on
// one line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace
{
auto require(bool condition) noexcept -> void
{
    if (!condition) __builtin_trap();
}

// An error text: the reader's own words and short quotes, on one line.
auto check(const std::string& error) -> void
{
    require(error.size() < 4096);
    require(error.find('\n') == std::string::npos);
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    using namespace redezevado::eth::rpc::details;
    auto reply = read_reply(std::string{reinterpret_cast<const char*>(data), size}, "31337");
    if (!reply.has_value()) {
        check(reply.get_error());
        return 0;
    }
    const auto& document = reply.get_value().document;
    require(document.is_object() && document.contains("result") != document.contains("error"));
    const auto result = document.find("result");
    if (result == document.end()) return 0;
    if (const auto receipt = read_receipt(*result); receipt.has_value()) {
        require(is_hex(Hex::hash, receipt.get_value().transactionHash));
    } else {
        check(receipt.get_error());
    }
    if (const auto transaction = read_transaction(*result); transaction.has_value()) {
        require(is_hex(Hex::hash, transaction.get_value().hash));
    } else {
        check(transaction.get_error());
    }
    if (const auto block = read_block(*result); block.has_value()) {
        require(is_hex(Hex::hash, block.get_value().hash));
        require(block.get_value().transactions.size() == result->at("transactions").size());
    } else {
        check(block.get_error());
    }
    return 0;
}
