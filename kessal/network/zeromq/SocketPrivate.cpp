#include "kessal/network/zeromq/SocketPrivate.hpp"

#include <zmq.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.factory.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
namespace
{
constexpr auto exposed_hwm_ = int{1024};
constexpr auto exposed_max_size_ = std::size_t{33'554'432};
constexpr auto wait_for_send_ms_ = long{1000};

auto error_text() noexcept -> const char*
{
    return ::zmq_strerror(::zmq_errno());
}

auto can_receive(socket::Type type) noexcept -> bool
{
    using enum socket::Type;

    switch (type) {
    case Request:
    case Reply:
    case Subscribe:
    case Pull:
    case Pair:
    case Dealer:
    case Router:
        return true;
    default:
        return false;
    }
}

auto can_transmit(socket::Type type) noexcept -> bool
{
    using enum socket::Type;

    switch (type) {
    case Request:
    case Reply:
    case Publish:
    case Push:
    case Pair:
    case Dealer:
    case Router:
        return true;
    default:
        return false;
    }
}

// Durations of 2^31 ms or more do not fit libzmq's 32-bit options; negative ones mean "for ever".
auto milliseconds(std::chrono::milliseconds value) noexcept -> std::optional<int>
{
    if (value.count() < 0) { return -1; }

    if (value.count() > std::numeric_limits<std::int32_t>::max()) { return std::nullopt; }

    return static_cast<int>(value.count());
}
} // namespace

namespace internal
{
Socket::Socket() noexcept
    : id_(GetSocketID())
{}
} // namespace internal

SocketPrivate::SocketPrivate(void* context, socket::Type type) noexcept(false)
    : type_(type)
    , socket_(::zmq_socket(context, socket::to_native(type)))
    , bound_endpoints_()
    , connected_endpoints_()
{
    const auto here = Location::current();
    const auto check = [this](bool ok, const char* text) {
        if (false == ok) {
            if (nullptr != socket_) { ::zmq_close(std::exchange(socket_, nullptr)); }

            throw std::runtime_error{text};
        }
    };
    check(SetLinger(std::chrono::milliseconds{0}, here), "failed to set initial linger value");
    check(SetIncomingHWM(0, here), "failed to set initial incoming hWM");
    check(SetOutgoingHWM(0, here), "failed to set initial outgoing HWM");
    check(SetSendTimeout(std::chrono::milliseconds{0}, here), "failed to set initial send timeout");
}

SocketPrivate::~SocketPrivate()
{
    if (nullptr != socket_) { ::zmq_close(socket_); }
}

auto SocketPrivate::name() const noexcept -> std::string
{
    try {
        return std::string{socket::print(type_)} + " socket " + std::to_string(id_);
    } catch (...) {
        return {};
    }
}

auto SocketPrivate::fail(std::string_view what, const Location& location) const noexcept -> bool
{
    util::LogError()(location)(what)(name())(": ")(error_text()).Flush();

    return false;
}

auto SocketPrivate::set(int option, const void* value, std::size_t size, std::string_view what,
                        const Location& location) noexcept -> bool
{
    if (0 == ::zmq_setsockopt(socket_, option, value, size)) { return true; }

    return fail(what, location);
}

auto SocketPrivate::set_int(int option, int value, std::string_view what, const Location& location) noexcept
    -> bool
{
    return set(option, &value, sizeof(value), what, location);
}

auto SocketPrivate::CanReceive() const noexcept -> bool
{
    return can_receive(type_);
}

auto SocketPrivate::CanTransmit() const noexcept -> bool
{
    return can_transmit(type_);
}

auto SocketPrivate::IsBound(std::string_view endpoint) const noexcept -> bool
{
    return bound_endpoints_.contains(endpoint);
}

auto SocketPrivate::IsConnected(std::string_view endpoint) const noexcept -> bool
{
    return connected_endpoints_.contains(endpoint);
}

auto SocketPrivate::record(Endpoints& map, const char* endpoint) noexcept -> void
{
    auto buffer = std::array<char, 256>{};
    auto size = buffer.size();

    if ((0 != ::zmq_getsockopt(socket_, ZMQ_LAST_ENDPOINT, buffer.data(), &size)) || (size <= 1u)) {
        util::broken_invariant("a bound or connected socket reports its endpoint");
    }

    try {
        map.try_emplace(endpoint, buffer.data(), size - 1u);
    } catch (...) {
        util::broken_invariant("the socket's endpoint is recorded");
    }
}

auto SocketPrivate::Bind(const char* endpoint, const Location& location) noexcept -> bool
{
    if (IsBound(endpoint)) {
        util::LogError()(location)(name())(" already bound to endpoint ")(endpoint).Flush();

        return false;
    }

    if (0 != ::zmq_bind(socket_, endpoint)) {
        util::LogError()(location)("failed to bind ")(name())(" to endpoint ")(endpoint)(": ")(error_text())
            .Flush();

        return false;
    }

    record(bound_endpoints_, endpoint);

    return true;
}

