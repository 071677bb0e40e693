#include <spdlog/spdlog.h>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/datatypes/Converters.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace redezevado::eth::rpc
{
using common::algorithm::join;
using common::utils::shown;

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
    const auto& document = reply.get_value().document;
    const auto result = document.find("result");
    if (result == document.end()) {
        SPDLOG_LOGGER_WARN(logger, "{} {}: the node answered an error: {}", method, hash,
                           shown(document["error"].dump()));
        return std::nullopt;
    }
    // A null result is the node saying it has no such record (yet): an unmined transaction has no receipt.
    if (result->is_null()) {
        SPDLOG_LOGGER_INFO(logger, "{} {}: not known yet", method, hash);
        return std::nullopt;
    }
    auto record = read(*result);
    if (!record.has_value()) {
        SPDLOG_LOGGER_ERROR(logger, "{} {}: {}", method, hash, record.get_error());
        return std::nullopt;
    }
    SPDLOG_LOGGER_INFO(logger, "transaction: {}", shown(datatypes::to_string(record.get_value())));
    return std::move(record.get_value());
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

auto get_transaction(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::Transaction>
{
    return get_transaction_impl<datatypes::Transaction>(configuration, "eth_getTransactionByHash", hash,
                                                        details::read_transaction);
}

auto get_transaction_receipt(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::TransactionReceipt>
{
    return get_transaction_impl<datatypes::TransactionReceipt>(configuration, "eth_getTransactionReceipt",
                                                               hash, details::read_receipt);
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
