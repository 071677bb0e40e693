#include "evmrpc/eth/ETHCommonClient.hpp"

#include <boost/multiprecision/cpp_int.hpp>
#include <spdlog/spdlog.h>

#include <charconv>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/eth/NonceManager.hpp"
#include "evmrpc/eth/crypto/Address.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/transaction/Transaction.hpp"

namespace redezevado::eth
{
using common::algorithm::join;
using Text = common::utils::Result<std::string, std::string>;

namespace
{
auto parse_chain_id(const std::string& text) -> std::optional<std::uint32_t>
{
    auto value = std::uint32_t{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // EIP-155's v = 2·chain id + 36 must fit in 32 bits.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || value > 2'147'483'628u)
        return std::nullopt;
    return value;
}

auto has_call_data(const std::string& data) -> bool
{
    return data != "0x00" && data != "0x" && !data.empty();
}
} // namespace

ETHCommonClient::ETHCommonClient(data::Configuration&& configuration)
    : configuration_(std::move(configuration))
{}

ETHCommonClient::ETHCommonClient(const data::Configuration& configuration)
    : configuration_(configuration)
{}

auto ETHCommonClient::transfer(const std::string& from, const std::string& to,
                               boost::multiprecision::int128_t gas_price,
                               boost::multiprecision::int128_t gas_limit, const std::string& amount,
                               const std::string& private_key, const std::string& data) const -> Text
{
    const auto& logger = configuration_.logger.logger;
    const auto refuse = [&](const std::string& why) {
        SPDLOG_LOGGER_WARN(logger, "make transaction error: {}", why);
        return Text{common::utils::Status::Error, why};
    };
    const auto wei = helpers::text_to_units(amount, helpers::ether_decimals);
    if (!wei.has_value()) return refuse(wei.get_error());
    if (wei.get_value() == 0 && !has_call_data(data)) return refuse("Invalid amount \"0\": nothing to send");
    if (const auto recipient = crypto::is_address_valid(to); !recipient.has_value()) {
        return refuse(join("Invalid recipient: ", recipient.get_error()));
    }
    const auto failed = join("Cannot make a transfer from:", from, ", to:", to, " for amount:", amount);
    const auto chain_id = parse_chain_id(configuration_.node.chain_id);
    if (!chain_id) return refuse(failed);

    const auto& node = configuration_.node;
    const auto network = join(node.chain_id, "@", node.host, ":", node.port, node.path);
    return NonceManager::get(network, from)
        ->send([&] { return rpc::details::get_transaction_count(configuration_, from); },
               [&](std::uint32_t nonce) -> Text {
                   try {
                       auto transaction = transaction::Transaction{
                           from, to, gas_price, gas_limit, wei.get_value(), *chain_id, nonce, data};
                       const auto raw = transaction.sign_transaction(logger, private_key);
                       SPDLOG_LOGGER_INFO(logger, "Broadcast raw transaction: {}", raw);
                       auto sent = rpc::send_raw_transaction(configuration_, raw);
                       if (!sent.has_value())
                           SPDLOG_LOGGER_WARN(logger, "make transaction error: {}", sent.get_error());
                       return sent;
                   } catch (const std::exception& e) {
                       SPDLOG_LOGGER_WARN(logger, "make transaction error: {}", e.what());
                       return Text{common::utils::Status::Error, failed};
                   }
               });
}

auto ETHCommonClient::get_block(const std::string& hash) const -> std::optional<datatypes::Block>
{
    return rpc::get_block(configuration_, hash);
}

auto ETHCommonClient::get_transaction(const std::string& hash) const -> std::optional<datatypes::Transaction>
{
    return rpc::get_transaction(configuration_, hash);
}

auto ETHCommonClient::get_transaction_status(const std::string& hash) const -> datatypes::TransactionStatus
{
    return rpc::get_transaction_status(configuration_, hash);
}

auto ETHCommonClient::is_smartcontract(const std::string& address) const -> bool
{
    return rpc::get_code(configuration_, address) != "0x";
}

auto ETHCommonClient::call_const_method(const std::string& contract_address, const std::string& data) const
    -> std::string
{
    if (contract_address.empty()) {
        SPDLOG_LOGGER_WARN(configuration_.logger.logger,
                           "Cannot call remote method cuz contract address is empty.");
        return {};
    }
    return rpc::eth_call(configuration_, contract_address, data);
}

auto ETHCommonClient::get_gas_price() const -> boost::multiprecision::int128_t
{
    return rpc::get_gas_price(configuration_);
}
} // namespace redezevado::eth
