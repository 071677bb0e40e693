#include "kessal/util/eventloop/Queues.hpp"

#include <utility>

#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::util::eventloop
{
auto add(Endpoints& source, Endpoints& target, bool append) noexcept -> void
{
    util::require(source.get_allocator() == target.get_allocator());
    target.splice(append ? target.end() : target.begin(), source);
}

auto add(Endpoints& source, GuardedEndpoints& target, bool append) noexcept -> void
{
    if (source.empty()) { return; }

    add(source, *target.lock(), append);
}

auto add(const Logger& log, std::string_view name, MessageQueues& source, MessageQueues& target, bool append,
         const std::source_location& location) noexcept -> void
{
    util::require(source.get_allocator() == target.get_allocator());

    try {
        for (auto& [index, messages] : source) {
            log(location)(name)(": adding ")(messages.size())(" messages to output queue for socket index ")(
                index)
                .Flush();
            auto& queue = target.try_emplace(index).first->second;
            util::require(queue.get_allocator() == messages.get_allocator());
            queue.splice(append ? queue.end() : queue.begin(), messages);
        }

        source.clear();
    } catch (const std::exception& e) {
        LogError()(location)(name)(": ")(e.what()).Flush();
    }
}

auto add(const Logger& log, std::string_view name, MessageQueues& source, GuardedMessageQueues& target,
         bool append, const std::source_location& location) noexcept -> void
{
    if (source.empty()) { return; }

    add(log, name, source, *target.lock(), append, location);
}

auto get_all(GuardedEndpoints& endpoints) noexcept -> Endpoints
{
    auto handle = endpoints.lock();
    auto out = Endpoints{handle->get_allocator()};
    out.swap(*handle);

    return out;
}

auto send(const Logger& log, std::string_view name, MessageQueues& queues,
          std::span<network::zeromq::Socket> sockets, const ExternalSockets& external,
          const std::source_location& location) noexcept -> std::size_t
{
    auto unsent = std::size_t{0};

    for (auto i = queues.begin(); i != queues.end();) {
        auto& [index, messages] = *i;

        if (index < sockets.size()) {
            auto& socket = sockets[index];
            unsent += actor::transmit(log, name, messages, socket, external.contains(socket.ID()), location);
        } else {
            LogError()(location)("socket index ")(index)(" out of range").Flush();
            unsent += messages.size();
        }

        if (messages.empty()) {
            i = queues.erase(i);
        } else {
            ++i;
        }
    }

    return unsent;
}

auto send(const Logger& log, std::string_view name, GuardedMessageQueues& queues,
          std::span<network::zeromq::Socket> sockets, const ExternalSockets& external,
          const std::source_location& location) noexcept -> bool
{
    auto local = [&] {
        auto handle = queues.lock();
        auto out = MessageQueues{handle->get_allocator()};
        out.swap(*handle);

        return out;
    }();
    const auto unsent = send(log, name, local, sockets, external, location);

    if (0u == unsent) { return true; }

    log(location)(name)(": returning ")(unsent)(" unsent message(s) to queue").Flush();
    add(log, name, local, queues, false, location);

    return false;
}
} // namespace kessal::util::eventloop
