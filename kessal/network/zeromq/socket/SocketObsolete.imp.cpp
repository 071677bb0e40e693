#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"

#include <pthread.h>
#include <zmq.h>

#include <csignal>
#include <iostream>
#include <utility>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::socket::implementation
{
namespace
{
constexpr auto default_receive_timeout_ = int{5000};
} // namespace

auto report(const std::source_location& location, std::string_view text) noexcept -> void
{
    util::LogError()(location.function_name())(": ")(text).Flush();
}

auto last_error() noexcept -> std::string_view
{
    return ::zmq_strerror(::zmq_errno());
}

auto block_signals() noexcept -> void
{
    auto set = ::sigset_t{};
    ::sigfillset(&set);

    for (const auto fault : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
        ::sigdelset(&set, fault);
    }

    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

auto SocketObsolete::Endpoints::push(std::string_view endpoint) noexcept(false) -> void
{
    auto lock = std::lock_guard{lock_};
    queue_.emplace_back(endpoint);
}

auto SocketObsolete::Endpoints::pop() noexcept(false) -> std::vector<std::string>
{
    auto lock = std::lock_guard{lock_};
    auto out = std::vector<std::string>{std::make_move_iterator(queue_.begin()),
                                        std::make_move_iterator(queue_.end())};
    queue_.clear();

    return out;
}

SocketObsolete::SocketObsolete(const zeromq::internal::Context& context, socket::Type type,
                               Direction direction) noexcept
    : context_(context)
    , direction_(direction)
    , id_(GetSocketID())
    , socket_(::zmq_socket(static_cast<void*>(context), to_native(type)))
    , linger_(0)
    , send_timeout_(0)
    , receive_timeout_(default_receive_timeout_)
    , endpoint_lock_()
    , endpoints_()
    , running_(true)
    , endpoint_queue_()
    , type_(type)
{
    if (nullptr == socket_.load()) {
        report(std::source_location::current(), last_error());
        util::broken_invariant("a socket is created");
    }
}

SocketObsolete::~SocketObsolete()
{
    if (auto* socket = socket_.exchange(nullptr); nullptr != socket) { ::zmq_close(socket); }
}

SocketObsolete::operator void*() const noexcept
{
    return socket_.load();
}

auto SocketObsolete::verify_lock(const Lock& lock, const std::source_location& location) const noexcept
    -> void
{
    if (lock.mutex() != &lock_) {
        util::LogError()(location)(": Lock is on incorrect mutex.").Flush();
        util::broken_invariant("a lock is on this socket's mutex", location);
    }

    if (false == lock.owns_lock()) {
        util::LogError()(location)(": Lock is unlocked.").Flush();
        util::broken_invariant("a lock is held", location);
    }
}

auto SocketObsolete::native(const Lock& lock) const noexcept -> void*
{
    verify_lock(lock, std::source_location::current());

    return socket_.load();
}

auto SocketObsolete::apply_socket(Task&& task) const noexcept -> bool
{
    try {
        auto lock = Lock{lock_};

        return task(lock);
    } catch (const std::exception& e) {
        report(std::source_location::current(), e.what());

        return false;
    }
}

auto SocketObsolete::set_option(const Lock& lock, int option, const void* value,
                                std::size_t size) const noexcept -> bool
{
    auto* const socket = native(lock);

    if (nullptr == socket) {
        report(std::source_location::current(), "the socket is closed");

        return false;
    }

    return 0 == ::zmq_setsockopt(socket, option, value, size);
}

auto SocketObsolete::apply_timeouts(const Lock& lock) const noexcept -> bool
{
    const auto set = [&](int option, const std::atomic<int>& value, std::string_view name) {
        const auto v = value.load();

        if (set_option(lock, option, &v, sizeof(v))) { return true; }

        report(std::source_location::current(),
               std::string{"Failed to set "}.append(name).append("\n").append(last_error()));

        return false;
    };

    return set(ZMQ_LINGER, linger_, "ZMQ_LINGER") && set(ZMQ_SNDTIMEO, send_timeout_, "ZMQ_SNDTIMEO") &&
           set(ZMQ_RCVTIMEO, receive_timeout_, "ZMQ_RCVTIMEO");
}

auto SocketObsolete::SetTimeouts(const Duration& linger, const Duration& send,
                                 const Duration& receive) const noexcept -> bool
{
    linger_.store(static_cast<int>(linger.count()));
    send_timeout_.store(static_cast<int>(send.count()));
    receive_timeout_.store(static_cast<int>(receive.count()));

    return apply_socket([this](const Lock& lock) { return apply_timeouts(lock); });
}

auto SocketObsolete::SetIdentity(std::string_view identity) const noexcept -> bool
{
    return apply_socket([&, this](const Lock& lock) {
        if (set_option(lock, ZMQ_IDENTITY, identity.data(), identity.size())) { return true; }

        report(std::source_location::current(), last_error());

        return false;
    });
}

auto SocketObsolete::SetZAPDomain(std::string_view domain) const noexcept -> bool
{
    return apply_socket([&, this](const Lock& lock) {
        if (set_option(lock, ZMQ_ZAP_DOMAIN, domain.data(), domain.size())) { return true; }

        report(std::source_location::current(),
               std::string{"Failed to set ZMQ_ZAP_DOMAIN\n"}.append(last_error()));

        return false;
    });
}

auto SocketObsolete::set_socks_proxy(std::string_view proxy) const noexcept -> bool
{
    return apply_socket([&, this](const Lock& lock) {
        return set_option(lock, ZMQ_SOCKS_PROXY, proxy.data(), proxy.size());
    });
}

auto SocketObsolete::Start(std::string_view endpoint) const noexcept -> bool
{
    return apply_socket([&, this](const Lock& lock) { return start(lock, endpoint); });
}

auto SocketObsolete::StartAsync(std::string_view endpoint) const noexcept -> void
{
    try {
        endpoint_queue_.push(endpoint);
    } catch (const std::exception& e) {
        report(std::source_location::current(), e.what());
    }
}

auto SocketObsolete::start(const Lock& lock, std::string_view endpoint) const noexcept -> bool
{
    return (Direction::Connect == direction_) ? connect(lock, endpoint) : bind(lock, endpoint);
}

auto SocketObsolete::bind(const Lock& lock, std::string_view endpoint) const noexcept -> bool
{
    if (false == apply_timeouts(lock)) { return false; }

    try {
        auto* const socket = native(lock);
        const auto text = std::string{endpoint};

        if (0 != ::zmq_bind(socket, text.c_str())) {
            report(std::source_location::current(), std::string{text}.append(": ").append(last_error()));

            return false;
        }

        // A wildcard port is unbound later under the address libzmq chose.
        char bound[256]{};
        auto size = sizeof(bound);
        const auto resolved =
            (0 == ::zmq_getsockopt(socket, ZMQ_LAST_ENDPOINT, bound, &size)) && (0 != bound[0]);
        auto lock2 = std::lock_guard{endpoint_lock_};
        endpoints_.emplace(resolved ? std::string{bound} : text);

        return true;
    } catch (const std::exception& e) {
        report(std::source_location::current(), e.what());

        return false;
    }
}

auto SocketObsolete::connect(const Lock& lock, std::string_view endpoint) const noexcept -> bool
{
    if (false == apply_timeouts(lock)) { return false; }

    try {
        const auto text = std::string{endpoint};

        if (0 != ::zmq_connect(native(lock), text.c_str())) {
            report(std::source_location::current(), std::string{text}.append(": ").append(last_error()));

            return false;
        }

        auto lock2 = std::lock_guard{endpoint_lock_};
        endpoints_.emplace(text);

        return true;
    } catch (const std::exception& e) {
        report(std::source_location::current(), e.what());

        return false;
    }
}

auto SocketObsolete::send_message(const Lock& lock, Message&& message) const noexcept -> bool
{
    return send_message(lock, native(lock), std::move(message));
}

auto SocketObsolete::send_message(const Lock& lock, void* socket, Message&& message) const noexcept -> bool
{
    verify_lock(lock, std::source_location::current());

    if (nullptr == socket) { return false; }

    return send_from_message(std::cerr, std::move(message), socket, 0, std::source_location::current());
}

auto SocketObsolete::receive_message(const Lock& lock, Message& message) const noexcept -> bool
{
    return receive_message(lock, native(lock), message);
}

auto SocketObsolete::receive_message(const Lock& lock, void* socket, Message& message) const noexcept -> bool
{
    verify_lock(lock, std::source_location::current());

    if (nullptr == socket) { return false; }

    return receive_to_message(std::cerr, socket, message, ZMQ_DONTWAIT, std::source_location::current());
}

auto SocketObsolete::send_locked(Message&& message) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == running_.load()) { return false; }

    return send_message(lock, std::move(message));
}

auto SocketObsolete::shutdown(const Lock& lock) const noexcept -> void
{
    auto* const socket = native(lock);

    if (nullptr == socket) { return; }

    {
        auto guard = std::lock_guard{endpoint_lock_};

        for (const auto& endpoint : endpoints_) {
            if (Direction::Connect == direction_) {
                ::zmq_disconnect(socket, endpoint.c_str());
            } else {
                ::zmq_unbind(socket, endpoint.c_str());
            }
        }

        endpoints_.clear();
    }

    if (0 == ::zmq_close(socket)) { socket_.store(nullptr); }
}

auto SocketObsolete::Close() const noexcept -> bool
{
    running_.store(false);
    stop_thread();
    auto lock = Lock{lock_};
    const auto open = (nullptr != socket_.load());

    if (open) { shutdown(lock); }

    return open;
}

auto SocketObsolete::stop() const noexcept -> void
{
    running_.store(false);
    auto lock = Lock{lock_};
    shutdown(lock);
}
} // namespace kessal::network::zeromq::socket::implementation
