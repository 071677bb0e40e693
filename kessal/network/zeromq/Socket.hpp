#pragma once

#include <memory>
#include <source_location>
#include <string_view>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::network::zeromq
{
namespace internal
{
class Socket;
} // namespace internal

/// A typed handle on one libzmq socket. A default or moved-from handle holds the blank socket. Not
/// synchronised: a socket is used by one thread at a time (the sockets of a batch only on its poll thread).
class Socket
{
public:
    using Location = std::source_location;

    [[nodiscard]] auto CanReceive() const noexcept -> bool;
    [[nodiscard]] auto CanTransmit() const noexcept -> bool;
    [[nodiscard]] auto ID() const noexcept -> socket::ID;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Socket&;
    [[nodiscard]] auto Internal() noexcept -> internal::Socket&;
    [[nodiscard]] auto Native() noexcept -> void*;
    [[nodiscard]] auto Type() const noexcept -> socket::Type;

    auto Bind(std::string_view endpoint, const Location& location = Location::current()) noexcept -> bool;
    auto BindNullTerminated(const char* endpoint, const Location& location = Location::current()) noexcept
        -> bool;
    auto Connect(std::string_view endpoint, const Location& location = Location::current()) noexcept -> bool;
    auto ConnectNullTerminated(const char* endpoint, const Location& location = Location::current()) noexcept
        -> bool;
    auto Disconnect(const char* endpoint, const Location& location = Location::current()) noexcept -> bool;
    auto EnableCurveClient(std::string_view serverKey, std::string_view publicKey, std::string_view secretKey,
                           const Location& location = Location::current()) noexcept -> bool;
    auto EnableCurveServer(std::string_view secretKey,
                           const Location& location = Location::current()) noexcept -> bool;
    auto SetRoutingID(std::string_view id, const Location& location = Location::current()) noexcept -> bool;
    auto SetZAPDomain(std::string_view domain, const Location& location = Location::current()) noexcept
        -> bool;

    /// The blank socket.
    Socket() noexcept;
    /// Takes the implementation; a null pointer ends the process.
    explicit Socket(std::unique_ptr<internal::Socket> imp) noexcept;
    Socket(const Socket&) = delete;
    /// The source is left blank.
    Socket(Socket&& rhs) noexcept;
    auto operator=(const Socket&) -> Socket& = delete;
    auto operator=(Socket&& rhs) noexcept -> Socket&;

    ~Socket();

private:
    std::unique_ptr<internal::Socket> imp_;
};
} // namespace kessal::network::zeromq
