#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Batch.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Types.hpp"
#include "kessal/util/EventLoop.hpp"
#include "kessal/util/Mutex.hpp"
#include "kessal/util/actor/Background.hpp"
#include "kessal/util/eventloop/Handles.hpp"
#include "kessal/util/eventloop/Types.hpp"

namespace kessal::network::zeromq
{
class Thread;
} // namespace kessal::network::zeromq

namespace kessal::util::eventloop
{
/// One received message with its socket index and parsed work type.
struct ParsedMessage
{
    network::zeromq::Message message_;
    SocketIndex index_;
    std::optional<std::uint16_t> type_;
    bool init_;
    bool shutdown_;
    bool complete_;

    /// A work type is present when the first payload frame is exactly 2 bytes.
    ParsedMessage(SocketIndex index, network::zeromq::Message&& message) noexcept;
};

/// The messages of one run; first_time_init_ asks the run to call the Init hook first.
struct Queue
{
    bool first_time_init_{false};
    std::vector<ParsedMessage> messages_{};

    [[nodiscard]] auto HasWork() const noexcept -> bool
    {
        return first_time_init_ || (false == messages_.empty());
    }
};

using TaskManager = actor::TaskManager;

/// Runs one EventLoop on a socket batch of the owner's ZeroMQ context. Messages arriving on the batch are
/// queued on its poll thread and handed in runs to one background job at a time on the owner's thread pool.
/// The loop's own control messages (init 65527, shutdown 0, task complete 65472) are obeyed only from
/// internal sockets. Start it with Make; it lives until its loop stops, and as long as its owner keeps it.
class Processor2
{
public:
    /// Builds the batch, runs the PreInit hook, wires the loopback and starts polling. Null when any of it
    /// failed; the failure is logged as "<description> event loop initialization error: <why>".
    /// `shutdownEndpoints`: publishers whose shutdown notice stops the loop.
    [[nodiscard]] static auto Make(const api::session::Basic& api, std::shared_ptr<EventLoop> loop,
                                   std::span<const std::string> shutdownEndpoints = {}) noexcept
        -> std::shared_ptr<Processor2>;

    [[nodiscard]] auto BatchID() const noexcept -> network::zeromq::BatchID;
    [[nodiscard]] auto Description() const noexcept -> std::string_view { return name_; }
    [[nodiscard]] auto IsStopped() const noexcept -> bool;
    /// Asks the loop to stop and waits, at most `limit`, until its Shutdown hook has run. Any thread; on the
    /// loop's own poll thread it only asks. True once stopped.
    auto Stop(std::chrono::milliseconds limit = std::chrono::seconds{10}) noexcept -> bool;

    // What the socket and timer handles forward to.
    auto Bind(SocketIndex index, std::string_view endpoint) noexcept(false) -> void;
    auto Connect(SocketIndex index, std::string_view endpoint) noexcept(false) -> void;
    auto Disconnect(SocketIndex index, std::string_view endpoint) noexcept(false) -> void;
    [[nodiscard]] auto IsBound(SocketIndex index, std::string_view endpoint) noexcept(false) -> bool;
    [[nodiscard]] auto IsConnected(SocketIndex index, std::string_view endpoint) noexcept(false) -> bool;
    auto SendQueued(SocketIndex index, network::zeromq::Message&& message) noexcept(false) -> void;
    auto Activate(TimerIndex index, std::chrono::microseconds delay,
                  network::zeromq::Message&& message) noexcept(false) -> void;
    auto Cancel(TimerIndex index) noexcept(false) -> void;
    [[nodiscard]] auto Socket(SocketIndex index) const noexcept(false) -> eventloop::Socket;
    [[nodiscard]] auto Timer(TimerIndex index) const noexcept(false) -> eventloop::Timer;

    Processor2(const Processor2&) = delete;
    Processor2(Processor2&&) = delete;
    auto operator=(const Processor2&) -> Processor2& = delete;
    auto operator=(Processor2&&) -> Processor2& = delete;

    ~Processor2();

private:
    using ZSocket = network::zeromq::Socket;

    const api::session::Basic& api_;
    std::shared_ptr<EventLoop> loop_;
    const std::string name_;
    const std::vector<std::string> shutdown_endpoints_;
    const std::size_t internal_count_;
    const std::size_t external_count_;
    const std::unordered_set<SocketIndex> external_indices_;
    util::Mutex loopback_lock_;
    ZSocket loopback_ KESSAL_GUARDED_BY(loopback_lock_);
    std::optional<network::zeromq::Handle> handle_;
    std::vector<eventloop::Socket> sockets_;
    std::vector<kessal::Timer> asio_timers_;
    std::vector<eventloop::Timer> timers_;
    std::unordered_map<SocketIndex, ZSocket*> requested_;
    std::unordered_map<SocketIndex, ZSocket*> endpoint_sockets_;
    std::unordered_map<SocketIndex, ZSocket*> send_sockets_;
    std::map<SocketIndex, std::deque<network::zeromq::Message>> outgoing_;
    int state_;
    bool task_running_;
    std::shared_ptr<Queue> queue_;
    TaskManager task_manager_;
    std::shared_ptr<Processor2> me_;
    network::zeromq::Thread* thread_;
    mutable util::Mutex stopped_lock_;
    util::ConditionVariable stopped_cv_;
    bool stopped_ KESSAL_GUARDED_BY(stopped_lock_);

    Processor2(const api::session::Basic& api, std::shared_ptr<EventLoop> loop,
               std::span<const std::string> shutdownEndpoints,
               network::zeromq::BatchID batch) noexcept(false);

    [[nodiscard]] auto pull() noexcept -> ZSocket&;
    [[nodiscard]] auto push() noexcept -> ZSocket&;
    [[nodiscard]] auto subscribe() noexcept -> ZSocket&;
    [[nodiscard]] auto socket_at(SocketIndex index) noexcept(false) -> ZSocket&;
    /// Throws unless the socket may reach `endpoint`: internal sockets only reach inproc endpoints.
    auto require_reachable(SocketIndex index, const std::string& endpoint) const noexcept(false) -> void;

    auto init(std::shared_ptr<Processor2> me) noexcept -> bool;
    auto finish_run(alloc::Strategy alloc) noexcept -> void;
    auto receive(SocketIndex index, network::zeromq::Message&& message) noexcept -> void;
    auto run_task(Queue& queue, alloc::Strategy alloc) noexcept -> void;
    auto send_loopback(std::uint16_t type) noexcept -> bool;
    auto send_loopback(network::zeromq::Message&& message) noexcept -> bool;
    auto send_outgoing() noexcept(false) -> void;
    auto shutdown(alloc::Strategy alloc) noexcept -> void;
    auto start_task() noexcept -> bool;
    auto stop_members() noexcept -> void;
    auto transmit(SocketIndex index, ZSocket& socket, network::zeromq::Message&& message) noexcept(false)
        -> void;
};
} // namespace kessal::util::eventloop
