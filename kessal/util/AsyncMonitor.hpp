#pragma once

#include <condition_variable>
#include <mutex>

namespace kessal::util
{
/// Lets an owner wait until a service it handed the monitor to has finished shutting down. The service calls
/// Start when it begins to run and Stop once it is done. Any thread.
class AsyncMonitor
{
public:
    auto Start() noexcept -> void;
    /// Wakes a waiter.
    auto Stop() noexcept -> void;
    /// Returns at once unless the service runs; otherwise blocks until it calls Stop.
    auto Wait() noexcept -> void;

    AsyncMonitor() noexcept = default;
    AsyncMonitor(const AsyncMonitor&) = delete;
    AsyncMonitor(AsyncMonitor&&) = delete;
    auto operator=(const AsyncMonitor&) -> AsyncMonitor& = delete;
    auto operator=(AsyncMonitor&&) -> AsyncMonitor& = delete;
    ~AsyncMonitor() = default;

private:
    std::mutex lock_{};
    bool running_{false};
    std::condition_variable cv_{};
};
} // namespace kessal::util
