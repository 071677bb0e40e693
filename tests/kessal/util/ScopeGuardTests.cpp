#include <gtest/gtest.h>

#include <stdexcept>

#include "kessal/util/ScopeGuard.hpp"

namespace
{
namespace util_scope_guard_tests
{
using kessal::util::ScopeGuard;

TEST(ScopeGuard, RunsOnEveryExitUnlessDismissed)
{
    auto runs = 0;
    {
        auto guard = ScopeGuard{[&]() noexcept { ++runs; }};
    }
    EXPECT_EQ(runs, 1);

    try {
        auto guard = ScopeGuard{[&]() noexcept { ++runs; }};
        throw std::runtime_error{"leaving early"};
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(runs, 2);

    {
        auto guard = ScopeGuard{[&]() noexcept { ++runs; }};
        guard.Dismiss();
    }
    EXPECT_EQ(runs, 2);
}
} // namespace util_scope_guard_tests
} // namespace
