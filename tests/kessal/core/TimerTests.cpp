#include <boost/asio/error.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "kessal/core/Timer.factory.hpp"
#include "kessal/core/Timer.hpp"

namespace
{
namespace core_timer_tests
{
using namespace std::chrono_literals;

class DeadlineTimer : public ::testing::Test
{
protected:
    boost::asio::io_context io_{};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_{io_.get_executor()};
    std::thread thread_{[this] { io_.run(); }};

    ~DeadlineTimer() override
    {
        guard_.reset();
        io_.stop();
        thread_.join();
    }
};

TEST(NullTimer, CompletesAtOnceOnTheCallingThread)
{
    auto timer = kessal::Timer{};
    auto ran = std::thread::id{};
    timer.SetRelative(1h);
    timer.Wait([&](const boost::system::error_code& ec) {
        EXPECT_FALSE(ec);
        ran = std::this_thread::get_id();
    });
    EXPECT_EQ(ran, std::this_thread::get_id());
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.Cancel(), 0u);
}

TEST_F(DeadlineTimer, FiresAfterTheDelayAndCancelsWhenRearmed)
{
    auto timer = kessal::factory::Timer(io_, nullptr);
    auto first = std::promise<boost::system::error_code>{};
    auto second = std::promise<std::chrono::steady_clock::time_point>{};
    timer.SetRelative(1h);
    timer.Wait([&](const boost::system::error_code& ec) { first.set_value(ec); });
    EXPECT_TRUE(timer.IsActive());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(timer.SetRelative(100ms), 1u); // the pending wait is cancelled
    EXPECT_EQ(first.get_future().get(), boost::asio::error::operation_aborted);
    timer.Wait([&](const boost::system::error_code& ec) {
        EXPECT_FALSE(ec);
        second.set_value(std::chrono::steady_clock::now());
    });
    auto fired = second.get_future();
    ASSERT_EQ(fired.wait_for(5s), std::future_status::ready);
    EXPECT_GE(fired.get() - start, 90ms);
}

TEST_F(DeadlineTimer, DeadlinesBeyondTheClocksRangeSaturate)
{
    using std::chrono::microseconds;
    using Absolute = std::chrono::time_point<std::chrono::system_clock, microseconds>;
    struct Case
    {
        const char* name_;
        std::function<std::size_t(kessal::Timer&)> set_;
        bool fires_;
    };
    // Past the clock's end a deadline never comes; before its start it has come already.
    const auto cases = std::vector<Case>{
        {"relative max", [](auto& t) { return t.SetRelative(microseconds::max()); }, false},
        {"relative min", [](auto& t) { return t.SetRelative(microseconds::min()); }, true},
        {"absolute max", [](auto& t) { return t.SetAbsolute(Absolute::max()); }, false},
        {"absolute min", [](auto& t) { return t.SetAbsolute(Absolute::min()); }, true},
    };

    for (const auto& c : cases) {
        auto timer = kessal::factory::Timer(io_, nullptr);
        auto lock = std::mutex{};
        auto results = std::vector<boost::system::error_code>{};
        auto done = std::promise<void>{};
        EXPECT_EQ(c.set_(timer), 0u) << c.name_; // nothing was waiting
        timer.Wait([&](const boost::system::error_code& ec) {
            auto guard = std::lock_guard{lock};
            results.emplace_back(ec);
            done.set_value();
        });
        auto outcome = done.get_future();

        if (c.fires_) {
            ASSERT_EQ(outcome.wait_for(5s), std::future_status::ready) << c.name_;
            EXPECT_FALSE(timer.IsActive()) << c.name_;
            EXPECT_EQ(timer.Cancel(), 0u) << c.name_; // nothing left to cancel
        } else {
            EXPECT_EQ(outcome.wait_for(200ms), std::future_status::timeout) << c.name_;
            EXPECT_TRUE(timer.IsActive()) << c.name_;
            EXPECT_EQ(timer.Cancel(), 1u) << c.name_; // the wait was still pending
            ASSERT_EQ(outcome.wait_for(5s), std::future_status::ready) << c.name_;
        }

        auto guard = std::lock_guard{lock};
        ASSERT_EQ(results.size(), 1u) << c.name_;
        EXPECT_EQ(results[0], c.fires_ ? boost::system::error_code{}
                                       : boost::system::error_code{boost::asio::error::operation_aborted})
            << c.name_;
    }
}
} // namespace core_timer_tests
} // namespace
