#include "kessal/util/actor/Queues.hpp"

#include <utility>

#include "kessal/core/Hex.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::util
{
namespace
{
auto hex(std::string_view bytes) noexcept(false) -> std::string
{
    return to_hex(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
}

auto send_guarded(const Logger& log, std::string_view name, actor::GuardedMessageQueue& queue,
                  network::zeromq::Socket& socket, bool external,
                  const std::source_location& location) noexcept -> std::size_t
{
    auto local = actor::MessageQueue{};
    {
        auto handle = queue.lock();
        util::require(local.get_allocator() == handle->get_allocator());
        local.swap(*handle);
    }

    const auto refused = actor::transmit(log, name, local, socket, external, location);

    if (false == local.empty()) {
        log(location)(name)(": returning ")(local.size())(" unsent message(s) to queue").Flush();
        add_to_guarded_list(local, queue, false);
    }

    return refused;
}
} // namespace

auto add_to_guarded_list(actor::MessageQueue& source, actor::GuardedMessageQueue& target,
                         bool append) noexcept -> void
{
    if (source.empty()) { return; }

    auto handle = target.lock();
    util::require(source.get_allocator() == handle->get_allocator());
    handle->splice(append ? handle->end() : handle->begin(), source);
}
} // namespace kessal::util

namespace kessal::util::actor
{
auto add(const Logger& log, std::string_view name, MessageQueue& source, GuardedMessageQueue& target,
         bool append, const std::source_location& location) noexcept -> void
{
    if (source.empty()) { return; }

    log(location)(name)(": adding ")(source.size())(" messages to output queue").Flush();
    add_to_guarded_list(source, target, append);
}

auto add(const Logger& log, std::string_view name, std::span<MessageQueue> source,
         std::span<GuardedMessageQueue> target, bool append, const std::source_location& location) noexcept
    -> void
{
    util::require(source.size() == target.size());

    for (auto i = std::size_t{0}; i < source.size(); ++i) {
        add(log, name, source[i], target[i], append, location);
    }
}

auto transmit(const Logger& log, std::string_view name, MessageQueue& queue, network::zeromq::Socket& socket,
              bool external, const std::source_location& location) noexcept -> std::size_t
{
    namespace socket_ns = network::zeromq::socket;

    if (false == socket.CanTransmit()) {
        broken_invariant_stream(location)(socket_ns::print(socket.Type()))(" socket ")(socket.ID())(
            " is not capable of transmitting messages")
            .Abort();
    }

    const auto count = queue.size();

    if (0u == count) { return 0u; }

    log(location)(name)(": sending ")(count)(" messages").Flush();
    auto refused = std::size_t{0};

    for (auto i = queue.begin(); i != queue.end();) {
        try {
            log(location)(name)(": sending message to ")(hex(get_sender(i->Envelope()))).Flush();
        } catch (...) {}

        auto& internal = socket.Internal();
        const auto sent = external ? internal.SendExternal(std::move(*i), location, true)
                                   : internal.SendDeferred(std::move(*i), location, true);

        if (sent) {
            i = queue.erase(i);
        } else {
            ++refused;
            LogError()(location)("failed to send message on ")(external ? "external" : "internal")(" ")(
                socket_ns::print(socket.Type()))(" socket ")(socket.ID())
                .Flush();
            ++i;
        }
    }

    util::require(refused <= count);
    log(location)(name)(": sent ")(count - refused)(" messages").Flush();

    return refused;
}

auto send_internal(const Logger& log, std::string_view name, MessageQueue& queue,
                   network::zeromq::Socket& socket, const std::source_location& location) noexcept
    -> std::size_t
{
    return transmit(log, name, queue, socket, false, location);
}

auto send_internal(const Logger& log, std::string_view name, GuardedMessageQueue& queue,
                   network::zeromq::Socket& socket, const std::source_location& location) noexcept
    -> std::size_t
{
    return send_guarded(log, name, queue, socket, false, location);
}

auto send_external(const Logger& log, std::string_view name, GuardedMessageQueue& queue,
                   network::zeromq::Socket& socket, const std::source_location& location) noexcept
    -> std::size_t
{
    return send_guarded(log, name, queue, socket, true, location);
}

auto get_sender(const network::zeromq::Envelope& envelope) noexcept -> std::string
{
    try {
        const auto frames = envelope.get();

        if (frames.empty()) { return "(no sender)"; }

        return std::string{frames.front().Bytes()};
    } catch (...) {
        return {};
    }
}

auto set_timer(TimerRequest& request, std::chrono::microseconds delay) noexcept -> void
{
    *request.lock() = std::optional<std::chrono::microseconds>{delay};
}

auto cancel_timer(TimerRequest& request) noexcept -> void
{
    *request.lock() = std::optional<std::chrono::microseconds>{};
}

auto check_for_work(std::atomic<bool>& flag, bool& out) noexcept -> void
{
    if (flag.exchange(false)) { out = true; }
}
} // namespace kessal::util::actor
