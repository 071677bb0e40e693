#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/network/zeromq/socket/SocketObsolete.internal.hpp"
#include "kessal/util/Lockable.hpp"

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::socket::implementation
{
/// The common part of every legacy socket: one libzmq socket of its own, its options and endpoints, and the
/// socket lock (the plain mutex of Lockable) that serialises everything touching the libzmq socket.
///
/// A failed bind or connect leaves the socket open and usable with the endpoints it already has. Operations
/// on a closed socket return false with a line on standard error; they never end the process.
class SocketObsolete : virtual public socket::internal::SocketObsolete, public util::Lockable
{
public:
    using Lock = std::unique_lock<std::mutex>;
    /// A change made with the socket lock held; its result is the operation's.
    using Task = std::function<bool(const Lock&)>;

    [[nodiscard]] operator void*() const noexcept final;
    auto Close() const noexcept -> bool final;
    [[nodiscard]] auto Context() const noexcept -> const zeromq::internal::Context& final { return context_; }
    [[nodiscard]] auto ID() const noexcept -> socket::ID final { return id_; }
    [[nodiscard]] auto Internal() const noexcept -> const internal::SocketObsolete& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::SocketObsolete& final { return *this; }
    auto SetIdentity(std::string_view identity) const noexcept -> bool final;
    auto SetTimeouts(const Duration& linger, const Duration& send, const Duration& receive) const noexcept
        -> bool final;
    auto SetZAPDomain(std::string_view domain) const noexcept -> bool final;
    auto Start(std::string_view endpoint) const noexcept -> bool final;
    auto StartAsync(std::string_view endpoint) const noexcept -> void final;
    [[nodiscard]] auto Type() const noexcept -> socket::Type final { return type_; }

    /// Runs the task with the socket lock held: on the calling thread, or on the receiving thread when the
    /// socket has one. On a closed socket the task finds no libzmq socket and fails.
    virtual auto apply_socket(Task&& task) const noexcept -> bool;
    /// Ends the process with "assertion failure" when `lock` does not hold this socket's lock.
    auto verify_lock(const Lock& lock, const std::source_location& location) const noexcept -> void;
    /// The libzmq socket; only with the socket lock held.
    [[nodiscard]] auto native(const Lock& lock) const noexcept -> void*;

    SocketObsolete(const SocketObsolete&) = delete;
    SocketObsolete(SocketObsolete&&) = delete;
    auto operator=(const SocketObsolete&) -> SocketObsolete& = delete;
    auto operator=(SocketObsolete&&) -> SocketObsolete& = delete;

    /// Closes a libzmq socket that is still open.
    ~SocketObsolete() override;

protected:
    /// Endpoints queued for the receiving thread, oldest first.
    class Endpoints
    {
    public:
        auto push(std::string_view endpoint) noexcept(false) -> void;
        [[nodiscard]] auto pop() noexcept(false) -> std::vector<std::string>;

    private:
        std::mutex lock_;
        std::deque<std::string> queue_;
    };

    const zeromq::internal::Context& context_;
    const Direction direction_;
    const socket::ID id_;
    mutable std::atomic<void*> socket_;
    mutable std::atomic<int> linger_;
    mutable std::atomic<int> send_timeout_;
    mutable std::atomic<int> receive_timeout_;
    mutable std::mutex endpoint_lock_;
    mutable std::set<std::string, std::less<>> endpoints_;
    mutable std::atomic<bool> running_;
    mutable Endpoints endpoint_queue_;
    const socket::Type type_;

    /// Sets linger, send and receive timeouts from the stored values.
    auto apply_timeouts(const Lock& lock) const noexcept -> bool;
    auto bind(const Lock& lock, std::string_view endpoint) const noexcept -> bool;
    auto connect(const Lock& lock, std::string_view endpoint) const noexcept -> bool;
    /// Binds or connects by the socket's direction.
    auto start(const Lock& lock, std::string_view endpoint) const noexcept -> bool;
    auto send_message(const Lock& lock, Message&& message) const noexcept -> bool;
    auto send_message(const Lock& lock, void* socket, Message&& message) const noexcept -> bool;
    /// Receives one whole message without waiting.
    auto receive_message(const Lock& lock, Message& message) const noexcept -> bool;
    auto receive_message(const Lock& lock, void* socket, Message& message) const noexcept -> bool;
    /// The sending half of the kinds without a receiving thread: under the socket lock on the calling thread.
    auto send_locked(Message&& message) const noexcept -> bool;
    auto set_socks_proxy(std::string_view proxy) const noexcept -> bool;
    /// Unbinds or disconnects every endpoint, then closes the libzmq socket.
    virtual auto shutdown(const Lock& lock) const noexcept -> void;
    /// Waits for the receiving thread, if any, to end; `running_` is already off.
    virtual auto stop_thread() const noexcept -> void {}
    /// What the most derived destructor runs first: no thread calls into the object afterwards.
    auto stop() const noexcept -> void;

    SocketObsolete(const zeromq::internal::Context& context, socket::Type type, Direction direction) noexcept;

private:
    auto set_option(const Lock& lock, int option, const void* value, std::size_t size) const noexcept -> bool;
};

/// One line on standard error: the reporting operation's signature, ": " and the text.
auto report(const std::source_location& location, std::string_view text) noexcept -> void;
/// libzmq's text for its last error on this thread.
[[nodiscard]] auto last_error() noexcept -> std::string_view;
/// Blocks every signal but the faults, whose report must still run, on the calling thread.
auto block_signals() noexcept -> void;
} // namespace kessal::network::zeromq::socket::implementation