auto SocketPrivate::Connect(const char* endpoint, const Location& location) noexcept -> bool
{
    if (IsConnected(endpoint)) {
        util::LogError()(location)(name())(" already connected to endpoint ")(endpoint).Flush();

        return false;
    }

    if (0 != ::zmq_connect(socket_, endpoint)) {
        util::LogError()(location)("failed to connect ")(name())(" to endpoint ")(endpoint)(": ")(
            error_text())
            .Flush();

        return false;
    }

    record(connected_endpoints_, endpoint);

    return true;
}

// How an endpoint is let go: unbound from a bound socket, disconnected from a connected one.
struct SocketPrivate::Detach
{
    const char* verb_;
    const char* state_;
    int (*call_)(void*, const char*);
};

const SocketPrivate::Detach SocketPrivate::unbind_{"unbind", "bound", &::zmq_unbind};
const SocketPrivate::Detach SocketPrivate::disconnect_{"disconnect", "connected", &::zmq_disconnect};

auto SocketPrivate::detach(Endpoints& map, const Detach& how, const char* endpoint,
                           const Location& location) noexcept -> bool
{
    const auto i = map.find(std::string_view{endpoint});

    if (map.end() == i) {
        util::LogError()(location)("unable to ")(how.verb_)(" ")(name())(" from endpoint ")(
            endpoint)(": socket is not ")(how.state_)(" to this endpoint")
            .Flush();

        return false;
    }

    if (0 != how.call_(socket_, i->second.c_str())) {
        util::LogError()(location)("failed to ")(how.verb_)(" ")(name())(" from endpoint ")(endpoint)(": ")(
            error_text())
            .Flush();

        return false;
    }

    map.erase(i);

    return true;
}

auto SocketPrivate::detach_all(Endpoints& map, const Detach& how, const Location& location) noexcept -> bool
{
    auto out = true;

    for (const auto& [given, native] : map) {
        if (0 != how.call_(socket_, native.c_str())) {
            util::LogError()(location)("failed to ")(how.verb_)(" ")(name())(" from endpoint ")(native)(": ")(
                error_text())
                .Flush();
            out = false;
        }
    }

    map.clear();

    return out;
}

auto SocketPrivate::Unbind(const char* endpoint, const Location& location) noexcept -> bool
{
    return detach(bound_endpoints_, unbind_, endpoint, location);
}

auto SocketPrivate::Disconnect(const char* endpoint, const Location& location) noexcept -> bool
{
    return detach(connected_endpoints_, disconnect_, endpoint, location);
}

auto SocketPrivate::UnbindAll(const Location& location) noexcept -> bool
{
    return detach_all(bound_endpoints_, unbind_, location);
}

auto SocketPrivate::DisconnectAll(const Location& location) noexcept -> bool
{
    return detach_all(connected_endpoints_, disconnect_, location);
}

auto SocketPrivate::Stop() noexcept -> void
{
    DisconnectAll(Location::current());
    UnbindAll(Location::current());
}

auto SocketPrivate::Close() noexcept -> void
{
    if (nullptr == socket_) { return; }

    Stop();
    ::zmq_close(std::exchange(socket_, nullptr));
}

auto SocketPrivate::ClearSubscriptions(const Location& location) noexcept -> bool
{
    return set(ZMQ_SUBSCRIBE, "", 0, "failed clear subscriptions for ", location);
}

auto SocketPrivate::SetLinger(std::chrono::milliseconds value, const Location& location) noexcept -> bool
{
    const auto ms = milliseconds(value);

    if (false == ms.has_value()) {
        util::LogError()(location)("failed set ZMQ_LINGER on ")(name())(": argument too large").Flush();

        return false;
    }

    return set_int(ZMQ_LINGER, *ms, "failed set ZMQ_LINGER on ", location);
}

auto SocketPrivate::SetSendTimeout(std::chrono::milliseconds value, const Location& location) noexcept -> bool
{
    const auto ms = milliseconds(value);

    if (false == ms.has_value()) {
        util::LogError()(location)("failed set ZMQ_SNDTIMEO on ")(name())(": argument too large").Flush();

        return false;
    }

    return set_int(ZMQ_SNDTIMEO, *ms, "failed set ZMQ_SNDTIMEO on ", location);
}

auto SocketPrivate::SetIncomingHWM(int value, const Location& location) noexcept -> bool
{
    return set_int(ZMQ_RCVHWM, value, "failed set ZMQ_RCVHWM on ", location);
}

auto SocketPrivate::SetOutgoingHWM(int value, const Location& location) noexcept -> bool
{
    return set_int(ZMQ_SNDHWM, value, "failed set ZMQ_SNDHWM on ", location);
}

auto SocketPrivate::SetMaxMessageSize(std::size_t bytes, const Location& location) noexcept -> bool
{
    if (bytes > static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max())) {
        util::LogError()(location)("failed set ZMQ_MAXMSGSIZE on ")(name())(": argument too large").Flush();

        return false;
    }

    const auto value = static_cast<std::int64_t>(bytes);

    return set(ZMQ_MAXMSGSIZE, &value, sizeof(value), "failed set ZMQ_MAXMSGSIZE on ", location);
}

