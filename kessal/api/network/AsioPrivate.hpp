#pragma once

#include <memory>
#include <string>

#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/asio/Acceptors.hpp"

namespace kessal::api::network::asio
{
class Actor;
class Shared;
} // namespace kessal::api::network::asio

namespace kessal::api::network
{
/// The working asio services: the shared state with its pools, the listening sockets and, after `Init`, the
/// asio actor. Every call reaches the shared state through a weak reference, so a call racing `Shutdown`
/// either completes against live state or gets the blank answer.
class AsioPrivate final : public internal::Asio
{
public:
    auto Accept(const kessal::network::asio::Endpoint& endpoint, AcceptCallback cb) const noexcept
        -> bool final;
    /// Refused: the services are built once, in the allocator they live in, and a copy ends the process.
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    auto Close(const kessal::network::asio::Endpoint& endpoint) const noexcept -> bool final;
    auto Connect(const kessal::network::zeromq::Envelope& id, SocketState socket) const noexcept
        -> bool final;
    auto FetchJson(std::string_view host, std::string_view path, bool https,
                   std::string_view notify) const noexcept -> std::future<boost::json::value> final;
    auto GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray> final;
    auto GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray> final;
    auto GetTimer() const noexcept -> Timer final;
    auto IOContext() const noexcept -> boost::asio::io_context& final;
    auto MakeSocket(const kessal::network::asio::Endpoint& endpoint) const noexcept
        -> kessal::network::asio::Socket final;
    auto NotificationEndpoint() const noexcept -> std::string_view final;
    auto Receive(const kessal::network::zeromq::Envelope& id, std::uint16_t type, std::uint64_t bytes,
                 SocketState socket) const noexcept -> bool final;
    auto RunJob(Job&& job, util::alloc::Default alloc = {}) const noexcept -> void final;
    auto Transmit(const kessal::network::zeromq::Envelope& id, std::string_view bytes,
                  SocketState socket) const noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    auto Init(std::shared_ptr<const api::session::Basic> context) noexcept -> void final;
    auto Shutdown() noexcept -> void final;

    /// The facade and its listeners live in `alloc`. `io` and `jobs` size the two pools at `Init` (0: from
    /// the job limit).
    AsioPrivate(std::shared_ptr<asio::Shared> shared, std::uint32_t io, std::uint32_t jobs,
                allocator_type alloc) noexcept;
    AsioPrivate(const AsioPrivate&) = delete;
    AsioPrivate(AsioPrivate&&) = delete;
    auto operator=(const AsioPrivate&) -> AsioPrivate& = delete;
    auto operator=(AsioPrivate&&) -> AsioPrivate& = delete;

    ~AsioPrivate() final;

private:
    const bool test_;
    const std::uint32_t io_threads_;
    const std::uint32_t job_threads_;
    const std::string notification_endpoint_;
    std::shared_ptr<asio::Shared> main_;
    std::weak_ptr<asio::Shared> shared_;
    mutable asio::Acceptors acceptors_;
    std::weak_ptr<asio::Actor> actor_;
};
} // namespace kessal::api::network
