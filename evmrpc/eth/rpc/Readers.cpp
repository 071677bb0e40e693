#include <nlohmann/json.hpp>

#include <exception>
#include <initializer_list>
#include <optional>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/chrono/Time.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace redezevado::eth::rpc::details
{
using common::algorithm::join;
using common::utils::shown;

namespace
{
enum class Presence
{
    required, // present, of its kind
    nullable, // present, of its kind or null
    optional, // absent, null or of its kind
};

struct Member
{
    const char* key;
    Hex kind;
    Presence presence;
};

// Why `object` is not a record with these members, or nothing when it is one.
auto malformed(const nlohmann::json& object, std::initializer_list<Member> members)
    -> std::optional<std::string>
{
    if (!object.is_object()) return join("not an object: ", shown(object.dump()));
    for (const auto& member : members) {
        const auto found = object.find(member.key);
        if (found == object.end()) {
            if (member.presence == Presence::optional) continue;
            return join("no \"", member.key, "\"");
        }
        if (found->is_null() && member.presence != Presence::required) continue;
        if (!found->is_string() || !is_hex(member.kind, found->get_ref<const std::string&>())) {
            return join("\"", member.key, "\" is not ", hex_name(member.kind), ": ", shown(found->dump()));
        }
    }
    return std::nullopt;
}

// A member known to be a string, or "" when it is absent or null.
auto text(const nlohmann::json& object, const char* key) -> std::string
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? std::string{} : found->get<std::string>();
}

auto quantity32(const nlohmann::json& object, const char* key) -> std::uint32_t
{
    return static_cast<std::uint32_t>(common::utils::to_number(text(object, key)).value_or(0) & 0xffffffffu);
}

auto number(const nlohmann::json& object, const char* key) -> common::datatypes::int128_t
{
    return helpers::parse_quantity(text(object, key));
}

template <typename Record, typename Read>
auto guarded(const char* what, Read&& read) -> common::utils::Result<Record, std::string>
{
    try {
        return common::utils::Result<Record, std::string>{common::utils::Status::Ok, read()};
    } catch (const std::exception& e) {
        return common::utils::Result<Record, std::string>{common::utils::Status::Error,
                                                          join("Malformed ", what, ": ", shown(e.what()))};
    }
}

auto refused(const char* what, const std::string& why) -> std::runtime_error
{
    return std::runtime_error{join(what, " ", why)};
}
} // namespace

auto read_receipt(const nlohmann::json& json)
    -> common::utils::Result<datatypes::TransactionReceipt, std::string>
{
    return guarded<datatypes::TransactionReceipt>("receipt", [&] {
        using enum Presence;
        if (auto why = malformed(json, {{"transactionHash", Hex::hash, required},
                                        {"blockHash", Hex::hash, required},
                                        {"blockNumber", Hex::quantity, required},
                                        {"from", Hex::address, required},
                                        {"to", Hex::address, nullable},
                                        {"contractAddress", Hex::address, optional},
                                        {"gasUsed", Hex::number, required},
                                        {"cumulativeGasUsed", Hex::number, required},
                                        {"effectiveGasPrice", Hex::number, optional},
                                        {"transactionIndex", Hex::quantity, optional},
                                        {"logsBloom", Hex::bytes, optional},
                                        {"type", Hex::quantity, optional},
                                        {"status", Hex::quantity, required}}))
            throw refused("receipt", *why);
        // Since Byzantium a receipt says 0x1 for success and 0x0 for failure, nothing else.
        const auto status = text(json, "status");
        if (status != "0x0" && status != "0x1") throw refused("receipt", join("status ", shown(status)));
        auto out = datatypes::TransactionReceipt{};
        out.transactionHash = text(json, "transactionHash");
        out.blockHash = text(json, "blockHash");
        out.blockNumber = quantity32(json, "blockNumber");
        out.from = text(json, "from");
        out.to = text(json, "to");
        out.contractAddress = text(json, "contractAddress");
        out.gasUsed = number(json, "gasUsed");
        out.cumulativeGasUsed = number(json, "cumulativeGasUsed");
        out.effectiveGasPrice = number(json, "effectiveGasPrice");
        out.transactionIndex = text(json, "transactionIndex");
        out.logsBloom = text(json, "logsBloom");
        out.type = text(json, "type");
        out.status = status == "0x1";
        return out;
    });
}

