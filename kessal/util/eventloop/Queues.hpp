#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory_resource>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/util/Guarded.hpp"
#include "kessal/util/actor/Queues.hpp"
#include "kessal/util/eventloop/Types.hpp"

namespace kessal::util::eventloop
{
using Endpoints = std::pmr::list<std::pmr::string>;
using GuardedEndpoints = Guarded<Endpoints>;
/// Outgoing messages per socket index, sent in ascending index.
using MessageQueues = std::pmr::map<SocketIndex, actor::MessageQueue>;
using GuardedMessageQueues = Guarded<MessageQueues>;
using ExternalSockets = std::unordered_set<network::zeromq::socket::ID>;

/// Moves every entry of `source` to the end or the front of `target`; equal memory resources only.
auto add(Endpoints& source, Endpoints& target, bool append) noexcept -> void;
auto add(Endpoints& source, GuardedEndpoints& target, bool append) noexcept -> void;
/// Moves each index's messages to the end or the front of the same index in `target`.
auto add(const Logger& log, std::string_view name, MessageQueues& source, MessageQueues& target, bool append,
         const std::source_location& location = std::source_location::current()) noexcept -> void;
auto add(const Logger& log, std::string_view name, MessageQueues& source, GuardedMessageQueues& target,
         bool append, const std::source_location& location = std::source_location::current()) noexcept
    -> void;
/// Takes the whole list out; the guarded list is left empty.
[[nodiscard]] auto get_all(GuardedEndpoints& endpoints) noexcept -> Endpoints;
/// Sends each index's queue through the socket at that position. Entries that are sent completely are
/// removed; an index past the sockets keeps its entry with an error line. Returns the number not sent.
auto send(const Logger& log, std::string_view name, MessageQueues& queues,
          std::span<network::zeromq::Socket> sockets, const ExternalSockets& external,
          const std::source_location& location = std::source_location::current()) noexcept -> std::size_t;
/// Takes the whole map out, sends it and returns what was refused to the front of its queue. True when
/// everything was sent.
auto send(const Logger& log, std::string_view name, GuardedMessageQueues& queues,
          std::span<network::zeromq::Socket> sockets, const ExternalSockets& external,
          const std::source_location& location = std::source_location::current()) noexcept -> bool;
} // namespace kessal::util::eventloop
