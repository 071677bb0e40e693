#pragma once

#include <condition_variable>
#include <mutex>
#include <string_view>

#include "kessal/util/Logger.hpp"
#include "kessal/util/actor/Queues.hpp"

namespace kessal::util::actor
{
/// What a background run of an actor has to do. Derived records add their own work and a Run(actor, strategy)
/// operation that does it on a pool thread.
class Background
{
public:
    bool init_{false};
    bool state_machine_{false};

    [[nodiscard]] virtual auto HasWork() const noexcept -> bool { return init_ || state_machine_; }
    /// One line per pending item, " * " and its name: init, then the state machine. Derived records add
    /// their own lines after calling this one.
    virtual auto status(const Logger& log) const noexcept -> void;
    /// The name, " background task running to process the following messages:", the status lines, then
    /// the flush.
    auto print_status(const Logger& log, std::string_view name) const noexcept -> void;
    /// " * " and the name when the flag is set.
    static auto status(const Logger& log, std::string_view name, bool flag) noexcept -> void;
    /// " * ", the name, " x" and the count when the list holds something.
    static auto status(const Logger& log, std::string_view name, const MessageQueue& list) noexcept -> void;

    Background() = default;
    Background(const Background&) = delete;
    Background(Background&&) = delete;
    auto operator=(const Background&) -> Background& = delete;
    auto operator=(Background&&) -> Background& = delete;

    virtual ~Background() = default;
};
/// Allows one background run at a time and lets shutdown wait for it.
class TaskManager
{
public:
    /// True when no run was going and this call started one.
    auto StartIfNotRunning() noexcept -> bool
    {
        auto lock = std::lock_guard{lock_};

        if (running_) { return false; }

        running_ = true;

        return true;
    }
    auto TaskFinished() noexcept -> void
    {
        // Notified under the lock: the destructor waits here, and may free the lock as soon as it can take
        // it.
        auto lock = std::lock_guard{lock_};
        running_ = false;
        cv_.notify_all();
    }
    auto Wait() noexcept -> void
    {
        auto lock = std::unique_lock{lock_};
        cv_.wait(lock, [this] { return false == running_; });
    }

    TaskManager() = default;
    TaskManager(const TaskManager&) = delete;
    TaskManager(TaskManager&&) = delete;
    auto operator=(const TaskManager&) -> TaskManager& = delete;
    auto operator=(TaskManager&&) -> TaskManager& = delete;

    ~TaskManager() { Wait(); }

private:
    std::mutex lock_;
    std::condition_variable cv_;
    bool running_{false};
};
} // namespace kessal::util::actor
