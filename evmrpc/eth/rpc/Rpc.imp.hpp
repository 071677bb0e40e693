#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "evmrpc/common/utils/Result.hpp"
#include "evmrpc/eth/Configuration.hpp"

namespace redezevado::eth::rpc::details
{
/// A reply of the node: the body as received and its JSON document.
struct Reply
{
    std::string body;
    nlohmann::json document;
};

/// Posts one request to the node and checks the reply's envelope: JSON nested at most
/// common::parsers::max_nesting deep, an object, the request's id, and exactly one of "result" and "error".
/// The error text says what went wrong; what it quotes of the reply is cut and escaped.
[[nodiscard]] auto exchange(const data::Configuration& configuration, std::string&& request)
    -> common::utils::Result<Reply, std::string>;
/// The envelope check of exchange on a body already received.
[[nodiscard]] auto read_reply(std::string&& body, const std::string& request_id)
    -> common::utils::Result<Reply, std::string>;

enum class Hex
{
    address,  // "0x" and 40 digits
    hash,     // "0x" and 64 digits
    bytes,    // "0x" and an even number of digits
    quantity, // "0x" and one to sixteen digits
    number,   // "0x" and one to sixty-four digits: a 256-bit quantity
};
/// "an address", "a hash", ...: what a text of that kind is, for error texts.
[[nodiscard]] auto hex_name(Hex kind) noexcept -> const char*;
/// Whether an argument has the shape its kind needs; logs the refusal when not.
[[nodiscard]] auto valid_argument(const data::Configuration& configuration, Hex kind, std::string_view text)
    -> bool;
/// The same check without a log line.
[[nodiscard]] auto is_hex(Hex kind, std::string_view text) noexcept -> bool;
} // namespace redezevado::eth::rpc::details
