#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "evmrpc/eth/helpers/Amount.hpp"
#include "evmrpc/eth/helpers/Scale.hpp"

namespace
{
namespace eth_helpers_amount_tests
{
using namespace redezevado::eth::helpers;

TEST(EvmAmount, ExactTexts)
{
    const struct
    {
        const char* units;
        unsigned decimals;
        unsigned places;
        const char* text;
    } cases[] = {
        {"100000000000000000", 18, 0, "0.1"}, // a binary float shows 0.0999...
        {"1500000000000000000", 18, 0, "1.5"},
        {"50000000000000", 18, 0, "0.00005"}, // no exponent
        {"0", 18, 0, "0"},
        {"1", 18, 0, "0.000000000000000001"},
        {"-1500000000000000000", 18, 0, "-1.5"},
        {"1500000", 6, 0, "1.5"},
        {"100", 0, 0, "100"},
        {"1000000000000000000000000", 24, 0, "1"},
        {"1500000000000000000", 18, 10, "1.5000000000"},
        {"0", 18, 10, "0.0000000000"},
        {"123456789", 18, 10, "0.000000000123456789"}, // ten places, but never fewer than the value needs
        {"200000000", 18, 10, "0.0000000002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(units_to_text(int128_t{c.units}, c.decimals, c.places), c.text);
    }
}

TEST(EvmAmount, TypedAmountsAreStrict)
{
    const struct
    {
        const char* text;
        unsigned decimals;
        const char* units; // nullptr when refused
    } cases[] = {
        {"0.5", 18, "500000000000000000"},
        {"1", 18, "1000000000000000000"},
        {".5", 6, "500000"},
        {"5.", 6, "5000000"},
        {"0", 18, "0"},
        {"0.000000000000000001", 18, "1"},
        {"523.416783", 6, "523416783"},
        {"1", 24, "1000000000000000000000000"},
        {"0.0000000000000000001", 18, nullptr}, // below one base unit
        {"1.1234567", 6, nullptr},
        {"-1", 18, nullptr},
        {"1e-05", 18, nullptr},
        {"1,5", 18, nullptr},
        {" 1", 18, nullptr},
        {"1.2.3", 18, nullptr},
        {".", 18, nullptr},
        {"", 18, nullptr},
        {"0x10", 18, nullptr},
        {"340282366920938463463374607431768211456", 0, nullptr}, // 2^128
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto units = text_to_units(c.text, c.decimals);
        if (c.units == nullptr) {
            ASSERT_FALSE(units.has_value());
            EXPECT_EQ(units.get_error().rfind("Invalid amount \"", 0), 0u);
        } else {
            ASSERT_TRUE(units.has_value()) << units.get_error();
            EXPECT_EQ(units.get_value(), int128_t{c.units});
        }
    }
    EXPECT_FALSE(text_to_units(std::string(400, '1'), 18).has_value());
}

TEST(EvmAmount, RandomAmountsConvertExactlyBothWays)
{
    const auto seed = std::random_device{}();
    std::cout << "[ seed     ] " << seed << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto random = std::mt19937_64{seed};
    const auto ether = int128_t{"1000000000000000000"};
    for (auto n = 0; n < 100'000; ++n) {
        // An independent model: whole and fraction parts, their text built digit by digit.
        const auto whole = random() % 1'000'000'000'000ull;
        const auto places = static_cast<unsigned>(random() % 19);
        auto fraction = std::string{};
        for (auto i = 0u; i < places; ++i)
            fraction.push_back(static_cast<char>('0' + random() % 10));
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        const auto text = fraction.empty() ? std::to_string(whole) : std::to_string(whole) + "." + fraction;
        auto units = int128_t{whole} * ether;
        if (!fraction.empty()) {
            auto scaled = fraction;
            scaled.append(18 - fraction.size(), '0');
            units += int128_t{std::stoull(scaled)};
        }
        const auto read = text_to_units(text, 18);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(read.get_value(), units) << text;
        ASSERT_EQ(units_to_text(units, 18), text);
    }
}

TEST(EvmAmount, NodeAndStoredNumbers)
{
    EXPECT_EQ(parse_quantity("0x1b4"), 436);
    EXPECT_EQ(parse_quantity("0X10"), 16);
    EXPECT_EQ(parse_quantity("0x"), 0);
    EXPECT_EQ(parse_quantity(""), 0);
    EXPECT_EQ(parse_quantity("0123"), 123); // not octal
    EXPECT_EQ(parse_decimal("-15"), -15);
    for (const auto* bad : {"xyz", "0x1g", "-", "1.5", "0x100000000000000000000000000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)(std::string{bad}.starts_with("0x") ? parse_quantity(bad) : parse_decimal(bad)),
                     std::runtime_error);
    }
    EXPECT_THROW((void)parse_decimal("0x10"), std::runtime_error);
    EXPECT_EQ(fraction_to_token(1500000, 6), 1.5);
    EXPECT_EQ(WEI_ETH_SCALE_FACTOR, 1e18);
}
} // namespace eth_helpers_amount_tests
} // namespace
