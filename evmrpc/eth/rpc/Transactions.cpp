#include <spdlog/spdlog.h>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/parsers/Json.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/eth/datatypes/Converters.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace redezevado::eth::rpc
{
using common::algorithm::join;
using common::parsers::get_value_or_default;
using common::parsers::JsonValue;

namespace
{
template <typename Record, typename Reader>
auto get_transaction_impl(const data::Configuration& configuration, std::string_view method,
                          const std::string& hash, Reader&& read) -> std::optional<Record>
{
    const auto logger = configuration.logger.logger;
    if (!details::valid_argument(configuration, details::Hex::hash, hash)) return std::nullopt;
    auto reply =
        details::exchange(configuration, join(R"({"jsonrpc":"2.0","method":")", method, R"(","params":[")",
                                              hash, R"("],"id":")", configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_WARN(logger, "Error occured during post http req: {}", reply.get_error());
        return std::nullopt;
    }
    auto result = common::parsers::get_json_value(reply.get_value().document, "result");
    if (!result.has_value()) {
        SPDLOG_LOGGER_WARN(logger, "Error occured: {}", result.get_error());
        return std::nullopt;
    }
    // A null result is the node saying it has no such record (yet): an unmined transaction has no receipt.
    if (result.get_value().is_null()) {
        SPDLOG_LOGGER_INFO(logger, "{} {}: not known yet", method, hash);
        return std::nullopt;
    }
    try {
        auto record = read(logger, result.get_value());
        SPDLOG_LOGGER_INFO(logger, "transaction: {}", datatypes::to_string(record));
        return record;
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "Json parsing exception: {}", e.what());
        return std::nullopt;
    }
}

auto status_name(datatypes::TransactionStatus status) -> const char*
{
    switch (status) {
    case datatypes::TransactionStatus::succeed:
        return "succeed";
    case datatypes::TransactionStatus::pending:
        return "pending";
    case datatypes::TransactionStatus::failed:
        return "failed";
    }
    return "unknown";
}
} // namespace

namespace details
{
auto parse(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& json)
    -> datatypes::TransactionReceipt
{
    const auto get = [&](const char* key, const char* fallback, JsonValue kind) {
        return get_value_or_default(logger, json, key, fallback, kind);
    };
    auto out = datatypes::TransactionReceipt{};
    out.blockHash = get("blockHash", "", JsonValue::Required);
    out.blockNumber = static_cast<std::uint32_t>(
        common::utils::to_number(get("blockNumber", "0x00", JsonValue::Required)).value_or(0));
    out.from = get("from", "", JsonValue::Required);
    out.gasUsed = helpers::parse_quantity(get("gasUsed", "0", JsonValue::Required));
    out.cumulativeGasUsed = helpers::parse_quantity(get("cumulativeGasUsed", "0", JsonValue::Required));
    out.effectiveGasPrice = helpers::parse_quantity(get("effectiveGasPrice", "0", JsonValue::Required));
    out.transactionHash = get("transactionHash", "0x", JsonValue::Required);
    out.status = common::utils::to_number(get("status", "0x0", JsonValue::Required)).value_or(0) != 0;
    out.transactionIndex = get("transactionIndex", "", JsonValue::Optional);
    out.to = get("to", "", JsonValue::Optional);
    out.logsBloom = get("logsBloom", "", JsonValue::Optional);
    out.contractAddress = get("contractAddress", "", JsonValue::Optional);
    return out;
}
} // namespace details

auto get_transaction(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::Transaction>
{
    return get_transaction_impl<datatypes::Transaction>(configuration, "eth_getTransactionByHash", hash,
                                                        datatypes::json_to_transaction);
}

auto get_transaction_receipt(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::TransactionReceipt>
{
    return get_transaction_impl<datatypes::TransactionReceipt>(configuration, "eth_getTransactionReceipt",
                                                               hash, details::parse);
}

auto get_transaction_status(const data::Configuration& configuration, const std::string& hash)
    -> datatypes::TransactionStatus
{
    const auto receipt = get_transaction_receipt(configuration, hash);
    auto status = datatypes::TransactionStatus::pending;
    if (receipt)
        status =
            receipt->status ? datatypes::TransactionStatus::succeed : datatypes::TransactionStatus::failed;
    SPDLOG_LOGGER_INFO(configuration.logger.logger, "transaction status: {}", status_name(status));
    return status;
}
} // namespace redezevado::eth::rpc
