#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/display/Scale.factory.hpp"
#include "kessal/display/Scale.hpp"
#include "kessal/protobuf/DisplayScale.pb.h"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace display_scale_tests
{
using kessal::base::Amount;
using kessal::display::DecimalPlaces;
using kessal::display::Scale;

constexpr auto nnbsp_ = "\xE2\x80\xAF";

auto btc() -> Scale
{
    return Scale{kessal::factory::DisplayScale("", "BTC", {{10, 8}}, 0, 8)};
}

auto units(std::string_view raw_text) -> Amount
{
    return kessal::factory::Amount(raw_text, false);
}

TEST(DisplayScale, FormatsRoundsAndGroups)
{
    const auto scale = btc();
    const struct
    {
        Amount amount;
        DecimalPlaces min;
        DecimalPlaces max;
        std::string text;
    } cases[] = {
        {Amount{123456789}, {}, {}, std::string{"1.234"} + nnbsp_ + "567" + nnbsp_ + "89 BTC"},
        {Amount{1234567890000}, {}, {}, std::string{"12,345.678"} + nnbsp_ + "9 BTC"},
        {Amount{100000000}, {}, {}, "1 BTC"},
        {Amount{}, {}, {}, "0 BTC"},
        {Amount{1}, {}, {}, std::string{"0.000"} + nnbsp_ + "000" + nnbsp_ + "01 BTC"},
        {Amount{-150000000}, {}, {}, "-1.5 BTC"},
        {Amount{100000000000}, {}, {}, "1,000 BTC"},
        {Amount{12500000}, {}, 2, "0.12 BTC"}, // tie to even
        {Amount{13500000}, {}, 2, "0.14 BTC"},
        {Amount{199000000}, {}, 2, "1.99 BTC"},
        {Amount{-1000}, {}, 2, "-0 BTC"},
        {Amount{199999999}, {}, 0, "2 BTC"},
        {Amount{140000000}, {}, 0, "1 BTC"},
        {Amount{-40000000}, {}, 0, "-0 BTC"},
        {Amount{100000000}, 4, 8, std::string{"1.000"} + nnbsp_ + "0 BTC"},
        {Amount{100000000}, 6, 2, "1.00 BTC"},
        // The precision limit of (10, 8) is 28 decimals, whatever is asked.
        // 2^-64 / 10^8 = 5.4 × 10^-28.
        {units("1"),
         {},
         200,
         std::string{"0.000"} + nnbsp_ + "000" + nnbsp_ + "000" + nnbsp_ + "000" + nnbsp_ + "000" + nnbsp_ +
             "000" + nnbsp_ + "000" + nnbsp_ + "000" + nnbsp_ + "000" + nnbsp_ + "5 BTC"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scale.Format(c.amount, c.min, c.max), c.text);
    }

    const auto empty = Scale{};
    EXPECT_EQ(empty.Format(Amount{1} + units("9223372036854775808")), "1");
    EXPECT_EQ(empty.Format(Amount{1} + units("17708874310761169551")), "2"); // 1.96
    EXPECT_EQ(empty.Format(Amount{1234567}), "1,234,567");

    const auto dollars = Scale{kessal::factory::DisplayScale("$", "", {{10, 0}}, 2, 3)};
    EXPECT_EQ(dollars.Format(Amount{1234} + units("9223372036854775808")), "$1,234.50");
    EXPECT_EQ(dollars.Format(Amount{-3}), "$-3.00");
}

TEST(DisplayScale, CopiesAndConcurrentUseAgree)
{
    auto original = std::make_unique<Scale>(btc());
    const auto copy = *original;
    const auto expected = original->Format(Amount{123456789});
    original.reset();
    EXPECT_EQ(copy.Format(Amount{123456789}), expected);

    auto texts = std::vector<std::string>(8);
    auto threads = std::vector<std::thread>{};

    for (auto& text : texts) {
        threads.emplace_back([&] { text = copy.Format(Amount{123456789}); });
    }

    for (auto& thread : threads) {
        thread.join();
    }

    for (const auto& text : texts) {
        EXPECT_EQ(text, expected);
    }
}

TEST(DisplayScale, ImportsWhatAPersonTypes)
{
    const auto scale = btc();
    const struct
    {
        std::string text;
        Amount amount;
    } accepted[] = {
        {"1.5", Amount{150000000}},
        {"1,234.5 BTC", Amount{123450000000}},
        {"  1,234.5BTC ", Amount{123450000000}},
        {std::string{"1.234"} + nnbsp_ + "567" + nnbsp_ + "89 BTC", Amount{123456789}},
        {"12,345,678", Amount{1234567800000000}},
        {"0.00000001", Amount{1}},
        {".5", Amount{50000000}},
        {"7.", Amount{700000000}},
        {"0", Amount{}},
    };

    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        const auto amount = scale.Import(c.text);
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(*amount, c.amount);
    }

    const struct
    {
        std::string text;
        std::string reason;
    } refused[] = {
        {"-1", "negative amounts are not accepted"},
        {"1e-3", "unexpected character"},
        {"1e5", "unexpected character"},
        {"abc", "unexpected character"},
        {"1.5 ETH", "unexpected character"},
        {"+1", "unexpected character"},
        {"1.2.3", "more than one decimal point"},
        {"0.000000015", "too many decimals for this scale"},
        {"", "no digits"},
        {" BTC", "no digits"},
        {".", "no digits"},
        {"1,5", "misplaced group separator"},
        {"12,34,567", "misplaced group separator"},
        {",123", "misplaced group separator"},
        {"1.234,5", "misplaced group separator"},
        {std::string{"1"} + nnbsp_ + "000", "misplaced group separator"},
        {std::string{"0.12"} + nnbsp_ + "345", "misplaced group separator"},
        {"1 000", "unexpected character"},
    };

    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        auto amount = std::optional<Amount>{Amount{1}};
        const auto log = test::errors_of([&] { amount = scale.Import(c.text); });
        EXPECT_FALSE(amount.has_value());
        EXPECT_NE(log.find("amount text refused: " + c.reason), std::string::npos) << log;
    }

    // Its own prefix and suffix only: "$" belongs to another scale.
    const auto dollars = Scale{kessal::factory::DisplayScale("$", "", {{10, 0}}, 2, 3)};
    EXPECT_EQ(dollars.Import(" $ 1,234.505"), Amount{1234} + units("9315605757223323566"));
    EXPECT_FALSE(scale.Import("$1").has_value());

    // A scale without decimals takes whole numbers only.
    const auto sats = Scale{kessal::factory::DisplayScale("", "sats", {{10, 0}}, 0, 0)};
    EXPECT_EQ(sats.Import("150,000,000 sats"), Amount{150000000});
    EXPECT_FALSE(sats.Import("1.5").has_value());
}

