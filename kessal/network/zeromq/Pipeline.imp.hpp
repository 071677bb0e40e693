#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "kessal/core/Gatekeeper.hpp"
#include "kessal/network/zeromq/Batch.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Pipeline.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::network::zeromq
{
/// A push socket that any thread may send on without waiting: a caller that finds it busy queues its message,
/// and whoever holds the socket sends the queue, oldest first, before its own message and again before it
/// lets the socket go, so nothing queued is stranded.
class GuardedSocket
{
public:
    auto Send(Message&& message) noexcept -> void;

    Socket socket_;

    GuardedSocket() noexcept;

private:
    std::mutex socket_lock_;
    std::atomic<bool> pending_;
    std::mutex queue_lock_;
    std::vector<Message> queue_;

    auto drain() noexcept -> void;
};

class Pipeline::Imp final : public internal::Pipeline
{
public:
    [[nodiscard]] auto BatchID() const noexcept -> zeromq::BatchID { return handle_.batch_.id_; }
    auto Close() noexcept -> bool;
    auto Connect(socket::ID id, std::string_view endpoint, Startup startup) noexcept -> bool;
    [[nodiscard]] auto ID(std::size_t index) const noexcept -> socket::ID;
    [[nodiscard]] auto InternalID() const noexcept -> socket::ID;
    auto Push(Message&& message) noexcept -> bool;
    auto Send(Message&& message) noexcept -> bool;

    [[nodiscard]] auto IsExternal(socket::ID id) const noexcept -> bool final;
    [[nodiscard]] auto ExtraSocket(std::size_t index) noexcept(false) -> zeromq::Socket& final;
    auto SetCallback(ReceiveCallback callback) const noexcept -> void final;
    auto PullFromThread(std::string_view endpoint) noexcept -> bool final;
    auto Send(const util::Logger& log, std::string_view name,
              util::eventloop::GuardedMessageQueues& queues) noexcept -> bool final;
    auto SendFromThread(Message&& message) noexcept -> bool final;
    auto SubscribeFromThread(std::string_view endpoint) noexcept -> bool final;
    [[nodiscard]] auto Sockets() noexcept -> std::span<zeromq::Socket> final;

    /// Every failure while building ends the process.
    Imp(const internal::Context& context, ReceiveCallback callback, const socket::EndpointArgs& subscribe,
        const socket::EndpointArgs& pull, const socket::EndpointArgs& dealer,
        const std::vector<socket::SocketData>& extra, std::string_view name,
        std::optional<zeromq::BatchID> preallocated) noexcept;

    ~Imp() final;

private:
    const internal::Context& context_;
    const std::size_t count_;
    Gatekeeper gate_;
    std::atomic<bool> closed_;
    Handle handle_;
    ListenCallback& callback_;
    GuardedSocket send_socket_;
    GuardedSocket push_socket_;
    std::unordered_set<socket::ID> external_;
    zeromq::Thread* thread_;
};
} // namespace kessal::network::zeromq
