#include "kessal/network/zeromq/socket/Receiver.imp.hpp"

#include <sched.h>
#include <zmq.h>

#include <chrono>
#include <exception>
#include <source_location>
#include <utility>

#include "kessal/core/Thread.hpp"
#include "kessal/network/zeromq/ListenCallback.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::socket::implementation
{
namespace
{
using namespace std::chrono_literals;
constexpr auto task_check_ = 100ms;
} // namespace

Receiver::Receiver(const zeromq::internal::Context& context, socket::Type type, Direction direction,
                   ListenCallback& callback, std::string_view threadName) noexcept
    : SocketObsolete(context, type, direction)
    , callback_(callback)
    , thread_name_(threadName)
    , task_lock_()
    , task_done_()
    , next_task_(0)
    , tasks_()
    , task_results_()
    , thread_lock_()
    , receiver_thread_()
    , thread_started_(false)
    , thread_id_()
{}

Receiver::~Receiver()
{
    stop_thread();
}

auto Receiver::start_thread() noexcept -> void
{
    auto lock = std::lock_guard{thread_lock_};

    if (receiver_thread_.joinable()) { util::broken_invariant("the receiver thread starts once"); }

    try {
        receiver_thread_ = std::thread{[this] { thread(); }};
        thread_id_.store(receiver_thread_.get_id());
        thread_started_.store(true);
    } catch (const std::exception& e) {
        util::broken_invariant_stream()("failed to start the receiving thread: ")(e.what()).Abort();
    }
}

auto Receiver::stop_thread() const noexcept -> void
{
    auto lock = std::lock_guard{thread_lock_};

    // The thread itself may close its socket from a callback: it ends after the callback returns.
    if (receiver_thread_.joinable() && (std::this_thread::get_id() != receiver_thread_.get_id())) {
        receiver_thread_.join();
    }
}

auto Receiver::apply_socket(Task&& task) const noexcept -> bool
{
    if (false == thread_started_.load()) { return SocketObsolete::apply_socket(std::move(task)); }

    if (std::this_thread::get_id() == thread_id_.load()) {
        report(std::source_location::current(), "a receiving thread cannot wait for its own task");

        return false;
    }

    try {
        auto lock = std::unique_lock{task_lock_};
        const auto id = ++next_task_;

        if (false == tasks_.emplace(id, std::move(task)).second) {
            util::broken_invariant("a task number is used once");
        }

        while (true) {
            if (auto i = task_results_.find(id); task_results_.end() != i) {
                const auto out = i->second;
                task_results_.erase(i);

                return out;
            }

            // A closed socket never runs its queue: the task fails instead of waiting for ever.
            if (false == running_.load()) {
                tasks_.erase(id);

                return false;
            }

            task_done_.wait_for(lock, task_check_);
        }
    } catch (const std::exception& e) {
        report(std::source_location::current(), e.what());

        return false;
    }
}

auto Receiver::begin_pass(const Lock& lock) const noexcept -> void*
{
    try {
        for (const auto& endpoint : endpoint_queue_.pop()) {
            start(lock, endpoint);
        }
    } catch (const std::exception& e) {
        report(std::source_location::current(), e.what());
    }

    run_tasks(lock);

    return native(lock);
}

auto Receiver::run_tasks(const Lock& lock) const noexcept -> void
{
    verify_lock(lock, std::source_location::current());
    auto tasks = std::unique_lock{task_lock_};

    if (tasks_.empty()) { return; }

    for (auto& [id, task] : tasks_) {
        auto result = false;

        try {
            result = task(lock);
        } catch (const std::exception& e) {
            report(std::source_location::current(), e.what());
        }

        task_results_.emplace(id, result);
    }

    tasks_.clear();
    tasks.unlock();
    task_done_.notify_all();
}

auto Receiver::process_incoming(const Lock& lock, Message&& message) const noexcept -> void
{
    verify_lock(lock, std::source_location::current());

    try {
        callback_.Process(std::move(message));
    } catch (const std::exception& e) {
        report(std::source_location::current(), std::string{"listen callback failed: "}.append(e.what()));
    }
}

auto Receiver::shutdown(const Lock& lock) const noexcept -> void
{
    stop_thread();
    SocketObsolete::shutdown(lock);
}

auto Receiver::thread() const noexcept -> void
{
    block_signals();

    if (false == thread_name_.empty()) { SetThisThreadsName(thread_name_); }

    while (running_.load()) {
        auto lock = Lock{lock_, std::try_to_lock};

        if (false == lock.owns_lock()) {
            std::this_thread::sleep_for(1ms);

            continue;
        }

        auto* const socket = begin_pass(lock);

        if (nullptr == socket) {
            lock.unlock();
            std::this_thread::sleep_for(task_check_);

            continue;
        }

        auto item = ::zmq_pollitem_t{socket, 0, ZMQ_POLLIN, 0};
        const auto events = ::zmq_poll(&item, 1, poll_timeout_);

        if (0 > events) {
            report(std::source_location::current(), std::string{"poll error: "}.append(last_error()));

            continue;
        }

        if (0 == events) { continue; }

        if (false == running_.load()) { return; }

        auto message = Message{};

        if (receive_message(lock, message)) {
            process_incoming(lock, std::move(message));
            lock.unlock();
            ::sched_yield();
        } else {
            report(std::source_location::current(), "failed to receive incoming message.");
        }
    }
}
} // namespace kessal::network::zeromq::socket::implementation
