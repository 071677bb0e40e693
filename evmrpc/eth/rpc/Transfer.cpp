#include <spdlog/spdlog.h>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/conf/ErrorMessages.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace redezevado::eth::rpc
{
using common::algorithm::join;
using common::utils::shown;
using Text = common::utils::Result<std::string, std::string>;

namespace details
{
auto get_transaction_count(const data::Configuration& configuration, const std::string& address)
    -> common::utils::Result<std::uint64_t, std::string>
{
    using Count = common::utils::Result<std::uint64_t, std::string>;
    const auto logger = configuration.logger.logger;
    if (!valid_argument(configuration, Hex::address, address)) {
        return Count{common::utils::Status::Error, join("Not an address: ", shown(address))};
    }
    // "pending" counts the account's transactions still in the pool, so a second send takes the next nonce.
    auto reply = exchange(configuration,
                          join(R"({"jsonrpc":"2.0","method":"eth_getTransactionCount","params":[")", address,
                               R"(", "pending"],"id":")", configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_WARN(logger, "Error occured during post http req: {}", reply.get_error());
        return Count{common::utils::Status::Error, reply.get_error()};
    }
    const auto& document = reply.get_value().document;
    const auto result = document.find("result");
    if (result == document.end()) {
        const auto why = join("Can't get address nonce: ", shown(document["error"].dump()));
        SPDLOG_LOGGER_WARN(logger, "{}", why);
        return Count{common::utils::Status::Error, why};
    }
    const auto number = result->is_string() && is_hex(Hex::quantity, result->get_ref<const std::string&>())
                            ? common::utils::to_number(result->get<std::string>())
                            : std::nullopt;
    if (!number) return Count{common::utils::Status::Error, join("Not a nonce: ", shown(result->dump()))};
    SPDLOG_LOGGER_INFO(logger, "eth_getTransactionCount: {}", *number);
    return Count{common::utils::Status::Ok, *number};
}
} // namespace details

auto get_transaction_count(const data::Configuration& configuration, const std::string& address)
    -> unsigned int
{
    const auto count = details::get_transaction_count(configuration, address);
    return count.has_value() ? static_cast<unsigned int>(count.get_value() & 0xffffffffu) : 0u;
}

auto send_raw_transaction(const data::Configuration& configuration, const std::string& raw) -> Text
{
    const auto logger = configuration.logger.logger;
    if (!details::valid_argument(configuration, details::Hex::bytes, raw)) {
        return Text{common::utils::Status::Error, "Not a signed transaction"};
    }
    auto reply = details::exchange(configuration,
                                   join(R"({"jsonrpc":"2.0","method":"eth_sendRawTransaction","params":[")",
                                        raw, R"("],"id":")", configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_WARN(logger, "Error occured during post http req: {}", reply.get_error());
        return Text{common::utils::Status::Error, reply.get_error()};
    }
    const auto& document = reply.get_value().document;
    if (const auto result = document.find("result"); result != document.end()) {
        if (!result->is_string() ||
            !details::is_hex(details::Hex::hash, result->get_ref<const std::string&>())) {
            return Text{common::utils::Status::Error,
                        join("Node answered with no transaction hash: ", shown(result->dump()))};
        }
        SPDLOG_LOGGER_INFO(logger, "send_raw_transaction: {}", result->get_ref<const std::string&>());
        return Text{common::utils::Status::Ok, result->get<std::string>()};
    }
    const auto& error = document["error"];
    const auto message = error.is_object() ? error.find("message") : error.end();
    if (message == error.end() || !message->is_string()) {
        SPDLOG_LOGGER_WARN(logger, "send_raw_transaction: no \"message\" in the error reply: {}",
                           shown(error.dump()));
        return Text{common::utils::Status::Error,
                    join("Node refused the transaction: ", shown(error.dump()))};
    }
    const auto& node_message = message->get_ref<const std::string&>();
    if (const auto found = conf::error_message_mapping.find(node_message);
        found != conf::error_message_mapping.end()) {
        SPDLOG_LOGGER_WARN(logger, "send_raw_transaction: Error occured: \"{}\" and it was mapped to: \"{}\"",
                           node_message, found->second);
        return Text{common::utils::Status::Error, found->second};
    }
    SPDLOG_LOGGER_WARN(logger, "send_raw_transaction: Missing error message mapping: {}",
                       shown(node_message));
    return Text{common::utils::Status::Error, shown(node_message)};
}
} // namespace redezevado::eth::rpc
