#include "evmrpc/eth/datatypes/Converters.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/chrono/Time.hpp"
#include "evmrpc/common/parsers/Json.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"

namespace redezevado::eth::datatypes
{
using common::algorithm::join;
using common::parsers::get_value_or_default;
using common::parsers::JsonValue;
using helpers::ether_decimals;
using helpers::ether_text_places;
using helpers::units_to_text;

namespace
{

auto quantity32(const std::string& text) -> std::uint32_t
{
    return static_cast<std::uint32_t>(common::utils::to_number(text).value_or(0));
}

auto time_text(const std::string& quantity) -> std::string
{
    return common::chrono::convert_epoch_to_timestamp(quantity32(quantity));
}

auto text(const nlohmann::json& json, const char* key, const char* fallback) -> std::string
{
    return json.value(key, std::string{fallback});
}

auto stoi32(const nlohmann::json& json, const char* key) -> std::uint32_t
{
    return static_cast<std::uint32_t>(std::stoi(text(json, key, "0")));
}

auto decimal128(const nlohmann::json& json, const char* key) -> int128_t
{
    return helpers::parse_decimal(text(json, key, "0"));
}
} // namespace

auto json_to_transaction(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& json)
    -> Transaction
{
    const auto get = [&](const char* key, const char* fallback, JsonValue kind) {
        return get_value_or_default(logger, json, key, fallback, kind);
    };
    auto out = Transaction{};
    out.blockHash = get("blockHash", "0x", JsonValue::Required);
    out.blockNumber = quantity32(get("blockNumber", "0x00", JsonValue::Required));
    out.from = get("from", "", JsonValue::Required);
    out.gas = helpers::parse_quantity(get("gas", "0", JsonValue::Required));
    out.gasPrice = helpers::parse_quantity(get("gasPrice", "0", JsonValue::Required));
    out.hash = get("hash", "0x", JsonValue::Required);
    out.nonce = quantity32(get("nonce", "0x00", JsonValue::Required));
    out.value =
        units_to_text(helpers::parse_quantity(get("value", "0x", JsonValue::Required)), ether_decimals);
    out.input = get("input", "0x", JsonValue::Optional);
    out.to = get("to", "", JsonValue::Optional);
    out.transactionIndex = get("transactionIndex", "0x", JsonValue::Optional);
    out.v = get("v", "0x", JsonValue::Optional);
    out.r = get("r", "0x", JsonValue::Optional);
    out.s = get("s", "0x", JsonValue::Optional);
    return out;
}

auto json_to_block(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& json) -> Block
{
    auto out = Block{};
    try {
        out.number = quantity32(text(json, "number", "0x00"));
        out.hash = text(json, "hash", "0x");
        out.parentHash = text(json, "parentHash", "0x");
        out.nonce = quantity32(text(json, "nonce", "0x00"));
        out.sha3Uncles = text(json, "sha3Uncles", "0x");
        out.logsBloom = text(json, "logsBloom", "0x");
        out.transactionsRoot = text(json, "transactionsRoot", "0x");
        out.stateRoot = text(json, "stateRoot", "0x");
        out.receiptsRoot = text(json, "receiptsRoot", "0x");
        out.miner = text(json, "miner", "0x");
        out.difficulty = text(json, "difficulty", "0x");
        out.totalDifficulty = text(json, "totalDifficulty", "0x");
        out.extraData = text(json, "extraData", "0x");
        out.size = text(json, "size", "0x");
        out.gasLimit = helpers::parse_quantity(text(json, "gasLimit", "0"));
        out.gasUsed = helpers::parse_quantity(text(json, "gasUsed", "0"));
        out.timestamp = time_text(text(json, "timestamp", "0x00"));
        const auto transactions = common::parsers::get_json_value(json, "transactions").get_value();
        for (const auto& transaction : transactions) {
            out.transactions.emplace_back(json_to_transaction(logger, transaction));
        }
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "parsing block json exception, what: {}", e.what());
    }
    return out;
}

auto json_to_new_block(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& notification)
    -> BlockAdded
{
    auto out = BlockAdded{};
    try {
        const auto head = common::parsers::get_json_value(notification, "params.result").get_value();
        out.number = quantity32(text(head, "number", "0x00"));
        out.hash = text(head, "hash", "0x");
        out.parentHash = text(head, "parentHash", "0x");
        out.sha3Uncles = text(head, "sha3Uncles", "0x");
        out.logsBloom = text(head, "logsBloom", "0x");
        out.transactionsRoot = text(head, "transactionsRoot", "0x");
        out.stateRoot = text(head, "stateRoot", "0x");
        out.receiptsRoot = text(head, "receiptsRoot", "0x");
        out.miner = text(head, "miner", "0x");
        out.difficulty = quantity32(text(head, "difficulty", "0x00"));
        out.extraData = text(head, "extraData", "0x");
        out.gasLimit = helpers::parse_quantity(text(head, "gasLimit", "0x00"));
        out.gasUsed = helpers::parse_quantity(text(head, "gasUsed", "0x00"));
        out.timestamp = time_text(text(head, "timestamp", "0x00"));
        out.baseFeePerGas = helpers::parse_quantity(text(head, "baseFeePerGas", "0x00"));
        out.nonce = quantity32(text(head, "nonce", "0x00"));
        out.mixHash = text(head, "mixHash", "0x");
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "parsing new block json exception, what: {}", e.what());
    }
    return out;
}

