#include <gtest/gtest.h>

#include <string>

#include "evmrpc/common/utils/Shown.hpp"

namespace
{
namespace common_utils_shown_tests
{
using redezevado::common::utils::shown;

TEST(EvmShown, EscapesAndCuts)
{
    const struct
    {
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"plain text", 160, "plain text"},
        {"a\nb\r\tc\\d", 160, R"(a\nb\r\tc\\d)"},
        {std::string{"\x1b[31m\x00\x7f", 7}, 160, R"(\x1b[31m\x00\x7f)"},
        {"\xc3\xa9", 160, R"(\xc3\xa9)"},
        {"abcdef", 3, "abc... (6 bytes)"},
        {"abc", 3, "abc"},
        {"", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(shown(c.text, c.limit), c.expected);
    }
    EXPECT_EQ(shown(std::string(7 << 20, 'x')).size(), 160u + std::string{"... (7340032 bytes)"}.size());
}
} // namespace common_utils_shown_tests
} // namespace
