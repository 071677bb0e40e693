#pragma once

#include <atomic>
#include <chrono>

#include "kessal/api/Periodic.hpp"
#include "kessal/util/Lockable.hpp"

namespace kessal::api
{
class Context;
} // namespace kessal::api

namespace kessal::api::session::base
{
/// A session's periodic jobs: they are the library context's, so their identifiers are unique in the process.
class Scheduler : virtual public api::Periodic, public util::Lockable
{
public:
    auto Cancel(TaskID task) const -> bool override;
    auto Reschedule(TaskID task, std::chrono::seconds interval) const -> bool override;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID override;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task, std::chrono::seconds last) const
        -> TaskID override;

    Scheduler(const Scheduler&) = delete;
    Scheduler(Scheduler&&) = delete;
    auto operator=(const Scheduler&) -> Scheduler& = delete;
    auto operator=(Scheduler&&) -> Scheduler& = delete;

protected:
    const api::Context& parent_;
    /// The library's running flag: false once the library has begun to shut down.
    const std::atomic<bool>& running_;

    /// Both must outlive the object.
    Scheduler(const api::Context& parent, const std::atomic<bool>& running) noexcept;

    ~Scheduler() override;
};
} // namespace kessal::api::session::base
