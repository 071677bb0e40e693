#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "kessal/util/DeferredConstruction.hpp"

namespace
{
namespace util_deferred_construction_tests
{
using Deferred = kessal::util::DeferredConstruction<std::string>;

TEST(DeferredConstruction, CopiesAreNeverLinkedToTheirSource)
{
    auto source = Deferred{};
    auto copy = Deferred{source};

    EXPECT_FALSE(source.IsReady());
    EXPECT_FALSE(copy.IsReady());
    EXPECT_EQ(copy.set_value(3u, 'c'), "ccc");
    EXPECT_FALSE(source.IsReady());
    source.set_value("source");
    EXPECT_EQ(copy.get(), "ccc");

    const auto later = Deferred{source};
    ASSERT_TRUE(later.IsReady());
    EXPECT_EQ(later.get(), "source");
}

TEST(DeferredConstruction, StoresOnce)
{
    auto value = Deferred{};
    const auto& stored = value.set_value("first");

    try {
        value.set_value("second");
        ADD_FAILURE() << "second set_value did not throw";
    } catch (const std::future_error& e) {
        EXPECT_EQ(e.code(), std::future_errc::promise_already_satisfied);
    }

    EXPECT_EQ(value.get(), "first");
    EXPECT_EQ(&value.get(), &stored);
}

TEST(DeferredConstruction, ReadersWaitForTheValue)
{
    auto value = Deferred{};
    auto reader = std::async(std::launch::async, [&] { return value.get(); });

    EXPECT_FALSE(value.IsReady());
    value.set_value("late");
    EXPECT_EQ(reader.get(), "late");
    EXPECT_TRUE(value.IsReady());
}
} // namespace util_deferred_construction_tests
} // namespace
