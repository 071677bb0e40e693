#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kessal::base
{
class Secret;
} // namespace kessal::base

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

/// The CurveZMQ client side of an extra socket: its own key pair and the public key of the server it talks
/// to. Keys are 32 raw bytes or 40 characters of Z85 text. The socket's routing id is its public key.
struct CurveClient
{
    std::shared_ptr<const base::Secret> secret_key_{};
    std::string public_key_{};
    std::string server_key_{};
    /// The domain the server's authentication handler sees.
    std::string zap_domain_{};
};

/// The CurveZMQ server side of an extra socket. The secret key is 32 raw bytes or 40 characters of Z85 text;
/// an empty routing id leaves the socket's own.
struct CurveServer
{
    std::shared_ptr<const base::Secret> secret_key_{};
    std::string routing_id_{};
    /// The domain this socket's authentication handler sees for its peers.
    std::string zap_domain_{};
};

/// An extra socket of a pipeline: plain, or one side of CurveZMQ. A CurveZMQ socket always faces peers
/// outside the process, whatever its policy says.
struct SocketData
{
    Type type_{Type::Error};
    Policy policy_{Policy::Internal};
    EndpointArgs endpoints_{};
    std::variant<std::monostate, CurveClient, CurveServer> curve_{};
};

/// A CurveZMQ client extra socket as a record of its own, for callers that keep the plain and the CurveZMQ
/// extras in separate lists (plain, then clients, then servers). Fields as in CurveClient.
struct CurveClientData
{
    Type type_{Type::Error};
    std::string secret_key_{};
    std::string public_key_{};
    std::string server_key_{};
    std::string zap_domain_{};
    EndpointArgs endpoints_{};
};

/// A CurveZMQ server extra socket as a record of its own. Fields as in CurveServer.
struct CurveServerData
{
    Type type_{Type::Error};
    std::string secret_key_{};
    std::string routing_id_{};
    std::string zap_domain_{};
    EndpointArgs endpoints_{};
};

/// "ZMQ_REQ" and so on; "unknown network::zeromq::socket::Type" for anything else.
[[nodiscard]] auto print(Type type) noexcept -> std::string_view;
/// The libzmq socket type; 0 for Error and anything else.
[[nodiscard]] auto to_native(Type type) noexcept -> int;
} // namespace kessal::network::zeromq::socket
