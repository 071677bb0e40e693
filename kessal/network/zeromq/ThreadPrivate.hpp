#pragma once

#include <zmq.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pool.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Thread.hpp"

namespace kessal::network::zeromq
{
/// The poll set of one thread: records for zmq_poll and, in parallel, the callback of each record.
class PollItems
{
public:
    /// Neither may be empty.
    auto Add(Socket* socket, ReceiveCallback callback) noexcept -> void;
    auto Add(Pool::Receivers&& receivers) noexcept -> void;
    /// Removes every record whose socket handle is in the set, keeping the order of the others.
    auto Delete(const std::set<void*>& sockets) noexcept -> void;
    /// One pass: a 100 ms poll, then, in record order, the waiting messages of each ready socket: one from
    /// the first record (the thread's control socket), up to 64 from each other.
    auto Poll() noexcept -> void;
    auto Shutdown() noexcept -> void;

    [[nodiscard]] auto size() const noexcept -> std::size_t { return items_.size(); }

private:
    std::vector<::zmq_pollitem_t> items_;
    std::vector<ReceiveCallback> callbacks_;
};

/// One poll thread: polls its control socket and the sockets of every batch of its pool assigned to it, and
/// acts on one control message per pass, after that pass's message callbacks.
class ThreadPrivate final : public Thread
{
public:
    [[nodiscard]] auto ID() const noexcept -> std::thread::id final;

    /// Connects the control socket to `endpoint` and starts the detached thread "actor_thread_N" with an 8
    /// MiB stack. Throws boost::thread_resource_error when no thread can be started.
    ThreadPrivate(std::uint32_t index, Pool& parent, std::string_view endpoint) noexcept(false);

    ~ThreadPrivate() final;

private:
    const std::uint32_t index_;
    Pool& parent_;
    std::atomic<bool> shutdown_;
    Socket socket_;
    std::optional<Message> pending_;
    PollItems poll_items_;
    const std::string name_;
    std::promise<std::thread::id> thread_id_promise_;
    std::shared_future<std::thread::id> thread_id_;

    auto modify(Message&& message) noexcept -> void;
    auto poll() noexcept -> void;
    auto run() noexcept -> void;
};
} // namespace kessal::network::zeromq
