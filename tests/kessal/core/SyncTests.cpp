#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "kessal/core/Flag.hpp"
#include "kessal/core/Gatekeeper.hpp"
#include "kessal/core/JobCounter.hpp"
#include "kessal/core/Thread.hpp"

namespace
{
using namespace std::chrono_literals;

TEST(Flag, OnAndOffReportAChangeSetAndToggleThePreviousValue)
{
    auto flag = kessal::Flag::Factory(false);
    EXPECT_FALSE(flag->Off());
    EXPECT_TRUE(flag->On());
    EXPECT_FALSE(flag->On());
    EXPECT_TRUE(*flag);
    EXPECT_TRUE(flag->Off());
    EXPECT_FALSE(flag->Toggle());
    EXPECT_TRUE(*flag);
    EXPECT_TRUE(flag->Set(false));
    EXPECT_FALSE(flag->Set(true));

    const auto copy = flag->clone();
    flag->Off();
    EXPECT_TRUE(*copy);
}

TEST(Gatekeeper, ShutdownWaitsForEveryAdmittedTicket)
{
    auto gate = kessal::Gatekeeper{};
    auto tickets = std::vector<std::optional<kessal::Ticket>>{};

    for (auto i = 0; i < 3; ++i) {
        tickets.emplace_back(gate.get());
        EXPECT_FALSE(*tickets.back()); // admitted
    }

    auto first = std::async(std::launch::async, [&] { gate.shutdown(); });
    auto second = std::async(std::launch::async, [&] { gate.shutdown(); });

    // Closing: new tickets are refused while the admitted ones are still out.
    while (false == static_cast<bool>(gate.get())) {
        std::this_thread::yield();
    }

    tickets[0].reset();
    tickets[1].reset();
    EXPECT_EQ(std::future_status::timeout, first.wait_for(50ms));
    EXPECT_EQ(std::future_status::timeout, second.wait_for(0ms));

    tickets[2].reset();
    first.get();
    second.get();

    const auto late = gate.get();
    EXPECT_TRUE(late); // refused
    gate.shutdown();   // again: returns at once
}

TEST(Gatekeeper, AMovedTicketIsEmpty)
{
    auto gate = kessal::Gatekeeper{};
    auto ticket = gate.get();
    const auto moved = std::move(ticket);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(ticket); // NOLINT(bugprone-use-after-move): an empty ticket reads as refused
}

TEST(JobCounter, LimitsFollowTheJobLimit)
{
    const auto previous = kessal::SetJobCap(8u);
    const auto limit = static_cast<int>(kessal::MaxJobs());
    auto counter = kessal::JobCounter{};

    for (const auto requested : {0, -3, limit, limit + 5}) {
        SCOPED_TRACE(requested);
        EXPECT_EQ(limit, counter.Allocate(requested).limit());
    }

    if (limit > 2) { EXPECT_EQ(2, counter.Allocate(2).limit()); }

    kessal::SetJobCap(previous);
}

TEST(JobCounter, CountsJobsAndWaitsForThemAtDestruction)
{
    auto counter = kessal::JobCounter{};
    auto finished = std::atomic<bool>{false};
    {
        auto jobs = std::optional<kessal::Outstanding>{counter.Allocate(1)};
        EXPECT_TRUE(jobs->is_finished());
        ++*jobs;
        ++*jobs;
        EXPECT_EQ(2, jobs->count());
        EXPECT_TRUE(jobs->is_full());
        --*jobs;
        EXPECT_FALSE(jobs->is_finished());

        auto worker = std::thread{[&] {
            std::this_thread::sleep_for(20ms);
            finished = true;
            --*jobs;
        }};
        jobs.reset(); // blocks until the worker's job is done
        EXPECT_TRUE(finished);
        worker.join();
    }
}

TEST(ThreadSizing, PoolsFollowTheJobLimit)
{
    using kessal::internal::max_jobs;
    EXPECT_EQ(12u, max_jobs(12u, 0u));
    EXPECT_EQ(12u, max_jobs(12u, 32u));
    EXPECT_EQ(4u, max_jobs(12u, 4u));
    EXPECT_EQ(1u, max_jobs(0u, 0u));

    const auto previous = kessal::SetJobCap(12u);
    const auto hardware = std::max(1u, std::thread::hardware_concurrency());
    const auto jobs = std::min(12u, hardware);
    EXPECT_EQ(jobs, kessal::MaxJobs());
    EXPECT_EQ(std::max(1u, jobs / 8u), kessal::actor_thread_allocation());
    EXPECT_EQ(std::max(1u, jobs / 16u), kessal::libzmq_thread_allocation());
    EXPECT_EQ(std::max(1u, 3u * jobs / 4u), kessal::thread_pool_size());

    // The cap is read afresh on every call.
    kessal::SetJobCap(1u);
    EXPECT_EQ(1u, kessal::MaxJobs());
    EXPECT_EQ(1u, kessal::actor_thread_allocation());
    EXPECT_EQ(1u, kessal::libzmq_thread_allocation());
    EXPECT_EQ(1u, kessal::thread_pool_size());
    EXPECT_EQ(1u, kessal::ParallelJobs());
    EXPECT_EQ(1u, kessal::SetJobCap(previous));
}
} // namespace