auto json_to_transfer(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& row) -> Transfer
{
    auto out = Transfer{};
    try {
        out.blockNumber = stoi32(row, "blockNumber");
        out.transfer.timestamp =
            common::chrono::convert_epoch_to_timestamp(static_cast<std::uint32_t>(stoi32(row, "timeStamp")));
        out.transfer.tx_id = text(row, "hash", "0x00");
        out.transfer.block_hash = text(row, "blockHash", "0x00");
        out.nonce = stoi32(row, "nonce");
        out.transactionIndex = stoi32(row, "transactionIndex");
        out.transfer.from_account = text(row, "from", "0x00");
        out.transfer.to_account = text(row, "to", "0x00");
        out.transfer.amount = units_to_text(decimal128(row, "value"), ether_decimals, ether_text_places);
        out.gas = decimal128(row, "gas");
        out.gasPrice = decimal128(row, "gasPrice");
        out.isError = text(row, "isError", "0") == "1";
        out.txreceipt_status = stoi32(row, "txreceipt_status");
        out.input = text(row, "input", "0x");
        out.contractAddress = text(row, "contractAddress", "0x");
        out.cumulativeGasUsed = decimal128(row, "cumulativeGasUsed");
        out.gasUsed = decimal128(row, "gasUsed");
        out.confirmations = stoi32(row, "confirmations");
        out.methodId = text(row, "methodId", "0x00");
        out.functionName = text(row, "functionName", "");
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "parsing transfer json exception, what: {}", e.what());
    }
    return out;
}

auto json_to_erc20_transfer(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& row)
    -> ERC20Transfer
{
    auto out = ERC20Transfer{};
    try {
        out.blockNumber = stoi32(row, "blockNumber");
        out.timestamp = common::chrono::convert_epoch_to_timestamp(stoi32(row, "timeStamp"));
        out.hash = text(row, "hash", "0x00");
        out.nonce = stoi32(row, "nonce");
        out.blockHash = text(row, "blockHash", "0x00");
        out.from = text(row, "from", "0x00");
        out.contractAddress = text(row, "contractAddress", "0x");
        out.to = text(row, "to", "0x00");
        out.tokenDecimal = static_cast<std::uint8_t>(stoi32(row, "tokenDecimal") & 0xff);
        out.value = units_to_text(decimal128(row, "value"), out.tokenDecimal);
        out.tokenName = text(row, "tokenName", "");
        out.tokenSymbol = text(row, "tokenSymbol", "");
        out.input = text(row, "input", "");
        out.transactionIndex = stoi32(row, "transactionIndex");
        out.gas = decimal128(row, "gas");
        out.gasPrice = decimal128(row, "gasPrice");
        out.gasUsed = decimal128(row, "gasUsed");
        out.cumulativeGasUsed = decimal128(row, "cumulativeGasUsed");
        out.confirmations = stoi32(row, "confirmations");
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "parsing transfer json exception, what: {}", e.what());
    }
    return out;
}

auto to_string(const Transaction& t) -> std::string
{
    return join("BlockHash=[", t.blockHash, "], blockNumber=[", std::to_string(t.blockNumber), "], from=[",
                t.from, "], gas=[", t.gas.str(), "], gasPrice=[", t.gasPrice.str(), "], hash=[", t.hash,
                "], input=[", t.input, "], nonce=[", std::to_string(t.nonce), "], to=[", t.to,
                "], transactionIndex=[", t.transactionIndex, "], value=[", t.value, "], v=[", t.v, "], r=[",
                t.r, "], s=[", t.s, "]");
}

auto to_string(const TransactionReceipt& r) -> std::string
{
    return join("BlockHash=[", r.blockHash, "], blockNumber=[", std::to_string(r.blockNumber), "], from=[",
                r.from, "], gasUsed=[", r.gasUsed.str(), "], cumulativeGasUsed=[", r.cumulativeGasUsed.str(),
                "], effectiveGasPrice=[", r.effectiveGasPrice.str(), "], hash=[", r.transactionHash,
                "], contract_address=[", r.contractAddress, "], to=[", r.to, "], index=[", r.transactionIndex,
                "], logsBloom=[", r.logsBloom, "], status=[", r.status ? "Success" : "Fail", "], type=[",
                r.type, "]");
}

auto to_string(const ERC20Transfer& t) -> std::string
{
    using common::datatypes::TransferDirection;
    const auto* direction = t.direction == TransferDirection::incoming   ? "incoming"
                            : t.direction == TransferDirection::outgoing ? "outgoing"
                                                                         : "unknown";
    return join("BlockHash=[", t.blockHash, "], blockNumber=[", std::to_string(t.blockNumber), "], from=[",
                t.from, "], to=[", t.to, "], direction=[", direction, "], contractAddress=[",
                t.contractAddress, "], gas=[", t.gas.str(), "], gasPrice=[", t.gasPrice.str(), "], gasUsed=[",
                t.gasUsed.str(), "], cumulativeGasUsed=[", t.cumulativeGasUsed.str(), "], hash=[", t.hash,
                "], input=[", t.input, "], nonce=[", std::to_string(t.nonce), "], transactionIndex=[",
                std::to_string(t.transactionIndex), "], value=[", t.value, "], tokenName=[", t.tokenName,
                "], tokenSymbol=[", t.tokenSymbol, "], tokenDecimal=[", std::to_string(t.tokenDecimal),
                "], confirmations=[", std::to_string(t.confirmations), "], timestamp=[", t.timestamp, "]");
}

auto process_eth_balance_response(const std::string& reply) -> common::utils::Result<std::string, std::string>
{
    auto result = common::utils::Result<std::string, std::string>{};
    if (auto wei = common::parsers::get_value<std::string>(reply, "result"); wei.has_value()) {
        return result.set_value(units_to_text(helpers::parse_quantity(wei.get_value()), ether_decimals));
    }
    if (auto message = common::parsers::get_value<std::string>(reply, "error.message"); message.has_value()) {
        return result.set_error(common::utils::shown(message.get_value()));
    }
    return result.set_error("Cannot retrive error message from balance json");
}
} // namespace redezevado::eth::datatypes
