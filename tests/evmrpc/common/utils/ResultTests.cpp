#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "evmrpc/common/utils/Result.hpp"

namespace
{
namespace common_utils_result_tests
{
using redezevado::common::utils::Result;
using redezevado::common::utils::Status;

auto message_of(auto&& call) -> std::string
{
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(EvmResult, HoldsOneSideAndSaysWhichWhenMisread)
{
    auto text = Result<std::string, std::string>{Status::Error, "x"};
    EXPECT_FALSE(text.has_value());
    EXPECT_EQ(text.get_error(), "x");
    EXPECT_EQ(text.status, Status::Error);
    const auto missing = message_of([&] { (void)text.get_value(); });
    EXPECT_EQ(missing.rfind("Value is not set for the object. Stacktrace ", 0), 0u) << missing;
    EXPECT_GT(missing.size(), std::string{"Value is not set for the object. Stacktrace "}.size())
        << "no stack trace";

    text.set_value("y");
    EXPECT_EQ(text.get_value(), "y");
    EXPECT_FALSE(text.error.has_value());
    EXPECT_EQ(text.status, Status::Ok);
    const auto no_error = message_of([&] { (void)text.get_error(); });
    EXPECT_EQ(no_error.rfind("Doesn't make sense to return error if value is set. Stacktrace ", 0), 0u)
        << no_error;
}

TEST(EvmResult, VoidFormAndEquality)
{
    EXPECT_FALSE((Result<void, std::string>{}.has_error()));
    const auto failed = Result<void, std::string>{Status::Error, "nope"};
    ASSERT_TRUE(failed.has_error());
    EXPECT_EQ(failed.get_error(), "nope");

    auto a = Result<int, std::string>{Status::Ok, 5};
    auto b = a;
    EXPECT_EQ(a, b);
    b.status = Status::Error; // same value, another status
    EXPECT_NE(a, b);
}
} // namespace common_utils_result_tests
} // namespace
