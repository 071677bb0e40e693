#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <list>
#include <memory_resource>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/Guarded.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
class Envelope;
class Socket;
} // namespace kessal::network::zeromq

namespace kessal::util::actor
{
/// Outgoing messages in sending order.
using MessageQueue = std::pmr::list<network::zeromq::Message>;
/// A queue filled by a background run and drained on the actor's own thread.
using GuardedMessageQueue = Guarded<MessageQueue>;
/// Empty until a run asks for something; an empty optional asks to cancel the timer, a value to arm it.
using TimerRequest = Guarded<std::variant<std::monostate, std::optional<std::chrono::microseconds>>>;

/// Moves every message of `source` to the end (`append`) or the front of `target`, keeping their order, and
/// logs the count. An empty source changes nothing and logs nothing.
auto add(const Logger& log, std::string_view name, MessageQueue& source, GuardedMessageQueue& target,
         bool append, const std::source_location& location = std::source_location::current()) noexcept
    -> void;
/// The same for each pair; the spans must have the same length.
auto add(const Logger& log, std::string_view name, std::span<MessageQueue> source,
         std::span<GuardedMessageQueue> target, bool append,
         const std::source_location& location = std::source_location::current()) noexcept -> void;
/// Sends the queue front to back. A message the socket refuses stays in the queue, in its place, with an
/// error line. Returns the number refused. A socket that cannot send is a broken invariant.
auto transmit(const Logger& log, std::string_view name, MessageQueue& queue, network::zeromq::Socket& socket,
              bool external, const std::source_location& location = std::source_location::current()) noexcept
    -> std::size_t;
auto send_internal(const Logger& log, std::string_view name, MessageQueue& queue,
                   network::zeromq::Socket& socket,
                   const std::source_location& location = std::source_location::current()) noexcept
    -> std::size_t;
/// Takes the whole queue out, sends it, and puts what was refused back in front of anything queued meanwhile.
auto send_internal(const Logger& log, std::string_view name, GuardedMessageQueue& queue,
                   network::zeromq::Socket& socket,
                   const std::source_location& location = std::source_location::current()) noexcept
    -> std::size_t;
auto send_external(const Logger& log, std::string_view name, GuardedMessageQueue& queue,
                   network::zeromq::Socket& socket,
                   const std::source_location& location = std::source_location::current()) noexcept
    -> std::size_t;
/// The bytes of the envelope's first frame, or "(no sender)".
[[nodiscard]] auto get_sender(const network::zeromq::Envelope& envelope) noexcept -> std::string;
auto set_timer(TimerRequest& request, std::chrono::microseconds delay) noexcept -> void;
auto cancel_timer(TimerRequest& request) noexcept -> void;
/// Sets `out` when `flag` was set, clearing `flag` in the same step; a set `out` stays set.
auto check_for_work(std::atomic<bool>& flag, bool& out) noexcept -> void;
} // namespace kessal::util::actor

namespace kessal::util
{
/// Moves every message of `source` to the end or the front of `target` under its lock, keeping their order.
/// Both lists must use equal memory resources.
auto add_to_guarded_list(actor::MessageQueue& source, actor::GuardedMessageQueue& target,
                         bool append) noexcept -> void;
} // namespace kessal::util
