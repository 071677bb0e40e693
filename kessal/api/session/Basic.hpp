#pragma once

#include <functional>

#include "kessal/util/alloc/Strategy.hpp"

namespace kessal
{
class Timer;
} // namespace kessal

namespace kessal::api
{
class Options;
} // namespace kessal::api

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::api::session
{
/// What actors and event loops need of the session or context that owns them: its instance number, options,
/// ZeroMQ context, thread pool and timers. The library context and its sessions implement it; tests hand
/// actors a small implementation of their own. Any thread.
class Basic
{
public:
    using Job = std::function<void(util::alloc::Strategy)>;

    /// -1 for the library context, the session's number otherwise.
    [[nodiscard]] virtual auto Instance() const noexcept -> int = 0;
    [[nodiscard]] virtual auto Options() const noexcept -> const api::Options& = 0;
    /// Runs the job on the thread pool; false when it could not be queued.
    virtual auto RunJob(Job&& job) const noexcept -> bool = 0;
    /// A timer of the pool, or a null timer while there is none.
    [[nodiscard]] virtual auto GetTimer() const noexcept -> Timer = 0;
    [[nodiscard]] virtual auto ZeroMQ() const noexcept
        -> const kessal::network::zeromq::internal::Context& = 0;
    /// True once the owner has begun to shut down: an actor that starts after that stops at once.
    [[nodiscard]] virtual auto ShuttingDown() const noexcept -> bool { return false; }

    Basic() = default;
    Basic(const Basic&) = delete;
    Basic(Basic&&) = delete;
    auto operator=(const Basic&) -> Basic& = delete;
    auto operator=(Basic&&) -> Basic& = delete;

    virtual ~Basic() = default;
};
} // namespace kessal::api::session
