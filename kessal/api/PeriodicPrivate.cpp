#include "kessal/api/PeriodicPrivate.hpp"

#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <source_location>

#include "kessal/core/AsioError.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
struct PeriodicPrivate::Data
{
    struct Job
    {
        boost::asio::steady_timer timer_;
        PeriodicTask task_;
        std::int64_t interval_; // microseconds
    };

    boost::asio::io_context& asio_;
    std::mutex lock_{};
    std::map<TaskID, Job> jobs_{};

    static auto wait(const std::shared_ptr<Data>& self, TaskID id, Job& job) -> void
    {
        job.timer_.async_wait([weak = std::weak_ptr<Data>{self}, id](const boost::system::error_code& ec) {
            if (ec) {
                if (unexpected_asio_error(ec)) {
                    util::LogError()(std::source_location::current())("received asio error (")(ec.value())(
                        ") :")(ec.message())
                        .Flush();
                }

                return;
            }

            if (auto me = weak.lock(); me) { run(me, id); }
        });
    }

    static auto run(const std::shared_ptr<Data>& self, TaskID id) -> void;

    explicit Data(boost::asio::io_context& asio) noexcept
        : asio_(asio)
    {}
};

namespace
{
// The table a job of this thread is running from, so that a job cannot wait on its own table's lock.
thread_local const PeriodicPrivate::Data* running_from_{nullptr};

auto next_id() noexcept -> TaskID
{
    static auto counter = std::atomic<std::int32_t>{-1};

    return ++counter;
}

auto reentered(const PeriodicPrivate::Data* data) noexcept -> bool
{
    if (running_from_ != data) { return false; }

    util::LogError()(std::source_location::current())(
        "a periodic job may not change the jobs of its own table")
        .Flush();

    return true;
}
} // namespace

auto PeriodicPrivate::Data::run(const std::shared_ptr<Data>& self, TaskID id) -> void
{
    auto lock = std::lock_guard{self->lock_};
    auto found = self->jobs_.find(id);

    if (self->jobs_.end() == found) { return; }

    auto& job = found->second;
    running_from_ = self.get();

    try {
        job.task_();
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    } catch (...) {
        running_from_ = nullptr;
        throw;
    }

    running_from_ = nullptr;
    job.timer_.expires_after(std::chrono::microseconds{job.interval_});
    wait(self, id, job);
}

PeriodicPrivate::PeriodicPrivate(boost::asio::io_context& asio)
    : data_(std::make_shared<Data>(asio))
{}

auto PeriodicPrivate::Cancel(TaskID task) const -> bool
{
    if (reentered(data_.get())) { return false; }

    auto lock = std::lock_guard{data_->lock_};

    // Destroying the timer cancels its pending wait.
    return 0u < data_->jobs_.erase(task);
}

auto PeriodicPrivate::Reschedule(TaskID task, std::chrono::seconds interval) const -> bool
{
    if (reentered(data_.get())) { return false; }

    auto lock = std::lock_guard{data_->lock_};
    auto found = data_->jobs_.find(task);

    if (data_->jobs_.end() == found) { return false; }

    auto& job = found->second;
    job.timer_.cancel();
    job.interval_ = std::chrono::microseconds{interval}.count();
    job.timer_.expires_after(interval);
    Data::wait(data_, task, job);

    return true;
}

auto PeriodicPrivate::Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID
{
    return Schedule(interval, task, std::chrono::seconds{0});
}

auto PeriodicPrivate::Schedule(std::chrono::seconds interval, const PeriodicTask& task,
                               std::chrono::seconds last) const -> TaskID
{
    if (reentered(data_.get())) { return -1; }

    auto lock = std::lock_guard{data_->lock_};
    const auto id = next_id();
    auto [entry, added] =
        data_->jobs_.try_emplace(id, Data::Job{boost::asio::steady_timer{data_->asio_}, task,
                                               std::chrono::microseconds{interval}.count()});

    if (false == added) { util::broken_invariant("each task id is new"); }

    const auto delay = (last <= interval) ? (interval - last) : interval;
    entry->second.timer_.expires_after(delay);
    Data::wait(data_, id, entry->second);

    return id;
}

auto PeriodicPrivate::Shutdown() noexcept -> void
{
    auto lock = std::lock_guard{data_->lock_};
    data_->jobs_.clear();
}

PeriodicPrivate::~PeriodicPrivate()
{
    Shutdown();
}
} // namespace kessal::api
