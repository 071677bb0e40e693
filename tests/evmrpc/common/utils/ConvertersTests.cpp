#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <optional>
#include <string>

#include "evmrpc/common/chrono/Time.hpp"
#include "evmrpc/common/crypto/Keccak.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/common/utils/LogConfigurator.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace common_utils_converters_tests
{
using namespace redezevado::common;

TEST(EvmConverters, ToNumberReadsHexQuantitiesOnly)
{
    const struct
    {
        std::string text;
        std::optional<std::uint64_t> number;
        bool warns;
    } cases[] = {
        {"0x1f", 31, false},
        {"1f", 31, false},
        {"100", 256, false},   // decimal is not recognised
        {"0X1f", 0, false},    // capital X is no prefix: the 0 is read, the X stops
        {"0x1fzz", 31, false}, // reading stops at the first non-digit
        {"0xffffffffffffffff", 18446744073709551615u, false},
        {"0x10000000000000000", std::nullopt, true}, // 17 significant digits
        {"0x", std::nullopt, true},
        {"-1", std::nullopt, true},
        {"", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto log = test::evm::LogCapture{spdlog::default_logger()};
        EXPECT_EQ(utils::to_number(c.text), c.number);
        EXPECT_EQ(log.Contains("Cannot convert " + c.text + " to number"), c.warns);
    }
}

TEST(EvmConverters, TextHelpers)
{
    EXPECT_EQ(utils::to_hex(std::vector<unsigned char>{0x0a, 0xff}), "0x0AFF");
    EXPECT_EQ(utils::to_hex(std::vector<unsigned char>{}), "0x");
    EXPECT_EQ(utils::to_hex(std::uint32_t{255}), "ff");
    EXPECT_EQ(utils::to_hex(std::uint32_t{0}), "0");
    EXPECT_EQ(utils::hex_to_ascii("414243"), "ABC");
    EXPECT_EQ(utils::hex_to_ascii("414"), std::string("A\x04", 2));
    auto text = std::string{"abc"};
    utils::fill_leading_zero(text, 5);
    EXPECT_EQ(text, "00abc");
    utils::fill_leading_zero(text, 2);
    EXPECT_EQ(text, "00abc");
    EXPECT_EQ(utils::lowercase("0xAbC"), "0xabc");
    EXPECT_EQ(chrono::convert_epoch_to_timestamp(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(chrono::convert_epoch_to_timestamp(1700000000), "2023-11-14T22:13:20.000Z");
    EXPECT_EQ(crypto::eliptic_curve::get_prefix("0x12", 2), "0x");
    EXPECT_EQ(crypto::eliptic_curve::get_prefix("0x", 2), "O_o");
}
} // namespace common_utils_converters_tests
} // namespace
