#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "kessal/api/network/asio/Context.hpp"
#include "tests/support/Eventually.hpp"

namespace
{
namespace api_network_asio_context_tests
{
using kessal::ThreadPriority;
using kessal::api::network::asio::Context;
using namespace std::literals;

auto this_thread_name() -> std::string
{
    char buffer[32]{};
    ::pthread_getname_np(::pthread_self(), buffer, sizeof(buffer));

    return buffer;
}

/// Posts `count` handlers that only finish once all of them run at the same time, so each needs a thread of
/// its own, and returns the names of those threads (empty when the pool has fewer threads than `count`).
auto names_of(Context& pool, std::ptrdiff_t count) -> std::set<std::string>
{
    auto all = std::make_shared<std::latch>(count);
    auto lock = std::make_shared<std::mutex>();
    auto names = std::make_shared<std::set<std::string>>();
    auto done = std::make_shared<std::atomic<int>>(0);

    for (auto i = 0; i < count; ++i) {
        boost::asio::post(static_cast<boost::asio::io_context&>(pool), [=] {
            all->count_down();
            // A pool with fewer threads never releases the latch: give up rather than hang.
            const auto deadline = std::chrono::steady_clock::now() + 2s;

            while (false == all->try_wait()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ++(*done);

                    return;
                }

                std::this_thread::sleep_for(1ms);
            }

            {
                auto guard = std::lock_guard{*lock};
                names->insert(this_thread_name());
            }
            ++(*done);
        });
    }

    if (false == test::eventually([&] { return done->load() >= count; }, 10s)) { return {}; }

    auto guard = std::lock_guard{*lock};

    return (static_cast<std::size_t>(count) == names->size()) ? *names : std::set<std::string>{};
}

TEST(AsioContext, StartsAndStopsAsAUnit)
{
    auto pool = Context{"asio_bg"};
    pool.Stop(); // before any Init: nothing happens
    EXPECT_TRUE(pool.Init(0u, ThreadPriority::Normal));
    EXPECT_FALSE(pool.Init(2u, ThreadPriority::Normal));
    EXPECT_EQ(pool.Threads(), 0u);
    pool.Stop();
    pool.Stop();

    ASSERT_TRUE(pool.Init(3u, ThreadPriority::Normal));
    EXPECT_FALSE(pool.Init(1u, ThreadPriority::Normal));
    EXPECT_EQ(names_of(pool, 3), (std::set<std::string>{"asio_bg_0", "asio_bg_1", "asio_bg_2"}));
    pool.Stop();

    // Restarted with fewer threads: exactly two, and no more, serve the same io_context.
    ASSERT_TRUE(pool.Init(2u, ThreadPriority::BelowNormal));
    EXPECT_EQ(names_of(pool, 2), (std::set<std::string>{"asio_bg_0", "asio_bg_1"}));
    EXPECT_TRUE(names_of(pool, 3).empty());
}

TEST(AsioContext, QueuedWorkWaitsForThreads)
{
    auto pool = Context{"task_scheduler"};
    auto& io = static_cast<boost::asio::io_context&>(pool);
    auto before = std::promise<std::string>{};
    boost::asio::post(io, [&] { before.set_value(this_thread_name()); });
    auto first = before.get_future();
    EXPECT_EQ(first.wait_for(100ms), std::future_status::timeout);

    pool.Init(1u, ThreadPriority::Normal);
    ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(first.get(), "task_scheduler_"); // 15 characters: Linux keeps no more of a thread name
    pool.Stop();

    auto after = std::promise<void>{};
    boost::asio::post(io, [&] { after.set_value(); });
    auto second = after.get_future();
    EXPECT_EQ(second.wait_for(100ms), std::future_status::timeout);
    pool.Init(1u, ThreadPriority::Normal);
    EXPECT_EQ(second.wait_for(10s), std::future_status::ready);
}

TEST(AsioContext, UnrunWorkIsDestroyedWithThePool)
{
    auto token = std::make_shared<int>(0);
    const auto watch = std::weak_ptr<int>{token};
    {
        auto pool = Context{"asio_bg"};
        boost::asio::post(static_cast<boost::asio::io_context&>(pool), [token = std::move(token)] {});
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(AsioContext, StopFromItsOwnThreadIsRefused)
{
    auto pool = Context{"asio_bg"};
    auto& io = static_cast<boost::asio::io_context&>(pool);
    pool.Init(1u, ThreadPriority::Normal);
    auto inside = std::promise<void>{};
    boost::asio::post(io, [&] {
        pool.Stop();
        inside.set_value();
    });
    ASSERT_EQ(inside.get_future().wait_for(10s), std::future_status::ready);

    // The pool still runs.
    auto later = std::promise<void>{};
    boost::asio::post(io, [&] { later.set_value(); });
    EXPECT_EQ(later.get_future().wait_for(10s), std::future_status::ready);
}
} // namespace api_network_asio_context_tests
} // namespace
