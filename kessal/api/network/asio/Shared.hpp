#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/network/asio/Discovery.hpp"
#include "kessal/network/zeromq/Types.hpp"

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
class SocketPrivate;
} // namespace kessal::network::asio

namespace kessal::network::zeromq
{
class Envelope;
namespace internal
{
class Context;
} // namespace internal
} // namespace kessal::network::zeromq

namespace kessal::api::network::asio
{
/// The state the asio facade and the asio actor share: the "asio_bg" and "task_scheduler" pools, the name
/// resolver, the TLS client contexts, public-address discovery and the PUSH socket on which the outcome of
/// every addressed operation leaves, as a message that starts with the requester's envelope, towards the
/// actor that routes it back. It lives while anyone holds it: the facade, the actor and every pending
/// operation.
class Shared
{
public:
    struct Imp;

    /// Opens the connection; replies 2049 [endpoint] or 2050 [endpoint, error].
    static auto Connect(std::shared_ptr<const Shared> self, const kessal::network::zeromq::Envelope& id,
                        std::shared_ptr<kessal::network::asio::SocketPrivate> socket) noexcept -> bool;
    /// Reads exactly `bytes`; replies `type` [bytes] or 2050 [endpoint, error].
    static auto Receive(std::shared_ptr<const Shared> self, const kessal::network::zeromq::Envelope& id,
                        std::uint16_t type, std::uint64_t bytes,
                        std::shared_ptr<kessal::network::asio::SocketPrivate> socket) noexcept -> bool;
    /// Writes all of `bytes`; replies 2051 [count, 1] or [count, 0, error].
    static auto Transmit(std::shared_ptr<const Shared> self, const kessal::network::zeromq::Envelope& id,
                         std::string_view bytes,
                         std::shared_ptr<kessal::network::asio::SocketPrivate> socket) noexcept -> bool;
    /// Looks `server` up; replies 2052 [1, server, port, one frame per address] or [0, server, port, error].
    static auto Resolve(std::shared_ptr<const Shared> self, const kessal::network::zeromq::Envelope& id,
                        std::string_view server, std::uint16_t port) noexcept -> void;
    /// GETs a JSON document and then, unless `notify` is empty, publishes a state-machine message there.
    static auto FetchJson(std::shared_ptr<const Shared> self, std::string_view host, std::string_view path,
                          bool https, std::string_view notify) noexcept -> std::future<boost::json::value>;

    [[nodiscard]] auto BatchID() const noexcept -> kessal::network::zeromq::BatchID;
    /// The in-process endpoint the actor's PULL socket binds.
    [[nodiscard]] auto Endpoint() const noexcept -> std::string_view;
    [[nodiscard]] auto GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto GetTimer() const noexcept -> Timer;
    [[nodiscard]] auto IOContext() const noexcept -> boost::asio::io_context&;
    [[nodiscard]] auto Running() const noexcept -> bool;
    [[nodiscard]] auto Test() const noexcept -> bool;
    [[nodiscard]] auto ThreadPool() const noexcept -> boost::asio::io_context&;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context&;
    /// Sends the outcome of an operation, addressed with `id`, to the actor that routes it back.
    auto Reply(const kessal::network::zeromq::Envelope& id, std::uint16_t type,
               std::vector<std::string>&& body) const noexcept -> void;
    /// Queues `job` on "asio_bg"; false, dropping it, while not running.
    auto post(std::function<void()> job) const noexcept -> bool;
    /// Starts a discovery run unless one is going; returns at once. Always false: discovery repeats on its
    /// own.
    auto StateMachine() const noexcept -> bool;

    /// Starts "asio_bg" with `io` threads and "task_scheduler" with `jobs` threads (0: sized from the job
    /// limit). A second call ends the process.
    auto Init(std::uint32_t io = 0, std::uint32_t jobs = 0) noexcept -> void;

    Shared(const kessal::network::zeromq::internal::Context& zmq, bool test,
           std::vector<Site> sites = default_sites()) noexcept(false);
    Shared(const Shared&) = delete;
    Shared(Shared&&) = delete;
    auto operator=(const Shared&) -> Shared& = delete;
    auto operator=(Shared&&) -> Shared& = delete;

    /// Stops both pools; when the last holder is one of their own threads they stop on a thread of their own.
    ~Shared();

private:
    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::api::network::asio
