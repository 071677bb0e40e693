#include <spdlog/spdlog.h>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/parsers/Json.hpp"
#include "evmrpc/common/rpc/Network.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"

namespace redezevado::eth::rpc::details
{
using common::algorithm::join;
using common::utils::shown;

auto exchange(const data::Configuration& configuration, std::string&& request)
    -> common::utils::Result<Reply, std::string>
{
    auto result = common::utils::Result<Reply, std::string>{};
    const auto& node = configuration.node;
    auto posted = common::rpc::http_post_request_ssl(configuration.logger.logger, node.host, node.port,
                                                     node.path, node.ca_certificate, std::move(request),
                                                     configuration.request_timeout);
    if (!posted.has_value()) return result.set_error(posted.get_error());
    if (posted.get_value().empty()) {
        SPDLOG_LOGGER_WARN(configuration.logger.logger, "Error occured, json shouldn't be empty.");
        return result.set_error("Json body shouldn't be empty");
    }
    return read_reply(std::move(posted.get_value()), node.chain_id);
}

auto read_reply(std::string&& body, const std::string& request_id)
    -> common::utils::Result<Reply, std::string>
{
    auto result = common::utils::Result<Reply, std::string>{};
    auto reply = Reply{std::move(body), {}};
    // Nothing recursive may see the reply before its depth is known to be small: parse() checks it first.
    auto document = common::parsers::parse(reply.body);
    if (!document.has_value()) {
        return result.set_error(
            join("Error getting value from json, ", document.get_error(), ", json: ", shown(reply.body)));
    }
    reply.document = std::move(document.get_value());
    if (!reply.document.is_object()) {
        return result.set_error(join("Reply is not a JSON-RPC object, json: ", shown(reply.body)));
    }
    // Every request carries an id, so every reply must carry it back; JSON-RPC's null id is for requests
    // the server could not read, which this client never sends.
    const auto id = reply.document.find("id");
    if (id == reply.document.end() || !id->is_string() || id->get_ref<const std::string&>() != request_id) {
        const auto shown_id = id == reply.document.end() ? std::string{"none"} : shown(id->dump());
        return result.set_error(
            join("Reply id ", shown_id, " does not match request id \"", request_id, "\""));
    }
    if (reply.document.contains("result") == reply.document.contains("error")) {
        return result.set_error(
            join("Reply must carry either a result or an error, json: ", shown(reply.body)));
    }
    return result.set_value(std::move(reply));
}

auto is_hex(Hex kind, std::string_view text) noexcept -> bool
{
    if (text.size() < 2 || text[0] != '0' || text[1] != 'x') return false;
    const auto digits = text.substr(2);
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) return false;
    switch (kind) {
    case Hex::address:
        return digits.size() == 40;
    case Hex::hash:
        return digits.size() == 64;
    case Hex::bytes:
        return digits.size() % 2 == 0;
    case Hex::quantity:
        return !digits.empty() && digits.size() <= 16;
    case Hex::number:
        return !digits.empty() && digits.size() <= 64;
    }
    return false;
}

auto hex_name(Hex kind) noexcept -> const char*
{
    switch (kind) {
    case Hex::address:
        return "an address";
    case Hex::hash:
        return "a hash";
    case Hex::bytes:
        return "hex bytes";
    case Hex::quantity:
        return "a quantity";
    case Hex::number:
        return "a number";
    }
    return "hex";
}

auto valid_argument(const data::Configuration& configuration, Hex kind, std::string_view text) -> bool
{
    if (is_hex(kind, text)) return true;
    SPDLOG_LOGGER_ERROR(configuration.logger.logger, "Refused to send {}, it is not {}", shown(text),
                        hex_name(kind));
    return false;
}
} // namespace redezevado::eth::rpc::details
