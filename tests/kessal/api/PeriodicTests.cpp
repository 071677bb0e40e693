#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "kessal/api/PeriodicPrivate.hpp"
#include "tests/kessal/network/asio/Pool.hpp"
#include "tests/support/Eventually.hpp"

namespace
{
namespace api_periodic_tests
{
using namespace std::literals;
using Clock = std::chrono::steady_clock;

using test::Pool;

/// The times a job ran, from any thread.
class Runs
{
public:
    auto Job() -> kessal::api::PeriodicTask
    {
        return [this] {
            auto lock = std::lock_guard{lock_};
            times_.push_back(Clock::now());
        };
    }
    auto Times() -> std::vector<Clock::time_point>
    {
        auto lock = std::lock_guard{lock_};
        return times_;
    }

private:
    std::mutex lock_{};
    std::vector<Clock::time_point> times_{};
};

TEST(Periodic, FirstRunCountsFromTheLastRun)
{
    struct Case
    {
        std::chrono::seconds last_;
        std::chrono::milliseconds low_;
        std::chrono::milliseconds high_;
    };

    auto pool = Pool{2};
    auto table = kessal::api::PeriodicPrivate{pool.io_};
    const auto start = Clock::now();
    auto runs = std::vector<Runs>(3);
    const auto cases = std::vector<Case>{{2s, 0ms, 500ms}, {1s, 900ms, 1600ms}, {3s, 1900ms, 2600ms}};

    for (auto i = std::size_t{0}; i < cases.size(); ++i) {
        table.Schedule(2s, runs[i].Job(), cases[i].last_);
    }

    std::this_thread::sleep_for(2800ms);
    table.Shutdown();

    for (auto i = std::size_t{0}; i < cases.size(); ++i) {
        const auto times = runs[i].Times();
        ASSERT_FALSE(times.empty()) << i;
        const auto first = std::chrono::duration_cast<std::chrono::milliseconds>(times.front() - start);
        EXPECT_GE(first, cases[i].low_) << i;
        EXPECT_LE(first, cases[i].high_) << i;
    }

    // The one that ran at once ran again one interval later.
    const auto times = runs[0].Times();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GE(times[1] - times[0], 1900ms);
}

TEST(Periodic, CancelRescheduleAndShutdown)
{
    auto pool = Pool{2};
    auto table = kessal::api::PeriodicPrivate{pool.io_};
    auto kept = Runs{};
    auto cancelled = Runs{};
    const auto keep = table.Schedule(1s, kept.Job());
    const auto drop = table.Schedule(1s, cancelled.Job());
    EXPECT_NE(keep, drop);

    EXPECT_FALSE(table.Cancel(drop + 1000));
    EXPECT_FALSE(table.Reschedule(drop + 1000, 1s));
    EXPECT_TRUE(table.Cancel(drop));
    EXPECT_FALSE(table.Cancel(drop));
    EXPECT_FALSE(table.Reschedule(drop, 1s));

    // Moved to a longer interval: it does not run within the first one.
    EXPECT_TRUE(table.Reschedule(keep, 2s));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(kept.Times().empty());
    std::this_thread::sleep_for(1000ms);
    EXPECT_EQ(kept.Times().size(), 1u);
    EXPECT_TRUE(cancelled.Times().empty());

    table.Shutdown();
    const auto after = kept.Times().size();
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(kept.Times().size(), after);
    EXPECT_FALSE(table.Cancel(keep));
}

TEST(Periodic, ThrowingJobRunsAgain)
{
    auto pool = Pool{2};
    auto table = kessal::api::PeriodicPrivate{pool.io_};
    auto calls = std::atomic<int>{0};
    table.Schedule(1s, [&] {
        ++calls;
        throw std::runtime_error{"the job failed"};
    });
    std::this_thread::sleep_for(2600ms);
    table.Shutdown();
    EXPECT_EQ(calls.load(), 2);
}

TEST(Periodic, IdentifiersAreNeverReused)
{
    auto pool = Pool{2};
    auto first = kessal::api::PeriodicPrivate{pool.io_};
    auto second = kessal::api::PeriodicPrivate{pool.io_};
    auto ids = std::vector<kessal::api::TaskID>{};

    for (auto i = 0; i < 3; ++i) {
        ids.push_back(first.Schedule(60s, [] {}));
        ids.push_back(second.Schedule(60s, [] {}));
    }

    ASSERT_TRUE(first.Cancel(ids[0]));
    ids.push_back(first.Schedule(60s, [] {}));

    for (auto i = std::size_t{1}; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], ids[i - 1] + 1);
    }
    EXPECT_GE(ids.front(), 0);
    // A table only knows its own jobs.
    EXPECT_FALSE(second.Cancel(ids[2]));
}

TEST(Periodic, JobCannotChangeItsOwnTable)
{
    auto pool = Pool{2};
    auto table = kessal::api::PeriodicPrivate{pool.io_};
    auto result = std::atomic<kessal::api::TaskID>{0};
    auto done = std::atomic<bool>{false};
    const auto id = table.Schedule(1s, [&] {
        if (done) { return; }
        result = table.Schedule(1s, [] {});
        done = true;
    });
    ASSERT_TRUE(test::eventually([&] { return done.load(); }, 5s));
    EXPECT_EQ(result.load(), -1);
    EXPECT_TRUE(table.Cancel(id));
}
} // namespace api_periodic_tests
} // namespace
