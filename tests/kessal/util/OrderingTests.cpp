#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kessal/util/Ordering.hpp"

namespace
{
using kessal::util::FlagTextLess;
using kessal::util::TextFlagLess;

TEST(RowOrdering, TextFlagPutsUnflaggedRowsFirst)
{
    const auto rows = std::set<std::pair<std::string, bool>, TextFlagLess>{
        {"a", true}, {"b", false}, {"abc", false}, {"ab", false}, {"\x80", false}, {"\x7f", false}};
    const auto expected = std::vector<std::pair<std::string, bool>>{
        {"ab", false}, {"abc", false}, {"b", false}, {"\x7f", false}, {"\x80", false}, {"a", true}};
    EXPECT_EQ(std::vector(rows.begin(), rows.end()), expected);
}

TEST(RowOrdering, FlagTextPutsFlaggedRowsFirst)
{
    const auto rows = std::set<std::pair<bool, std::string>, FlagTextLess>{
        {false, "a"}, {true, "b"}, {true, "\x80"}, {true, "\x7f"}, {false, "ab"}};
    const auto expected = std::vector<std::pair<bool, std::string>>{
        {true, "b"}, {true, "\x7f"}, {true, "\x80"}, {false, "a"}, {false, "ab"}};
    EXPECT_EQ(std::vector(rows.begin(), rows.end()), expected);
}
} // namespace
