#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"

namespace kessal::network::zeromq
{
class ListenCallback;
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::socket::implementation
{
/// A legacy socket with a receiving thread: the thread polls the libzmq socket, hands every message to the
/// listen callback with the socket lock held, and runs the endpoints and configuration tasks that other
/// threads queue. Without a started thread, tasks run on the calling thread.
class Receiver : public SocketObsolete
{
public:
    auto apply_socket(Task&& task) const noexcept -> bool override;

    Receiver(const Receiver&) = delete;
    Receiver(Receiver&&) = delete;
    auto operator=(const Receiver&) -> Receiver& = delete;
    auto operator=(Receiver&&) -> Receiver& = delete;

    ~Receiver() override;

protected:
    /// How long, in milliseconds, a receiving thread waits for a message before its housekeeping pass.
    static constexpr auto poll_timeout_ = long{100};

    ListenCallback& callback_;
    const std::string thread_name_;

    /// Hands the message to the callback; a callback that throws is reported and the thread goes on.
    virtual auto process_incoming(const Lock& lock, Message&& message) const noexcept -> void;
    /// One pass of the receiving thread's housekeeping: starts the queued endpoints, runs the queued tasks,
    /// and gives the socket to poll (null once it is closed).
    auto begin_pass(const Lock& lock) const noexcept -> void*;
    /// Runs every queued task in the order they were queued.
    auto run_tasks(const Lock& lock) const noexcept -> void;
    auto shutdown(const Lock& lock) const noexcept -> void override;
    /// Starts `thread`; call it from the most derived constructor only.
    auto start_thread() noexcept -> void;
    auto stop_thread() const noexcept -> void final;
    virtual auto thread() const noexcept -> void;

    Receiver(const zeromq::internal::Context& context, socket::Type type, Direction direction,
             ListenCallback& callback, std::string_view threadName) noexcept;

private:
    mutable std::mutex task_lock_;
    mutable std::condition_variable task_done_;
    mutable std::uint64_t next_task_;
    mutable std::map<std::uint64_t, Task> tasks_;
    mutable std::map<std::uint64_t, bool> task_results_;
    mutable std::mutex thread_lock_;
    mutable std::thread receiver_thread_;
    std::atomic<bool> thread_started_;
    std::atomic<std::thread::id> thread_id_;
};
} // namespace kessal::network::zeromq::socket::implementation
