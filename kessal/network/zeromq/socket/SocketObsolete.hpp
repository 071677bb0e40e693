#pragma once

#include <chrono>
#include <string_view>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::network::zeromq::socket::internal
{
class SocketObsolete;
} // namespace kessal::network::zeromq::socket::internal

namespace kessal::network::zeromq::socket
{
/// A socket that owns its libzmq socket outside any batch. Configuration runs under the socket's own lock;
/// a socket that receives does so on a thread of its own, which also runs every configuration change made
/// from other threads. Failures write one line to standard error and return false. Any thread.
class SocketObsolete
{
public:
    using Duration = std::chrono::milliseconds;

    /// The libzmq socket, null once closed.
    [[nodiscard]] virtual operator void*() const noexcept = 0;
    /// Stops the receiving thread, unbinds or disconnects every endpoint and closes the libzmq socket; true
    /// when it was still open.
    virtual auto Close() const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Context() const noexcept -> const zeromq::internal::Context& = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::SocketObsolete& = 0;
    virtual auto SetIdentity(std::string_view identity) const noexcept -> bool = 0;
    /// Applied at once and again before every bind or connect.
    virtual auto SetTimeouts(const Duration& linger, const Duration& send,
                             const Duration& receive) const noexcept -> bool = 0;
    virtual auto SetZAPDomain(std::string_view domain) const noexcept -> bool = 0;
    /// Binds or connects, as the kind of socket decides.
    virtual auto Start(std::string_view endpoint) const noexcept -> bool = 0;
    /// Queues the endpoint for the receiving thread, which binds or connects it within one poll period.
    virtual auto StartAsync(std::string_view endpoint) const noexcept -> void = 0;
    [[nodiscard]] virtual auto Type() const noexcept -> socket::Type = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::SocketObsolete& = 0;

    SocketObsolete() = default;
    SocketObsolete(const SocketObsolete&) = delete;
    SocketObsolete(SocketObsolete&&) = delete;
    auto operator=(const SocketObsolete&) -> SocketObsolete& = delete;
    auto operator=(SocketObsolete&&) -> SocketObsolete& = delete;

    virtual ~SocketObsolete() = default;
};
} // namespace kessal::network::zeromq::socket
