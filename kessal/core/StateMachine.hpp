#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace kessal::internal
{
/// Runs one callback on a worker thread of its own, on demand: a trigger starts a run unless one is active,
/// and a run calls the callback again for as long as it returns true. Other threads may wait for the current
/// run or for the final stop. Any thread; the callback may trigger its own machine.
class StateMachine
{
public:
    using Callback = std::function<bool()>;

    /// Starts a run unless one is active. False once a stop has been requested, or when no thread could be
    /// started (the machine stays idle, so a later trigger may try again).
    auto Trigger() noexcept -> bool;
    /// Ready when the current run ends; already ready when no run is active.
    [[nodiscard]] auto Wait() const noexcept -> std::shared_future<void>;
    /// Requests the stop; ready once the machine has stopped (after the active run's current call).
    auto Stop() noexcept -> std::shared_future<void>;

    /// `callback` must not be empty.
    explicit StateMachine(Callback callback) noexcept(false);
    StateMachine(const StateMachine&) = delete;
    StateMachine(StateMachine&&) = delete;
    auto operator=(const StateMachine&) -> StateMachine& = delete;
    auto operator=(StateMachine&&) -> StateMachine& = delete;

    /// Stops and joins the worker: a running callback finishes its current call first.
    virtual ~StateMachine();

protected:
    using Lock = std::unique_lock<std::mutex>;

    /// Derived classes take it before they call trigger().
    mutable std::mutex lock_;

    /// Trigger() with the lock already held.
    auto trigger(const Lock& lock) noexcept -> bool;

private:
    const Callback callback_;
    std::atomic<bool> stopped_;
    std::atomic<bool> stopping_;
    std::atomic<bool> running_;
    std::thread worker_;
    std::promise<void> shutdown_promise_;
    std::shared_future<void> shutdown_;
    mutable std::promise<void> run_promise_;
    mutable std::shared_future<void> run_;

    auto execute() noexcept -> void;
    auto make_wait_promise(const Lock& lock, bool fulfil) const noexcept(false) -> std::shared_future<void>;
};
} // namespace kessal::internal
