#include "kessal/api/session/base/Scheduler.hpp"

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"

namespace kessal::api::session::base
{
Scheduler::Scheduler(const api::Context& parent, const std::atomic<bool>& running) noexcept
    : parent_(parent)
    , running_(running)
{}

auto Scheduler::Cancel(TaskID task) const -> bool
{
    return parent_.Internal().Cancel(task);
}

auto Scheduler::Reschedule(TaskID task, std::chrono::seconds interval) const -> bool
{
    return parent_.Internal().Reschedule(task, interval);
}

auto Scheduler::Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID
{
    return parent_.Internal().Schedule(interval, task);
}

auto Scheduler::Schedule(std::chrono::seconds interval, const PeriodicTask& task,
                         std::chrono::seconds last) const -> TaskID
{
    return parent_.Internal().Schedule(interval, task, last);
}

Scheduler::~Scheduler() = default;
} // namespace kessal::api::session::base