auto read_transaction(const nlohmann::json& json)
    -> common::utils::Result<datatypes::Transaction, std::string>
{
    return guarded<datatypes::Transaction>("transaction", [&] {
        using enum Presence;
        if (auto why = malformed(json, {{"hash", Hex::hash, required},
                                        {"from", Hex::address, required},
                                        {"to", Hex::address, nullable},
                                        {"nonce", Hex::quantity, required},
                                        {"gas", Hex::number, required},
                                        {"gasPrice", Hex::number, optional},
                                        {"value", Hex::number, required},
                                        {"input", Hex::bytes, required},
                                        {"blockHash", Hex::hash, nullable},
                                        {"blockNumber", Hex::quantity, nullable},
                                        {"transactionIndex", Hex::quantity, nullable},
                                        {"v", Hex::number, optional},
                                        {"r", Hex::number, optional},
                                        {"s", Hex::number, optional}}))
            throw refused("transaction", *why);
        auto out = datatypes::Transaction{};
        out.hash = text(json, "hash");
        out.from = text(json, "from");
        out.to = text(json, "to");
        out.nonce = quantity32(json, "nonce");
        out.gas = number(json, "gas");
        out.gasPrice = number(json, "gasPrice");
        out.value = helpers::units_to_text(number(json, "value"), helpers::ether_decimals);
        out.input = text(json, "input");
        out.blockHash = text(json, "blockHash");
        out.blockNumber = quantity32(json, "blockNumber");
        out.transactionIndex = text(json, "transactionIndex");
        out.v = text(json, "v");
        out.r = text(json, "r");
        out.s = text(json, "s");
        return out;
    });
}

auto read_block(const nlohmann::json& json) -> common::utils::Result<datatypes::Block, std::string>
{
    return guarded<datatypes::Block>("block", [&] {
        using enum Presence;
        if (auto why = malformed(json, {{"hash", Hex::hash, required},
                                        {"parentHash", Hex::hash, required},
                                        {"number", Hex::quantity, required},
                                        {"timestamp", Hex::quantity, required},
                                        {"gasLimit", Hex::number, required},
                                        {"gasUsed", Hex::number, required},
                                        {"nonce", Hex::bytes, optional},
                                        {"miner", Hex::address, optional},
                                        {"difficulty", Hex::number, optional},
                                        {"totalDifficulty", Hex::number, optional},
                                        {"sha3Uncles", Hex::hash, optional},
                                        {"logsBloom", Hex::bytes, optional},
                                        {"transactionsRoot", Hex::hash, optional},
                                        {"stateRoot", Hex::hash, optional},
                                        {"receiptsRoot", Hex::hash, optional},
                                        {"extraData", Hex::bytes, optional},
                                        {"size", Hex::quantity, optional}}))
            throw refused("block", *why);
        const auto transactions = json.find("transactions");
        if (transactions == json.end() || !transactions->is_array())
            throw refused("block", "has no list of transactions");
        auto out = datatypes::Block{};
        out.hash = text(json, "hash");
        out.parentHash = text(json, "parentHash");
        out.number = quantity32(json, "number");
        out.timestamp = common::chrono::convert_epoch_to_timestamp(quantity32(json, "timestamp"));
        out.gasLimit = number(json, "gasLimit");
        out.gasUsed = number(json, "gasUsed");
        out.nonce = quantity32(json, "nonce");
        out.miner = text(json, "miner");
        out.difficulty = text(json, "difficulty");
        out.totalDifficulty = text(json, "totalDifficulty");
        out.sha3Uncles = text(json, "sha3Uncles");
        out.logsBloom = text(json, "logsBloom");
        out.transactionsRoot = text(json, "transactionsRoot");
        out.stateRoot = text(json, "stateRoot");
        out.receiptsRoot = text(json, "receiptsRoot");
        out.extraData = text(json, "extraData");
        out.size = text(json, "size");
        out.transactions.reserve(transactions->size());
        for (const auto& transaction : *transactions) {
            auto read = read_transaction(transaction);
            if (!read.has_value()) throw std::runtime_error{read.get_error()};
            out.transactions.push_back(std::move(read.get_value()));
        }
        return out;
    });
}
} // namespace redezevado::eth::rpc::details
