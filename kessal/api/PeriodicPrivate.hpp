#pragma once

#include <boost/asio/io_context.hpp>

#include <memory>

#include "kessal/api/Periodic.hpp"

namespace kessal::api
{
/// The job table of one library context, on the timers of the network services' asio pool. Jobs run on the
/// pool's threads, one at a time, under the table's lock.
class PeriodicPrivate final : public Periodic
{
public:
    struct Data;

    auto Cancel(TaskID task) const -> bool final;
    auto Reschedule(TaskID task, std::chrono::seconds interval) const -> bool final;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID final;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task, std::chrono::seconds last) const
        -> TaskID final;
    /// Removes every job; none runs afterwards.
    auto Shutdown() noexcept -> void;

    explicit PeriodicPrivate(boost::asio::io_context& asio);
    PeriodicPrivate(const PeriodicPrivate&) = delete;
    PeriodicPrivate(PeriodicPrivate&&) = delete;
    auto operator=(const PeriodicPrivate&) -> PeriodicPrivate& = delete;
    auto operator=(PeriodicPrivate&&) -> PeriodicPrivate& = delete;

    ~PeriodicPrivate() final;

private:
    // Shared with the timers' callbacks, which may outlive the table and then find nothing to run.
    std::shared_ptr<Data> data_;
};
} // namespace kessal::api