TEST(DisplayScale, TooManyDigitsAreRefusedBeforeConversion)
{
    // 2^256 - 1 whole units: the largest raw amount (2^320 - 1) in a scale of whole raw units per 2^64.
    const auto sats = Scale{kessal::factory::DisplayScale("", "", {{10, 0}}, 0, 0)};
    const auto largest =
        std::string{"115792089237316195423570985008687907853269984665640564039457584007913129639935"};
    const auto allowed = sats.Import(largest);
    ASSERT_TRUE(allowed.has_value());
    EXPECT_FALSE(sats.Import("115792089237316195423570985008687907853269984665640564039457584007913129639936")
                     .has_value());
    EXPECT_FALSE(sats.Import("1" + std::string(78, '0')).has_value());
    // Leading zeros add no value, and decimals do not count as whole units.
    EXPECT_EQ(sats.Import(std::string(40, '0') + largest), allowed);
    EXPECT_EQ(btc().Import(std::string(40, '0') + "1." + std::string(7, '0') + "1"), Amount{100000001});

    // Far more digits than any amount has, refused on their length: converting ten megabytes of digits
    // first would take far longer than any caller waits.
    const auto bitcoin = btc();

    for (const auto* scale : {&sats, &bitcoin}) {
        auto amount = std::optional<Amount>{Amount{1}};
        const auto log = test::errors_of([&] { amount = scale->Import(std::string(10u << 20, '7')); });
        EXPECT_FALSE(amount.has_value());
        EXPECT_NE(log.find("amount text refused: too long"), std::string::npos) << log.substr(0, 200);
    }
}

