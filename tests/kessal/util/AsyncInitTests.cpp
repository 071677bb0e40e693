#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "kessal/util/AsyncInit.hpp"
#include "kessal/util/log/backend/Console.hpp"

namespace
{
namespace util_async_init_tests
{
using namespace std::literals;

class Service final : public kessal::util::AsyncInit
{};

TEST(AsyncInit, ReadersWaitUntilInitialisationFinishes)
{
    auto service = Service{};
    auto finishing = std::atomic<bool>{false};
    // Each reader reports whether initialisation had begun to finish when its wait returned, so a wait that
    // returns too early fails however slowly this machine runs.
    const auto reader = [&] {
        service.wait_for_init();

        return finishing.load();
    };
    auto first = std::async(std::launch::async, reader);
    auto second = std::async(std::launch::async, reader);

    EXPECT_EQ(first.wait_for(20ms), std::future_status::timeout);
    EXPECT_EQ(second.wait_for(0ms), std::future_status::timeout);
    finishing = true;
    service.init_is_finished();
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
    service.wait_for_init();
    service.wait_for_init();
}

TEST(AsyncInitDeathTest, FinishingTwiceIsABrokenInvariant)
{
    EXPECT_DEATH(
        {
            kessal::util::log::backend::Console::SetFatalDelay(0us);
            auto service = Service{};
            service.init_is_finished();
            service.init_is_finished();
        },
        "\\*\\*\\* FATAL \\*\\*\\*(.|\n)*init_is_finished(.|\n)*initialization already performed");
}
} // namespace util_async_init_tests
} // namespace
