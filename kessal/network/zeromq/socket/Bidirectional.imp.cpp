#include "kessal/network/zeromq/socket/Bidirectional.imp.hpp"

#include <sched.h>
#include <zmq.h>

#include <array>
#include <chrono>
#include <iostream>
#include <source_location>
#include <utility>

#include "kessal/core/Thread.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::socket::implementation
{
namespace
{
using namespace std::chrono_literals;

auto make_internal(const zeromq::internal::Context& context, int type) noexcept -> void*
{
    auto* const out = ::zmq_socket(static_cast<void*>(context), type);

    if (nullptr == out) {
        report(std::source_location::current(), last_error());
        util::broken_invariant("a socket is created");
    }

    // Internal sockets never linger and wait as long as it takes.
    const auto linger = int{0};
    const auto wait = int{-1};

    if (0 != ::zmq_setsockopt(out, ZMQ_LINGER, &linger, sizeof(linger))) {
        util::LogError()(std::source_location::current())("Failed to set ZMQ_LINGER.").Flush();
    }

    if (0 != ::zmq_setsockopt(out, ZMQ_SNDTIMEO, &wait, sizeof(wait))) {
        util::LogError()(std::source_location::current())("Failed to set ZMQ_SNDTIMEO.").Flush();
    }

    if (0 != ::zmq_setsockopt(out, ZMQ_RCVTIMEO, &wait, sizeof(wait))) {
        util::LogError()(std::source_location::current())("Failed to set ZMQ_RCVTIMEO.").Flush();
    }

    return out;
}
} // namespace

Bidirectional::Bidirectional(const zeromq::internal::Context& context, socket::Type type, Direction direction,
                             ListenCallback& callback, std::string_view threadName) noexcept
    : Receiver(context, type, direction, callback, threadName)
    , endpoint_(MakeArbitraryInproc())
    , send_lock_()
    , push_socket_(make_internal(context, ZMQ_PUSH))
    , pull_socket_(make_internal(context, ZMQ_PULL))
    , linked_(false)
{}

Bidirectional::~Bidirectional()
{
    stop_thread();
    auto lock = std::lock_guard{send_lock_};

    if (nullptr != pull_socket_) { ::zmq_close(pull_socket_); }

    if (nullptr != push_socket_) { ::zmq_close(push_socket_); }
}

auto Bidirectional::init() noexcept -> void
{
    {
        auto lock = std::lock_guard{send_lock_};

        if ((0 != ::zmq_bind(pull_socket_, endpoint_.c_str())) ||
            (0 != ::zmq_connect(push_socket_, endpoint_.c_str()))) {
            report(std::source_location::current(), last_error());
            ::zmq_close(pull_socket_);
            ::zmq_close(push_socket_);
            pull_socket_ = nullptr;
            push_socket_ = nullptr;

            return;
        }

        linked_ = true;
    }

    start_thread();
}

auto Bidirectional::send(Message&& message) const noexcept -> bool
{
    auto lock = std::lock_guard{send_lock_};

    if ((false == running_.load()) || (false == linked_)) { return false; }

    return send_from_message(std::cerr, std::move(message), push_socket_, 0, std::source_location::current());
}

auto Bidirectional::shutdown(const Lock& lock) const noexcept -> void
{
    running_.store(false);
    // The thread polls the internal pull socket: it ends before anyone else touches that socket.
    stop_thread();

    {
        auto guard = std::lock_guard{send_lock_};

        if (linked_) {
            ::zmq_disconnect(push_socket_, endpoint_.c_str());
            ::zmq_unbind(pull_socket_, endpoint_.c_str());
            linked_ = false;
        }
    }

    Receiver::shutdown(lock);
}

auto Bidirectional::thread() const noexcept -> void
{
    block_signals();
    util::LogTrace()(std::source_location::current())("Starting listener").Flush();

    if (false == thread_name_.empty()) { SetThisThreadsName(thread_name_); }

    util::LogTrace()(std::source_location::current())("Callback ready").Flush();

    while (running_.load()) {
        ::sched_yield();
        auto lock = Lock{lock_, std::try_to_lock};

        if (false == lock.owns_lock()) {
            std::this_thread::sleep_for(1ms);

            continue;
        }

        auto* const socket = begin_pass(lock);

        if (nullptr == socket) {
            lock.unlock();
            std::this_thread::sleep_for(100ms);

            continue;
        }

        auto items = std::array<::zmq_pollitem_t, 2>{
            ::zmq_pollitem_t{socket, 0, ZMQ_POLLIN, 0},
            ::zmq_pollitem_t{pull_socket_, 0, ZMQ_POLLIN, 0},
        };
        const auto events = ::zmq_poll(items.data(), static_cast<int>(items.size()), poll_timeout_);

        if (0 > events) {
            util::LogError()(std::source_location::current())("Poll error: ")(last_error())(".").Flush();

            continue;
        }

        if (0 == events) {
            util::LogInsane()(std::source_location::current())("No messages.").Flush();

            continue;
        }

        if (0 != (items[0].revents & ZMQ_POLLIN)) {
            auto message = Message{};

            if (false == receive_message(lock, message)) { continue; }

            process_incoming(lock, std::move(message));
        }

        if (0 != (items[1].revents & ZMQ_POLLIN)) {
            auto message = Message{};

            if (receive_message(lock, pull_socket_, message)) { send_message(lock, std::move(message)); }
        }
    }

    util::LogTrace()(std::source_location::current())("Shutting down").Flush();
}
} // namespace kessal::network::zeromq::socket::implementation
