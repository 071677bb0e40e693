#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "kessal/util/Singleton.hpp"

namespace
{
namespace util_singleton_tests
{
using namespace std::literals;

TEST(Singleton, OneHolderAtATime)
{
    auto token = kessal::util::Singleton::Factory();
    auto first = std::optional<kessal::util::Singleton::Handle>{token->lock()};
    auto released = std::atomic<bool>{false};
    // The second holder reports whether the first had let go when it got its handle.
    auto second = std::async(std::launch::async, [&] {
        auto handle = token->lock();

        return released.load();
    });

    EXPECT_EQ(second.wait_for(20ms), std::future_status::timeout);
    released = true;
    first.reset();
    EXPECT_TRUE(second.get());

    // A handle keeps its token alive after the last other owner lets go.
    auto handle = std::optional<kessal::util::Singleton::Handle>{token->lock()};
    const auto weak = std::weak_ptr<kessal::util::Singleton>{token};
    token.reset();
    EXPECT_FALSE(weak.expired());
    handle.reset();
    EXPECT_TRUE(weak.expired());
}
} // namespace util_singleton_tests
} // namespace
