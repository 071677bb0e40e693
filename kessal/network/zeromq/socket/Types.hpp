#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kessal::network::zeromq::socket
{
/// The kinds of socket the library makes.
enum class Type : std::uint8_t
{
    Error = 0,
    Request = 1,
    Reply = 2,
    Publish = 3,
    Subscribe = 4,
    Push = 5,
    Pull = 6,
    Pair = 7,
    Dealer = 8,
    Router = 9,
};

/// How a socket reaches an endpoint.
enum class Direction : std::uint8_t
{
    Bind = 0,
    Connect = 1,
};

/// Whether a socket faces peers outside the process (limited queues and message sizes).
enum class Policy : std::uint8_t
{
    Internal = 0,
    External = 1,
};

using EndpointArg = std::pair<std::string, Direction>;
using EndpointArgs = std::vector<EndpointArg>;

/// An extra socket of a pipeline.
struct SocketData
{
    Type type_{Type::Error};
    Policy policy_{Policy::Internal};
    EndpointArgs endpoints_{};
};

/// "ZMQ_REQ" and so on; "unknown network::zeromq::socket::Type" for anything else.
[[nodiscard]] auto print(Type type) noexcept -> std::string_view;
/// The libzmq socket type; 0 for Error and anything else.
[[nodiscard]] auto to_native(Type type) noexcept -> int;
} // namespace kessal::network::zeromq::socket
