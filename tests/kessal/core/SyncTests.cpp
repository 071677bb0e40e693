#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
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
namespace core_sync_tests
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

    auto all_back = std::atomic<bool>{false};
    // Each closer reports whether every admitted ticket was back when its shutdown returned.
    const auto closer = [&] {
        gate.shutdown();

        return all_back.load();
    };
    auto first = std::async(std::launch::async, closer);
    auto second = std::async(std::launch::async, closer);

    // Closing: new tickets are refused while the admitted ones are still out.
    while (false == static_cast<bool>(gate.get())) {
        std::this_thread::yield();
    }

    tickets[0].reset();
    tickets[1].reset();
    EXPECT_EQ(std::future_status::timeout, first.wait_for(50ms));
    EXPECT_EQ(std::future_status::timeout, second.wait_for(0ms));

    all_back = true;
    tickets[2].reset();
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());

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

// One cap sizes every pool: each pool takes its share of the jobs, never none, and a cap above the hardware
// changes nothing.
TEST(ThreadSizing, OneCapSizesEveryPool)
{
    using kessal::internal::max_jobs;
    EXPECT_EQ(12u, max_jobs(12u, 0u));
    EXPECT_EQ(12u, max_jobs(12u, 32u));
    EXPECT_EQ(4u, max_jobs(12u, 4u));
    EXPECT_EQ(1u, max_jobs(0u, 0u));

    const auto hardware = std::thread::hardware_concurrency();
    const auto previous = kessal::SetJobCap(0u);
    const auto uncapped = kessal::MaxJobs();
    const struct
    {
        std::uint32_t cap;
        std::uint32_t actors;
        std::uint32_t zmq;
        std::uint32_t pool;
    } rows[] = {
        {1, 1, 1, 1},   {2, 1, 1, 1},   {3, 1, 1, 2},   {4, 1, 1, 3},   {8, 1, 1, 6},
        {15, 1, 1, 11}, {16, 2, 1, 12}, {32, 4, 2, 24}, {64, 8, 4, 48}, {100, 12, 6, 75},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.cap);
        kessal::SetJobCap(row.cap);
        EXPECT_EQ(1u, kessal::ParallelJobs());

        if (row.cap > std::max(1u, hardware)) {
            EXPECT_EQ(uncapped, kessal::MaxJobs());
            continue;
        }

        EXPECT_EQ(row.cap, kessal::MaxJobs());
        EXPECT_EQ(row.actors, kessal::actor_thread_allocation());
        EXPECT_EQ(row.zmq, kessal::libzmq_thread_allocation());
        EXPECT_EQ(row.pool, kessal::thread_pool_size());
    }

    kessal::SetJobCap(previous);
}
} // namespace core_sync_tests
} // namespace
