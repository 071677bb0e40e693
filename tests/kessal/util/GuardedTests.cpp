#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "kessal/util/Guarded.hpp"

namespace
{
namespace util_guarded_tests
{
using kessal::util::Guarded;
using kessal::util::SharedGuarded;

TEST(GuardedValue, HandlesSerialiseWriters)
{
    auto counter = Guarded<long>{0};
    auto threads = std::vector<std::thread>{};

    for (auto t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (auto i = 0; i < 10'000; ++i) {
                ++*counter.lock();
            }
        });
    }

    for (auto& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(*counter.lock(), 40'000);
}

TEST(GuardedValue, LockIsHeldForTheHandlesLifetime)
{
    auto text = Guarded<std::string>{"abc"};
    {
        auto handle = text.lock();
        handle->append("d");

        auto other = std::thread{[&] { EXPECT_FALSE(text.try_lock().has_value()); }};
        other.join();
    }

    auto again = text.try_lock();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(**again, "abcd");
}

TEST(GuardedValue, ReadersShareWritersExclude)
{
    auto value = SharedGuarded<std::vector<int>>{3, 7};
    {
        const auto reader = value.lock_shared();
        EXPECT_EQ(reader->size(), 3u);

        auto other = std::thread{[&] {
            // Another reader gets in; a writer does not.
            EXPECT_EQ(value.lock_shared()->at(2), 7);
            EXPECT_FALSE(value.try_lock().has_value());
        }};
        other.join();
    }

    value.lock()->push_back(8);
    auto writer = value.try_lock();
    ASSERT_TRUE(writer.has_value());
    EXPECT_EQ((*writer)->back(), 8);
}
} // namespace util_guarded_tests
} // namespace
