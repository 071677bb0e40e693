#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace kessal::api::network::internal
{
class Asio;
} // namespace kessal::api::network::internal

namespace kessal::network::zeromq
{
class Envelope;
} // namespace kessal::network::zeromq

namespace kessal::network::asio
{
class Endpoint;
class SocketPrivate;

/// One TCP connection of the asio services. Every operation is asynchronous: its outcome comes back as a
/// message addressed with the envelope it was given (see `api::network::internal::Asio`). The connection
/// closes when the last of the handle and the pending operations goes.
class Socket
{
public:
    /// Opens the connection: 2049 [endpoint] or 2050 [endpoint, error].
    auto Connect(const zeromq::Envelope& id) noexcept -> bool;
    /// Reads exactly `bytes` bytes (at most 32 MiB): `type` [bytes] or 2050 [endpoint, error].
    auto Receive(const zeromq::Envelope& id, std::uint16_t type, std::uint64_t bytes) noexcept -> bool;
    /// Writes all of `data`: 2051 [count, 1] or [count, 0, error]. Writes go out in the order asked for.
    auto Transmit(const zeromq::Envelope& id, std::string_view data) noexcept -> bool;
    /// Shuts both directions down; pending operations fail.
    auto Close() noexcept -> void;
    [[nodiscard]] auto Endpoint() const noexcept -> const asio::Endpoint&;

    Socket(const api::network::internal::Asio& asio, std::shared_ptr<SocketPrivate> imp) noexcept;
    Socket(const Socket&) = delete;
    Socket(Socket&& rhs) noexcept;
    auto operator=(const Socket&) -> Socket& = delete;
    auto operator=(Socket&&) -> Socket& = delete;

    ~Socket();

private:
    const api::network::internal::Asio* asio_;
    std::shared_ptr<SocketPrivate> imp_;
};
} // namespace kessal::network::asio
