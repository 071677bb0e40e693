#pragma once

#include <memory>
#include <string>

namespace kessal::api::session
{
class Basic;
} // namespace kessal::api::session

namespace kessal::util::log
{
/// The process-wide endpoint every thread's push logger sends its lines to.
[[nodiscard]] auto LogEndpoint() noexcept(false) -> std::string;

/// Installs the push-logger factory of the ZeroMQ log registry: once a context registers, each thread's lines
/// travel as messages of work type 65535 to the log event loop. Idempotent.
auto InstallLogRoad() noexcept -> void;

/// The one reader of the log endpoint: prints every line that arrives, whole and in each thread's order, with
/// the console sink. A message that is not a well-formed log line is dropped with an error line printed
/// straight to the console, and the loop carries on. Runs as an event loop of the owner.
class EventLoop
{
public:
    /// Binds the log endpoint; lines sent before wait in their senders' queues.
    explicit EventLoop(const api::session::Basic& api) noexcept;
    EventLoop(const EventLoop&) = delete;
    EventLoop(EventLoop&&) = delete;
    auto operator=(const EventLoop&) -> EventLoop& = delete;
    auto operator=(EventLoop&&) -> EventLoop& = delete;

    /// Stops reading and waits until the loop has stopped; lines still queued are not printed.
    ~EventLoop();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::util::log
