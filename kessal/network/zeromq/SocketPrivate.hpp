#pragma once

#include <map>
#include <string>

#include "kessal/network/zeromq/Socket.internal.hpp"

namespace kessal::network::zeromq
{
/// Owns one libzmq socket: applies options, remembers the endpoints it is bound and connected to (keyed by
/// the text the caller wrote, holding the text libzmq reported, so wildcard endpoints can be ended), and
/// sends messages. Every failure is one error line naming the socket ("ZMQ_DEALER socket 12") and false.
class SocketPrivate final : public internal::Socket
{
public:
    [[nodiscard]] auto CanReceive() const noexcept -> bool final;
    [[nodiscard]] auto CanTransmit() const noexcept -> bool final;
    [[nodiscard]] auto IsBound(std::string_view endpoint) const noexcept -> bool final;
    [[nodiscard]] auto IsConnected(std::string_view endpoint) const noexcept -> bool final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Type() const noexcept -> socket::Type final { return type_; }

    auto Bind(const char* endpoint, const Location& location) noexcept -> bool final;
    auto ClearSubscriptions(const Location& location) noexcept -> bool final;
    auto Close() noexcept -> void final;
    auto Connect(const char* endpoint, const Location& location) noexcept -> bool final;
    auto Disconnect(const char* endpoint, const Location& location) noexcept -> bool final;
    auto DisconnectAll(const Location& location) noexcept -> bool final;
    auto EnableCurveClient(std::string_view serverKey, std::string_view publicKey, std::string_view secretKey,
                           const Location& location) noexcept -> bool final;
    auto EnableCurveServer(std::string_view secretKey, const Location& location) noexcept -> bool final;
    [[nodiscard]] auto Native() noexcept -> void* final { return socket_; }
    auto Send(Message&& message, const Location& location, bool silent) noexcept -> bool final;
    auto SendDeferred(Message&& message, const Location& location, bool silent) noexcept -> bool final;
    auto SendExternal(Message&& message, const Location& location, bool silent) noexcept -> bool final;
    auto SetExposedUntrusted(const Location& location) noexcept -> bool final;
    auto SetIdentity(std::string_view id, const Location& location) noexcept -> bool final;
    auto SetIncomingHWM(int value, const Location& location) noexcept -> bool final;
    auto SetLinger(std::chrono::milliseconds value, const Location& location) noexcept -> bool final;
    auto SetMaxMessageSize(std::size_t bytes, const Location& location) noexcept -> bool final;
    auto SetMonitor(const char* endpoint, int events, const Location& location) noexcept -> bool final;
    auto SetOutgoingHWM(int value, const Location& location) noexcept -> bool final;
    auto SetPrivateKey(std::string_view key, const Location& location) noexcept -> bool final;
    auto SetRouterHandover(bool value, const Location& location) noexcept -> bool final;
    auto SetRoutingID(std::string_view id, const Location& location) noexcept -> bool final;
    auto SetSendTimeout(std::chrono::milliseconds value, const Location& location) noexcept -> bool final;
    auto SetZAPDomain(std::string_view domain, const Location& location) noexcept -> bool final;
    auto Stop() noexcept -> void final;
    auto Unbind(const char* endpoint, const Location& location) noexcept -> bool final;
    auto UnbindAll(const Location& location) noexcept -> bool final;
    auto WaitForSend(const Location& location) noexcept -> bool final;

    /// Opens a socket of `type` on the libzmq context and sets linger 0, both high-water marks 0 (no limit)
    /// and a send timeout of 0. Throws std::runtime_error when any of that fails.
    SocketPrivate(void* context, socket::Type type) noexcept(false);

    ~SocketPrivate() final;

private:
    using Endpoints = std::map<std::string, std::string, std::less<>>;
    struct Detach;

    static const Detach unbind_;
    static const Detach disconnect_;

    const socket::Type type_;
    void* socket_;
    Endpoints bound_endpoints_;
    Endpoints connected_endpoints_;

    [[nodiscard]] auto name() const noexcept -> std::string;
    auto detach(Endpoints& map, const Detach& how, const char* endpoint, const Location& location) noexcept
        -> bool;
    auto detach_all(Endpoints& map, const Detach& how, const Location& location) noexcept -> bool;
    auto fail(std::string_view what, const Location& location) const noexcept -> bool;
    auto record(Endpoints& map, const char* endpoint) noexcept -> void;
    auto send(Message&& message, int flags, const Location& location, bool silent) noexcept -> bool;
    auto set(int option, const void* value, std::size_t size, std::string_view what,
             const Location& location) noexcept -> bool;
    auto set_int(int option, int value, std::string_view what, const Location& location) noexcept -> bool;
};
} // namespace kessal::network::zeromq
