#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kessal/core/Random.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace core_random_tests
{
TEST(RandomBytes, WritesExactlyTheCountAsked)
{
    auto out = std::string{};
    ASSERT_TRUE(kessal::random_bytes_non_crypto(kessal::util::writer(out), 64u));
    EXPECT_EQ(64u, out.size());
    // 64 draws that all land on one value would mean no randomness at all.
    EXPECT_LT(1u, std::set<char>(out.begin(), out.end()).size());

    auto again = std::string{};
    ASSERT_TRUE(kessal::random_bytes_non_crypto(kessal::util::writer(again), 64u));
    EXPECT_NE(out, again);
}

TEST(RandomBytes, RefusesZeroAndAWriterThatCannotTakeTheBytes)
{
    auto out = std::string{};
    EXPECT_FALSE(kessal::random_bytes_non_crypto(kessal::util::writer(out), 0u));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(kessal::random_bytes_non_crypto(kessal::Writer::Null(), 8u));
}
} // namespace core_random_tests
} // namespace
