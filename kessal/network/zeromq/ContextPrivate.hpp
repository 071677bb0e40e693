#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"

namespace kessal::network::zeromq
{
class PoolPrivate;

/// The process's ZeroMQ context: the libzmq context, the pool of poll threads and a cache of push sockets for
/// one-off deliveries. Every pool operation runs under one lock and needs Init first.
class ContextPrivate final : public internal::Context
{
public:
    [[nodiscard]] operator void*() const noexcept final { return context_; }
    [[nodiscard]] auto ActiveBatches() const noexcept(false) -> std::string final;
    [[nodiscard]] auto Alloc(BatchID id) const noexcept -> std::pmr::memory_resource* final;
    [[nodiscard]] auto BelongsToThreadPool(const std::thread::id& id) const noexcept -> bool final;
    [[nodiscard]] auto MakeBatch(std::vector<socket::Type>&& types, std::string_view name) const
        noexcept(false) -> Handle final;
    [[nodiscard]] auto MakeBatch(BatchID id, std::vector<socket::Type>&& types, std::string_view name) const
        noexcept(false) -> Handle final;
    [[nodiscard]] auto MakeSocket(socket::Type type) const noexcept(false) -> Socket final;
    [[nodiscard]] auto DealerSocket(ListenCallback& callback, socket::Direction direction,
                                    std::string_view name) const noexcept(false)
        -> std::unique_ptr<socket::Dealer> final;
    [[nodiscard]] auto PublishSocket() const noexcept(false) -> std::unique_ptr<socket::Publish> final;
    [[nodiscard]] auto PullSocket(socket::Direction direction, std::string_view name) const noexcept(false)
        -> std::unique_ptr<socket::Pull> final;
    [[nodiscard]] auto PullSocket(ListenCallback& callback, socket::Direction direction,
                                  std::string_view name) const noexcept(false)
        -> std::unique_ptr<socket::Pull> final;
    [[nodiscard]] auto PushSocket(socket::Direction direction) const noexcept(false)
        -> std::unique_ptr<socket::Push> final;
    [[nodiscard]] auto RequestSocket() const noexcept(false) -> std::unique_ptr<socket::Request> final;
    [[nodiscard]] auto SubscribeSocket(ListenCallback& callback, std::string_view name) const noexcept(false)
        -> std::unique_ptr<socket::Subscribe> final;
    auto Modify(socket::ID id, ModifyCallback change) const noexcept -> void final;
    [[nodiscard]] auto Pipeline(ReceiveCallback callback, std::string_view name,
                                const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
                                const socket::EndpointArgs& dealer,
                                const std::vector<socket::SocketData>& extra,
                                std::optional<BatchID> preallocated) const noexcept -> zeromq::Pipeline final;
    [[nodiscard]] auto PreallocateBatch() const noexcept(false) -> BatchID final;
    auto PushToEndpoint(std::string_view endpoint, Message&& message) const noexcept -> bool final;
    auto StartEventLoop(const api::session::Basic& api, std::string_view name, ActorStartup startup,
                        ActorShutdown shutdown, ActorProcessor processor, ActorStateMachine stateMachine,
                        const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
                        const socket::EndpointArgs& dealer, const std::vector<socket::SocketData>& extra,
                        const std::vector<socket::CurveClientData>& curveClient,
                        const std::vector<socket::CurveServerData>& curveServer) const noexcept
        -> BatchID final;
    auto Start(BatchID id, StartArgs&& args) const noexcept -> zeromq::Thread* final;
    auto Stop(BatchID id) const noexcept -> void final;
    [[nodiscard]] auto Thread(BatchID id) const noexcept -> zeromq::Thread* final;
    [[nodiscard]] auto ThreadID(BatchID id) const noexcept -> std::thread::id final;

    auto Init(const api::Options& options, std::shared_ptr<const internal::Context> self) const noexcept
        -> void final;
    auto Start(const zeromq::Context& handle) const noexcept -> void final;
    auto Stop() const noexcept -> void final;

    /// Creates the libzmq context; every failure ends the process. `pollThreads` 0 sizes the pool from the
    /// job limit.
    explicit ContextPrivate(std::uint32_t pollThreads) noexcept;

    /// Hands libzmq's shutdown to a detached thread, so destruction never waits for libzmq.
    ~ContextPrivate() final;

private:
    struct Push
    {
        std::mutex lock_;
        Socket socket_;
        bool connected_{false};
    };

    void* context_;
    const std::uint32_t poll_threads_;
    mutable std::mutex pool_lock_;
    mutable std::unique_ptr<PoolPrivate> pool_;
    mutable bool stopped_;
    mutable std::mutex push_lock_;
    mutable std::map<std::string, std::unique_ptr<Push>, std::less<>> push_sockets_;

    [[nodiscard]] auto pool() const noexcept -> PoolPrivate&;
};
} // namespace kessal::network::zeromq
