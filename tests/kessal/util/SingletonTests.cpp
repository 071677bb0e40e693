#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "kessal/util/Singleton.hpp"

namespace
{
using namespace std::literals;

TEST(Singleton, OneHolderAtATime)
{
    auto token = kessal::util::Singleton::Factory();
    auto first = std::optional<kessal::util::Singleton::Handle>{token->lock()};
    auto second = std::async(std::launch::async, [&] { auto handle = token->lock(); });

    EXPECT_EQ(second.wait_for(20ms), std::future_status::timeout);
    first.reset();
    second.get();

    // A handle keeps its token alive after the last other owner lets go.
    auto handle = std::optional<kessal::util::Singleton::Handle>{token->lock()};
    const auto weak = std::weak_ptr<kessal::util::Singleton>{token};
    token.reset();
    EXPECT_FALSE(weak.expired());
    handle.reset();
    EXPECT_TRUE(weak.expired());
}
} // namespace
