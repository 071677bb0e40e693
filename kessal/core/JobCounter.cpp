#include "kessal/core/JobCounter.hpp"

#include <atomic>
#include <cstdint>
#include <map>
#include <source_location>

#include "kessal/core/Thread.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Mutex.hpp"

namespace kessal
{
struct JobCounter::Imp
{
    util::Mutex lock_{};
    std::int32_t counter_ KESSAL_GUARDED_BY(lock_){0};
    std::map<std::int32_t, std::atomic<int>> map_ KESSAL_GUARDED_BY(lock_){};
};

struct Outstanding::Imp
{
    const int limit_;
    JobCounter::Imp* parent_;
    const std::int32_t id_;
    mutable util::Mutex lock_{};
    bool finished_ KESSAL_GUARDED_BY(lock_){true};
    std::atomic<bool> full_{false};
    util::ConditionVariable finished_cv_{};
    // Nothing here waits for room below the limit yet; the flag and this variable are kept for who will.
    util::ConditionVariable full_cv_{};
    std::atomic<int>* count_;

    auto change(int delta) noexcept -> void
    {
        // Notified under the lock: a waiting destructor may free this object as soon as the lock is free.
        auto lock = util::Lock{lock_};
        const auto n = count_->fetch_add(delta) + delta;
        finished_ = (0 == n);
        full_.store(n >= limit_);
        finished_cv_.notify_all();
        full_cv_.notify_all();
    }

    Imp(int limit, JobCounter::Imp* parent, std::int32_t id, std::atomic<int>* count) noexcept
        : limit_(limit)
        , parent_(parent)
        , id_(id)
        , count_(count)
    {}

    ~Imp()
    {
        {
            auto lock = util::Lock{lock_};

            while (0 != count_->load()) {
                finished_cv_.wait(lock);
            }
        }

        auto lock = util::Lock{parent_->lock_};
        parent_->map_.erase(id_);
    }
};

Outstanding::Outstanding(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{}

Outstanding::Outstanding(Outstanding&& rhs) noexcept = default;

auto Outstanding::count() const noexcept -> int
{
    return imp_ ? imp_->count_->load() : 0;
}

auto Outstanding::is_finished() const noexcept -> bool
{
    if (!imp_) { return true; }

    auto lock = util::Lock{imp_->lock_};

    return imp_->finished_;
}

auto Outstanding::is_full() const noexcept -> bool
{
    return imp_ && imp_->full_.load();
}

auto Outstanding::limit() const noexcept -> int
{
    return imp_ ? imp_->limit_ : 0;
}

auto Outstanding::operator++() noexcept -> Outstanding&
{
    if (imp_) { imp_->change(1); }

    return *this;
}

auto Outstanding::operator--() noexcept -> Outstanding&
{
    if (imp_) { imp_->change(-1); }

    return *this;
}

Outstanding::~Outstanding() = default;

JobCounter::JobCounter() noexcept(false)
    : imp_(std::make_unique<Imp>())
{}

auto JobCounter::Allocate(int limit) noexcept(false) -> Outstanding
{
    const auto [id, count] = [&] {
        auto lock = util::Lock{imp_->lock_};
        const auto id = ++imp_->counter_;
        auto [i, added] = imp_->map_.try_emplace(id, 0);

        if (false == added) { util::broken_invariant("a new job identifier is not in use"); }

        return std::make_pair(id, &i->second);
    }();
    const auto max = static_cast<int>(MaxJobs());
    const auto effective = ((0 < limit) && (limit < max)) ? limit : max;

    return Outstanding{std::make_unique<Outstanding::Imp>(effective, imp_.get(), id, count)};
}

JobCounter::~JobCounter() = default;
} // namespace kessal
