#pragma once

#include <chrono>
#include <cstddef>
#include <source_location>
#include <string_view>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::internal
{
/// The interface behind a socket handle. Its own bodies form the blank socket, which stands in for a default
/// or moved-from socket: every predicate and operation answers false, Type() is Error and Native() null.
/// Every object, blank ones included, takes a fresh id from the process-wide socket counter.
class Socket
{
public:
    using Location = std::source_location;

    const socket::ID id_;

    [[nodiscard]] virtual auto CanReceive() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto CanTransmit() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsBound(std::string_view) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsConnected(std::string_view) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Type() const noexcept -> socket::Type { return socket::Type::Error; }

    virtual auto Bind(const char*, const Location&) noexcept -> bool { return false; }
    virtual auto ClearSubscriptions(const Location&) noexcept -> bool { return false; }
    virtual auto Close() noexcept -> void {}
    virtual auto Connect(const char*, const Location&) noexcept -> bool { return false; }
    virtual auto Disconnect(const char*, const Location&) noexcept -> bool { return false; }
    virtual auto DisconnectAll(const Location&) noexcept -> bool { return false; }
    /// Keys are handed to libzmq unchanged: 32 raw bytes or 40 characters of Z85 text.
    virtual auto EnableCurveClient(std::string_view, std::string_view, std::string_view,
                                   const Location&) noexcept -> bool
    {
        return false;
    }
    /// The secret key must be exactly 32 raw bytes.
    virtual auto EnableCurveServer(std::string_view, const Location&) noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Native() noexcept -> void* { return nullptr; }
    /// Non-blocking. `silent` suppresses the failure line, never the result.
    virtual auto Send(Message&&, const Location&, bool) noexcept -> bool { return false; }
    /// Blocking.
    virtual auto SendDeferred(Message&&, const Location&, bool) noexcept -> bool { return false; }
    /// Non-blocking, for sockets facing peers outside the process.
    virtual auto SendExternal(Message&&, const Location&, bool) noexcept -> bool { return false; }
    /// High-water marks of 1024 messages each way and messages of at most 32 MiB.
    virtual auto SetExposedUntrusted(const Location&) noexcept -> bool { return false; }
    virtual auto SetIdentity(std::string_view, const Location&) noexcept -> bool { return false; }
    virtual auto SetIncomingHWM(int, const Location&) noexcept -> bool { return false; }
    virtual auto SetLinger(std::chrono::milliseconds, const Location&) noexcept -> bool { return false; }
    virtual auto SetMaxMessageSize(std::size_t, const Location&) noexcept -> bool { return false; }
    virtual auto SetMonitor(const char*, int, const Location&) noexcept -> bool { return false; }
    virtual auto SetOutgoingHWM(int, const Location&) noexcept -> bool { return false; }
    virtual auto SetPrivateKey(std::string_view, const Location&) noexcept -> bool { return false; }
    virtual auto SetRouterHandover(bool, const Location&) noexcept -> bool { return false; }
    virtual auto SetRoutingID(std::string_view, const Location&) noexcept -> bool { return false; }
    virtual auto SetSendTimeout(std::chrono::milliseconds, const Location&) noexcept -> bool { return false; }
    virtual auto SetZAPDomain(std::string_view, const Location&) noexcept -> bool { return false; }
    virtual auto Stop() noexcept -> void {}
    virtual auto Unbind(const char*, const Location&) noexcept -> bool { return false; }
    virtual auto UnbindAll(const Location&) noexcept -> bool { return false; }
    /// Waits up to one second for the socket to become writable.
    virtual auto WaitForSend(const Location&) noexcept -> bool { return false; }

    Socket() noexcept;
    Socket(const Socket&) = delete;
    Socket(Socket&&) = delete;
    auto operator=(const Socket&) -> Socket& = delete;
    auto operator=(Socket&&) -> Socket& = delete;

    virtual ~Socket() = default;
};
} // namespace kessal::network::zeromq::internal
