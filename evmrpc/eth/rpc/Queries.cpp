#include <spdlog/spdlog.h>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/parsers/Json.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/datatypes/Converters.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace redezevado::eth::rpc
{
using common::algorithm::join;
using common::utils::shown;
using details::Hex;

namespace
{
// The "result" of a reply as "0x" and hex bytes, or why it is not.
auto result_bytes(const details::Reply& reply) -> common::utils::Result<std::string, std::string>
{
    auto out = common::utils::Result<std::string, std::string>{};
    const auto& document = reply.document;
    const auto result = document.find("result");
    if (result == document.end()) return out.set_error(join("node error: ", shown(document["error"].dump())));
    if (!result->is_string() || !details::is_hex(Hex::bytes, result->get_ref<const std::string&>())) {
        return out.set_error(join("result is not hex bytes: ", shown(result->dump())));
    }
    return out.set_value(result->get<std::string>());
}
} // namespace

auto eth_call(const data::Configuration& configuration, const std::string& contract_address,
              const std::string& data) -> std::string
{
    const auto logger = configuration.logger.logger;
    SPDLOG_LOGGER_INFO(logger, "eth_call contract_address: {}, data: {}", contract_address, data);
    if (!details::valid_argument(configuration, Hex::address, contract_address) ||
        !details::valid_argument(configuration, Hex::bytes, data))
        return {};
    auto reply = details::exchange(configuration,
                                   join(R"({"jsonrpc":"2.0","method":"eth_call","params":[{"to":")",
                                        contract_address, R"(", "data":")", data, R"("}, "latest"],"id":")",
                                        configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_WARN(logger, "Error occured during post http req: {}", reply.get_error());
        return {};
    }
    auto result = result_bytes(reply.get_value());
    if (!result.has_value()) {
        SPDLOG_LOGGER_ERROR(logger, "eth_call of {}: {}", contract_address, result.get_error());
        return {};
    }
    return result.get_value();
}

auto get_balance(const data::Configuration& configuration, const std::string& address)
    -> common::utils::Result<std::string, std::string>
{
    using Text = common::utils::Result<std::string, std::string>;
    const auto logger = configuration.logger.logger;
    if (!details::valid_argument(configuration, Hex::address, address)) {
        return Text{common::utils::Status::Error, join("Not an address: ", address.substr(0, 128))};
    }
    auto reply = details::exchange(configuration,
                                   join(R"({"jsonrpc":"2.0","method":"eth_getBalance","params":[")", address,
                                        R"(", "latest"],"id":")", configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_WARN(logger, "Error occured during post http req for account: {}", address);
        return Text{common::utils::Status::Error, reply.get_error()};
    }
    const auto& document = reply.get_value().document;
    if (const auto result = document.find("result");
        result != document.end() &&
        (!result->is_string() || !details::is_hex(Hex::number, result->get_ref<const std::string&>()))) {
        return Text{common::utils::Status::Error, join("Not a balance: ", shown(result->dump()))};
    }
    try {
        return datatypes::process_eth_balance_response(reply.get_value().body);
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "Cannot read balance of {}: {}", address, shown(e.what()));
        return Text{common::utils::Status::Error, join("Cannot read balance: ", shown(e.what()))};
    }
}

auto get_block(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::Block>
{
    const auto logger = configuration.logger.logger;
    if (!details::valid_argument(configuration, Hex::hash, hash)) return std::nullopt;
    auto reply = details::exchange(configuration,
                                   join(R"({"jsonrpc":"2.0","method":"eth_getBlockByHash","params":[")", hash,
                                        R"(", true],"id":")", configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_ERROR(logger, "Error occured during post http req: {}", reply.get_error());
        return std::nullopt;
    }
    const auto& document = reply.get_value().document;
    const auto result = document.find("result");
    if (result == document.end()) {
        SPDLOG_LOGGER_WARN(logger, "eth_getBlockByHash {}: node error: {}", hash,
                           shown(document["error"].dump()));
        return std::nullopt;
    }
    if (result->is_null()) {
        SPDLOG_LOGGER_INFO(logger, "eth_getBlockByHash {}: not known", hash);
        return std::nullopt;
    }
    auto block = details::read_block(*result);
    if (!block.has_value()) {
        SPDLOG_LOGGER_ERROR(logger, "eth_getBlockByHash {}: {}", hash, block.get_error());
        return std::nullopt;
    }
    return std::move(block.get_value());
}

auto get_code(const data::Configuration& configuration, const std::string& address) -> std::string
{
    if (!details::valid_argument(configuration, Hex::address, address)) return {};
    auto reply = details::exchange(configuration,
                                   join(R"({"jsonrpc":"2.0","method":"eth_getCode","params":[")", address,
                                        R"(", "latest"],"id":")", configuration.node.chain_id, R"("})"));
    if (!reply.has_value()) {
        SPDLOG_LOGGER_WARN(configuration.logger.logger, "Error occured during post http req: {}",
                           reply.get_error());
        return {};
    }
    auto result = result_bytes(reply.get_value());
    if (!result.has_value()) {
        SPDLOG_LOGGER_ERROR(configuration.logger.logger, "eth_getCode of {}: {}", address,
                            result.get_error());
        return {};
    }
    return result.get_value();
}

auto get_gas_price(const data::Configuration& configuration) -> boost::multiprecision::int128_t
{
    const auto logger = configuration.logger.logger;
    try {
        auto reply = details::exchange(configuration,
                                       join(R"({"jsonrpc":"2.0","method":"eth_gasPrice","params":[],"id":")",
                                            configuration.node.chain_id, R"("})"));
        if (!reply.has_value()) {
            SPDLOG_LOGGER_WARN(logger, "Error occured during post http req: {}", reply.get_error());
            return 0;
        }
        const auto& document = reply.get_value().document;
        const auto result = document.find("result");
        if (result == document.end() || !result->is_string() ||
            !details::is_hex(Hex::number, result->get_ref<const std::string&>())) {
            SPDLOG_LOGGER_ERROR(logger, "Can't decode get_gas_price result: {}",
                                shown(reply.get_value().body));
            return 0;
        }
        SPDLOG_LOGGER_INFO(logger, "eth_gasPrice: {}", result->get_ref<const std::string&>());
        return helpers::parse_quantity(result->get_ref<const std::string&>());
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "Error occured during retriving gas price, err:{}", shown(e.what()));
        return 0;
    }
}
} // namespace redezevado::eth::rpc