TEST(DisplayScale, ImpossibleValuesAreRefusedNotFatal)
{
    const struct
    {
        std::vector<kessal::display::Ratio> ratios;
        DecimalPlaces min;
        DecimalPlaces max;
        std::string why;
    } cases[] = {
        {{{0, 8}}, 0, 8, "a ratio has base 0"},
        {{{10, 8}}, 6, 2, "the maximum decimals are below the minimum"},
        {{{10, 8}}, 3, {}, "the maximum decimals are below the minimum"},
        {{{10, -21}}, 0, 0, "precision limit outside 0 to 255"},
        {{{10, 127}, {10, 109}}, 0, 0, "precision limit outside 0 to 255"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto ratios = c.ratios;
        auto* made = static_cast<kessal::display::ScalePrivate*>(nullptr);
        const auto log = test::errors_of(
            [&] { made = kessal::factory::DisplayScale("", "X", std::move(ratios), c.min, c.max); });
        const auto scale = Scale{made};
        EXPECT_NE(log.find("display scale refused: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
        EXPECT_EQ(scale.Suffix(), "");
        EXPECT_EQ(scale.Format(Amount{12}), "12");
    }

    // Limits at the edges are fine: 10^-20.5 gives 0 decimals, 10^235 gives 255.
    EXPECT_EQ(Scale{kessal::factory::DisplayScale("", "", {{10, -20}, {4, -1}}, 0, 0)}.Format(Amount{1}),
              "400,000,000,000,000,000,000");
    const auto wide = Scale{kessal::factory::DisplayScale("", "", {{10, 127}, {10, 108}}, 0, 255)};
    EXPECT_EQ(wide.Ratios().size(), 2u);
    EXPECT_EQ(wide.Format(Amount{}), "0");

    const struct
    {
        std::uint32_t base;
        std::int32_t power;
        std::uint32_t min;
        std::uint32_t max;
        std::string why;
    } records[] = {
        {266, 8, 0, 8, "a ratio does not fit 8 bits"},
        {10, 200, 0, 8, "a ratio does not fit 8 bits"},
        {10, 8, 0, 264, "a number of decimals does not fit 8 bits"},
        {0, 8, 0, 8, "a ratio has base 0"},
    };

    for (const auto& r : records) {
        SCOPED_TRACE(r.why);
        auto record = kessal::protobuf::DisplayScale{};
        record.set_suffix("X");
        record.set_default_minimum_decimals(r.min);
        record.set_default_maximum_decimals(r.max);
        auto& ratio = *record.add_ratios();
        ratio.set_base(r.base);
        ratio.set_power(r.power);
        auto* made = static_cast<kessal::display::ScalePrivate*>(nullptr);
        const auto log = test::errors_of([&] { made = kessal::factory::DisplayScale(record); });
        EXPECT_NE(log.find(r.why), std::string::npos) << log;
        EXPECT_EQ(Scale{made}.Suffix(), "");
    }

    auto record = kessal::protobuf::DisplayScale{};
    record.set_prefix("$");
    auto& ratio = *record.add_ratios();
    ratio.set_base(10);
    ratio.set_power(-2);
    const auto cents = Scale{kessal::factory::DisplayScale(record)};
    EXPECT_EQ(cents.Prefix(), "$");
    EXPECT_EQ(cents.DefaultMaxDecimals(), DecimalPlaces{0});
    EXPECT_EQ(cents.Format(Amount{1} + units("4611686018427387904")), "$125"); // 1.25 units in cents
}
} // namespace display_scale_tests
} // namespace
