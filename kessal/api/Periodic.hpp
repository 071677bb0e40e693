#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace kessal::api
{
/// A job run again and again at a fixed interval.
using PeriodicTask = std::function<void()>;
/// A scheduled job's number: unique in the process, never reused.
using TaskID = std::int64_t;

/// Jobs that repeat. A job's next run is counted from the end of its previous run; jobs of one table never
/// run at the same time, and a job must not change the table it runs from.
class Periodic
{
public:
    /// True when the job existed and has been removed.
    virtual auto Cancel(TaskID task) const -> bool = 0;
    /// True when the job existed and now runs every `interval`, the first time one interval from now.
    virtual auto Reschedule(TaskID task, std::chrono::seconds interval) const -> bool = 0;
    /// Runs `task` every `interval`, the first time one interval from now.
    virtual auto Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID = 0;
    /// The same for a job that last ran `last` ago: its first run is due when the interval since then has
    /// passed (at once when `last` equals the interval), or after a whole interval when `last` is longer.
    virtual auto Schedule(std::chrono::seconds interval, const PeriodicTask& task,
                          std::chrono::seconds last) const -> TaskID = 0;

    Periodic(const Periodic&) = delete;
    Periodic(Periodic&&) = delete;
    auto operator=(const Periodic&) -> Periodic& = delete;
    auto operator=(Periodic&&) -> Periodic& = delete;

    virtual ~Periodic() = default;

protected:
    Periodic() = default;
};
} // namespace kessal::api