auto SocketPrivate::SetIdentity(std::string_view id, const Location& location) noexcept -> bool
{
    return set(ZMQ_IDENTITY, id.data(), id.size(), "failed set ZMQ_IDENTITY on ", location);
}

auto SocketPrivate::SetRoutingID(std::string_view id, const Location& location) noexcept -> bool
{
    return set(ZMQ_ROUTING_ID, id.data(), id.size(), "failed set ZMQ_ROUTING_ID on ", location);
}

auto SocketPrivate::SetRouterHandover(bool value, const Location& location) noexcept -> bool
{
    return set_int(ZMQ_ROUTER_HANDOVER, value ? 1 : 0, "failed set ZMQ_ROUTER_HANDOVER on ", location);
}

auto SocketPrivate::SetZAPDomain(std::string_view domain, const Location& location) noexcept -> bool
{
    return set(ZMQ_ZAP_DOMAIN, domain.data(), domain.size(), "failed set ZMQ_ZAP_DOMAIN on ", location);
}

auto SocketPrivate::SetMonitor(const char* endpoint, int events, const Location& location) noexcept -> bool
{
    if (0 == ::zmq_socket_monitor(socket_, endpoint, events)) { return true; }

    return fail("failed set zmq_socket_monitor on ", location);
}

auto SocketPrivate::SetExposedUntrusted(const Location& location) noexcept -> bool
{
    // All three are always attempted.
    const auto in = SetIncomingHWM(exposed_hwm_, location);
    const auto out = SetOutgoingHWM(exposed_hwm_, location);
    const auto size = SetMaxMessageSize(exposed_max_size_, location);

    return in && out && size;
}

auto SocketPrivate::EnableCurveClient(std::string_view serverKey, std::string_view publicKey,
                                      std::string_view secretKey, const Location& location) noexcept -> bool
{
    return set_int(ZMQ_CURVE_SERVER, 0, "failed set ZMQ_CURVE_SERVER on ", location) &&
           set(ZMQ_CURVE_SERVERKEY, serverKey.data(), serverKey.size(), "failed set ZMQ_CURVE_SERVERKEY on ",
               location) &&
           set(ZMQ_CURVE_PUBLICKEY, publicKey.data(), publicKey.size(), "failed set ZMQ_CURVE_PUBLICKEY on ",
               location) &&
           set(ZMQ_CURVE_SECRETKEY, secretKey.data(), secretKey.size(), "failed set ZMQ_CURVE_SECRETKEY on ",
               location);
}

auto SocketPrivate::EnableCurveServer(std::string_view secretKey, const Location& location) noexcept -> bool
{
    return SetPrivateKey(secretKey, location);
}

auto SocketPrivate::SetPrivateKey(std::string_view key, const Location& location) noexcept -> bool
{
    if (32u != key.size()) {
        util::LogError()(location)("failed set ZMQ_CURVE_SERVER on ")(name())(": invalid private key size (")(
            key.size())(" bytes)")
            .Flush();

        return false;
    }

    return set_int(ZMQ_CURVE_SERVER, 1, "failed set ZMQ_CURVE_SERVER on ", location) &&
           set(ZMQ_CURVE_SECRETKEY, key.data(), key.size(), "failed set ZMQ_CURVE_SECRETKEY on ", location);
}

auto SocketPrivate::send(Message&& message, int flags, const Location& location, bool silent) noexcept -> bool
{
    // "silent" only keeps the failure out of the log: callers that requeue refused messages need the result.
    if (silent) { return send_from_message(std::move(message), socket_, flags); }

    return send_from_message(std::cerr, std::move(message), socket_, flags, location);
}

auto SocketPrivate::Send(Message&& message, const Location& location, bool silent) noexcept -> bool
{
    return send(std::move(message), ZMQ_DONTWAIT, location, silent);
}

auto SocketPrivate::SendDeferred(Message&& message, const Location& location, bool silent) noexcept -> bool
{
    return send(std::move(message), 0, location, silent);
}

auto SocketPrivate::SendExternal(Message&& message, const Location& location, bool silent) noexcept -> bool
{
    return send(std::move(message), ZMQ_DONTWAIT, location, silent);
}

auto SocketPrivate::WaitForSend(const Location& location) noexcept -> bool
{
    auto item = ::zmq_pollitem_t{socket_, 0, ZMQ_POLLOUT, 0};
    const auto rc = ::zmq_poll(&item, 1, wait_for_send_ms_);

    if (rc < 0) { return fail("failed execute zmq_poll on ", location); }

    return 0 < rc;
}
} // namespace kessal::network::zeromq

namespace kessal::factory
{
auto ZMQSocket(void* context, network::zeromq::socket::Type type) noexcept(false) -> network::zeromq::Socket
{
    return network::zeromq::Socket{std::make_unique<network::zeromq::SocketPrivate>(context, type)};
}
} // namespace kessal::factory
