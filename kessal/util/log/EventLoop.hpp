#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "kessal/api/EventLoop.hpp"

namespace kessal::util::log
{
/// The process-wide endpoint every thread's push logger sends its lines to.
[[nodiscard]] auto LogEndpoint() noexcept(false) -> std::string;

/// Installs the push-logger factory of the ZeroMQ log registry: once a context registers, each thread's lines
/// travel as messages of work type 65535 to the log event loop. Idempotent.
auto InstallLogRoad() noexcept -> void;

/// The one reader of the log endpoint: prints every line that arrives, whole and in each thread's order, with
/// the console sink. A message that is not a well-formed log line is dropped with an error line printed
/// straight to the console, and the loop carries on. The library context runs it as one of its event loops;
/// lines sent before it binds the endpoint wait in their senders' queues, lines still queued when it stops
/// are not printed.
class EventLoop final : public api::EventLoop
{
public:
    auto Description() const noexcept -> std::string_view final { return "zeromq log backend"; }
    auto RequestedInternalSockets() const noexcept -> std::span<const SocketType> final { return sockets_; }

    /// Binds the log endpoint.
    auto Run(const api::Context&, const eventloop::state::PreInit& state, eventloop::Socket,
             std::span<eventloop::Socket> internal, std::span<eventloop::Socket>,
             Strategy alloc) noexcept(false) -> bool final;
    /// Prints a log line; messages of another work type are not for this loop.
    auto Run(const api::Context&, const eventloop::state::ProcessMessage&, eventloop::SocketIndex,
             WorkType type, Message&& message, Strategy) noexcept(false) -> bool final;

private:
    static constexpr auto sockets_ = std::array{SocketType::Pull};
};
} // namespace kessal::util::log
