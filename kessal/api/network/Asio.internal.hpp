#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "kessal/api/session/Basic.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace boost::asio
{
class io_context;
} // namespace boost::asio

namespace boost::json
{
class value;
} // namespace boost::json

namespace kessal
{
class Timer;
} // namespace kessal

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::network::asio
{
class Endpoint;
class Socket;
class SocketPrivate;
} // namespace kessal::network::asio

namespace kessal::network::zeromq
{
class Envelope;
} // namespace kessal::network::zeromq

namespace kessal::api::network::internal
{
/// Everything the library reaches through the asio services: TCP, HTTP(S), public addresses, timers and the
/// job pool. Its own bodies form the blank object that stands in while no network services exist; the
/// working implementation is made by `kessal::factory::AsioAPI`. Every object lives in the allocator it was
/// built with and frees itself into it. Any thread.
///
/// The TCP operations are addressed: a service registers with the asio hub at `NotificationEndpoint` to
/// learn its envelope, and the outcome of every operation comes back to it there as a message.
class Asio : public util::pmr::Allocated
{
public:
    using Pointer = std::unique_ptr<Asio, util::pmr::Deleter>;
    using AcceptCallback = std::function<void(kessal::network::asio::Socket&&)>;
    using Job = api::session::Basic::Job;
    using SocketState = std::shared_ptr<kessal::network::asio::SocketPrivate>;

    /// Listens on `endpoint`, which must outlive the listener, and hands every connection to `cb`.
    virtual auto Accept(const kessal::network::asio::Endpoint& endpoint, AcceptCallback cb) const noexcept
        -> bool;
    /// Stops listening on `endpoint`; false when nothing listens there.
    /// A copy in `alloc`; the blank object copies itself, the working services refuse and end the process.
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept -> Pointer;
    virtual auto Close(const kessal::network::asio::Endpoint& endpoint) const noexcept -> bool;
    /// Opens the connection; the reply is 2049 [endpoint] or 2050 [endpoint, error].
    virtual auto Connect(const kessal::network::zeromq::Envelope& id, SocketState socket) const noexcept
        -> bool;
    /// GETs one JSON document; once it is delivered a state-machine message goes to `notify` (if not empty).
    virtual auto FetchJson(std::string_view host, std::string_view path, bool https,
                           std::string_view notify) const noexcept -> std::future<boost::json::value>;
    virtual auto GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>;
    virtual auto GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>;
    /// A deadline timer of the I/O pool; a blank timer without one.
    virtual auto GetTimer() const noexcept -> Timer;
    /// The I/O pool's io_context. The blank object has none and ends the process.
    virtual auto IOContext() const noexcept -> boost::asio::io_context&;
    /// An unconnected TCP socket to `endpoint`. The blank object ends the process.
    virtual auto MakeSocket(const kessal::network::asio::Endpoint& endpoint) const noexcept
        -> kessal::network::asio::Socket;
    /// The in-process endpoint of the asio hub; empty for the blank object.
    virtual auto NotificationEndpoint() const noexcept -> std::string_view;
    /// Reads exactly `bytes` bytes; the reply is `type` [bytes] or 2050 [endpoint, error].
    virtual auto Receive(const kessal::network::zeromq::Envelope& id, std::uint16_t type, std::uint64_t bytes,
                         SocketState socket) const noexcept -> bool;
    /// Runs `job` on the job pool, never on the caller's thread. The blank object drops it.
    virtual auto RunJob(Job&& job, util::alloc::Default alloc = {}) const noexcept -> void;
    /// Writes all of `bytes`; the reply is 2051 [count, 1] or [count, 0, error].
    virtual auto Transmit(const kessal::network::zeromq::Envelope& id, std::string_view bytes,
                          SocketState socket) const noexcept -> bool;

    /// Starts the pools and the asio hub, whose actor runs against `context`.
    virtual auto Init(std::shared_ptr<const api::session::Basic> context) noexcept -> void;
    /// Stops listening and lets the hub and the pools go once nothing uses them any more.
    virtual auto Shutdown() noexcept -> void;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// A blank object in `alloc`; empty only when `alloc` has no memory left.
    [[nodiscard]] static auto Blank(allocator_type alloc) noexcept -> Pointer;

    explicit Asio(allocator_type alloc) noexcept;
    Asio(const Asio&) = delete;
    Asio(Asio&&) = delete;
    auto operator=(const Asio&) -> Asio& = delete;
    auto operator=(Asio&&) -> Asio& = delete;

    ~Asio() override = default;
};
} // namespace kessal::api::network::internal
