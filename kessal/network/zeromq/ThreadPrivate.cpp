#include "kessal/network/zeromq/ThreadPrivate.hpp"

#include <pthread.h>

#include <csignal>
#include <iostream>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/core/Thread.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Thread.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::network::zeromq
{
namespace
{
constexpr auto poll_timeout_ms_ = long{100};
constexpr auto drain_limit_ = std::size_t{64};

// Whether another whole message waits on the socket, without a system call.
auto readable(void* socket) noexcept -> bool
{
    auto events = int{0};
    auto size = sizeof(events);

    if (0 != ::zmq_getsockopt(socket, ZMQ_EVENTS, &events, &size)) { return false; }

    return 0 != (events & ZMQ_POLLIN);
}

} // namespace

auto Thread::Blank() noexcept -> Thread&
{
    static auto blank = Thread{};

    return blank;
}

auto Thread::Alloc() const noexcept -> std::pmr::memory_resource*
{
    return util::alloc::System();
}

auto Thread::ID() const noexcept -> std::thread::id
{
    return {};
}

auto PollItems::Add(Socket* socket, ReceiveCallback callback) noexcept -> void
{
    if ((nullptr == socket) || (false == static_cast<bool>(callback))) { util::assertion_failure(); }

    try {
        callbacks_.emplace_back(std::move(callback));
        items_.emplace_back(::zmq_pollitem_t{socket->Native(), 0, ZMQ_POLLIN, 0});
    } catch (...) {
        util::assertion_failure();
    }

    if (items_.size() >= 0x7fffffffu) { util::assertion_failure(); }
}

auto PollItems::Add(Pool::Receivers&& receivers) noexcept -> void
{
    for (auto& [socket, callback] : receivers) {
        Add(socket, std::move(callback));
    }
}

auto PollItems::Delete(const std::set<void*>& sockets) noexcept -> void
{
    if (items_.empty() || sockets.empty()) { return; }

    auto removed = std::size_t{0};
    auto i = std::size_t{0};

    while ((i < items_.size()) && (removed < sockets.size())) {
        if (sockets.contains(items_[i].socket)) {
            items_.erase(std::next(items_.begin(), static_cast<std::ptrdiff_t>(i)));
            callbacks_.erase(std::next(callbacks_.begin(), static_cast<std::ptrdiff_t>(i)));
            ++removed;
        } else {
            ++i;
        }
    }
}

auto PollItems::Poll() noexcept -> void
{
    const auto ready = ::zmq_poll(items_.data(), static_cast<int>(items_.size()), poll_timeout_ms_);

    if (ready < 0) {
        util::LogError()(std::source_location::current())(::zmq_strerror(::zmq_errno())).Flush();

        return;
    }

    if (items_.empty() || (0 == ready)) { return; }

    auto handled = 0;

    // A callback may not change the poll set: changes arrive only as control messages, acted on after the
    // pass.
    for (auto i = std::size_t{0}; (i < items_.size()) && (handled < ready); ++i) {
        if (ZMQ_POLLIN != items_[i].revents) { continue; }

        ++handled;
        // The first item is the thread's control socket, one message per pass; the others are drained up to
        // a limit, so a busy socket costs one poll per run of messages and still cannot starve the rest.
        const auto limit = (0u == i) ? std::size_t{1} : drain_limit_;

        for (auto n = std::size_t{0}; n < limit; ++n) {
            auto message = Message{};

            if (false == receive_to_message(std::cerr, items_[i].socket, message, ZMQ_DONTWAIT,
                                            std::source_location::current())) {
                break;
            }

            try {
                callbacks_[i](std::move(message));
            } catch (const std::exception& e) {
                util::LogError()(std::source_location::current())(
                    "exception while processing message callback: ")(e.what())
                    .Flush();
            } catch (...) {
                util::LogError()(std::source_location::current())(
                    "unknown exception while processing message callback")
                    .Flush();
            }

            if (false == readable(items_[i].socket)) { break; }
        }
    }
}

auto PollItems::Shutdown() noexcept -> void
{
    items_.clear();
    callbacks_.clear();
}

ThreadPrivate::ThreadPrivate(std::uint32_t index, Pool& parent, std::string_view endpoint) noexcept(false)
    : index_(index)
    , parent_(parent)
    , shutdown_(false)
    , socket_(parent.Parent().MakeSocket(socket::Type::Pull))
    , pending_()
    , poll_items_()
    , name_("actor_thread_" + std::to_string(index))
    , thread_id_promise_()
    , thread_id_(thread_id_promise_.get_future().share())
{
    if (false == socket_.Connect(endpoint)) {
        util::broken_invariant_stream()("failed to connect ")(name_)(" to its control socket").Abort();
    }

    poll_items_.Add(&socket_, [this](Message&& message) { pending_.emplace(std::move(message)); });
    util::run_job_detached([this](util::alloc::Strategy) { run(); });
}

ThreadPrivate::~ThreadPrivate() = default;

auto ThreadPrivate::ID() const noexcept -> std::thread::id
{
    return thread_id_.get();
}

auto ThreadPrivate::run() noexcept -> void
{
    auto all = ::sigset_t{};
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
    SetThisThreadsName(name_);
    thread_id_promise_.set_value(std::this_thread::get_id());

    while (false == shutdown_.load()) {
        poll();
    }

    poll_items_.Shutdown();
    socket_.Internal().Close();
    // The pool may destroy this object during the call: nothing of it is touched afterwards.
    parent_.ReportShutdown(index_);
}

auto ThreadPrivate::poll() noexcept -> void
{
    if (pending_.has_value()) { util::assertion_failure(); }

    poll_items_.Poll();

    if (pending_.has_value()) {
        auto message = std::move(*pending_);
        pending_.reset();
        modify(std::move(message));
    }
}

auto ThreadPrivate::modify(Message&& message) noexcept -> void
{
    // Control messages come only from the pool; anything malformed is logged and skipped.
    try {
        const auto body = message.Payload();

        if (body.empty()) { throw std::runtime_error{"control message without an operation"}; }

        const auto operation = body[0].as<Operation>();
        const auto argument = [&] {
            if (body.size() < 2u) { throw std::runtime_error{"control message without an argument"}; }

            return body[1].as<std::uint64_t>();
        };

        switch (operation) {
        case Operation::AddBatch: {
            poll_items_.Add(parent_.GetStartArgs(argument()));
        } break;
        case Operation::RemoveBatch: {
            poll_items_.Delete(parent_.GetStopArgs(argument()));
        } break;
        case Operation::ChangeSocket: {
            parent_.DoModify(argument());
        } break;
        case Operation::Shutdown: {
            shutdown_.store(true);
        } break;
        default: {
            throw std::runtime_error{"unknown control operation " +
                                     std::to_string(static_cast<std::uint16_t>(operation))};
        }
        }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(name_)(": ")(e.what()).Flush();
    }
}
} // namespace kessal::network::zeromq
