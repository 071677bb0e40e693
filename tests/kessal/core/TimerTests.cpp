#include <boost/asio/error.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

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

    // A delay beyond the clock's range saturates instead of overflowing.
    EXPECT_EQ(timer.SetRelative(std::chrono::microseconds::max()), 0u);
    EXPECT_EQ(timer.Cancel(), 0u);
}
} // namespace core_timer_tests
} // namespace
