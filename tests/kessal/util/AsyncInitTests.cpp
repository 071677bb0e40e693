#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "kessal/util/AsyncInit.hpp"
#include "kessal/util/log/backend/Console.hpp"

namespace
{
using namespace std::literals;

class Service final : public kessal::util::AsyncInit
{};

TEST(AsyncInit, ReadersWaitUntilInitialisationFinishes)
{
    auto service = Service{};
    auto first = std::async(std::launch::async, [&] { service.wait_for_init(); });
    auto second = std::async(std::launch::async, [&] { service.wait_for_init(); });

    // Neither may return before init_is_finished(); a short bound keeps the test fast.
    EXPECT_EQ(first.wait_for(20ms), std::future_status::timeout);
    EXPECT_EQ(second.wait_for(0ms), std::future_status::timeout);
    service.init_is_finished();
    first.get();
    second.get();
    service.wait_for_init();
    service.wait_for_init();
}

TEST(AsyncInitDeathTest, FinishingTwiceIsABrokenInvariant)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    EXPECT_DEATH(
        {
            kessal::util::log::backend::Console::SetFatalDelay(0us);
            auto service = Service{};
            service.init_is_finished();
            service.init_is_finished();
        },
        "\\*\\*\\* FATAL \\*\\*\\*(.|\n)*init_is_finished(.|\n)*initialization already performed");
}
} // namespace
