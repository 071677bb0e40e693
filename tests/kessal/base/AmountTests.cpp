#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/base/Amount.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace base_amount_tests
{
using kessal::base::Amount;

constexpr auto one_unit_ = "18446744073709551616";
constexpr auto max_text_ =
    "2135987035920910082395021706169552114602704522356652769947041607822219725780640550022962086936575";

auto raw(std::string_view text) -> Amount
{
    return kessal::factory::Amount(text, false);
}

auto serialized(const Amount& amount) -> std::string
{
    auto out = std::string{};
    EXPECT_TRUE(amount.Serialize(kessal::util::writer(out)));

    return out;
}

template <typename Write>
auto written(Write write, bool expected = true) -> std::string
{
    auto out = std::string{};
    EXPECT_EQ(write(kessal::util::writer(out)), expected);

    return out;
}

auto overflow_text() -> std::string
{
    return "Unable to allocate sufficient storage for the value of the result: value overflows the maximum "
           "allowable magnitude.";
}

template <typename Run>
auto thrown(Run run) -> std::string
{
    try {
        run();
    } catch (const std::overflow_error& e) {
        return e.what();
    }

    return "nothing thrown";
}

TEST(Amount, SerializedFormRoundTrips)
{
    const struct
    {
        Amount amount;
        std::string text;
    } cases[] = {
        {Amount{1}, one_unit_}, {Amount{-1}, std::string{"-"} + one_unit_},
        {Amount{}, "0"},        {Amount::max(), max_text_},
        {raw("1"), "1"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(serialized(c.amount), c.text);
        auto back = Amount{5};
        EXPECT_TRUE(back.ImportSerialized(c.text));
        EXPECT_EQ(back, c.amount);
        EXPECT_EQ(raw(c.text), c.amount);
    }

    EXPECT_EQ(Amount{-1} * 0, Amount{});
    EXPECT_EQ(serialized(Amount{-1} * 0), "0");
}

TEST(Amount, SerializedReaderTakesCanonicalDecimalOnly)
{
    // Received text is never read as octal or hex, and a missing value is no zero.
    for (const auto* text :
         {"012", "00", "0x10", "0X10", "", "-", "-0", "+1", " 1", "1 ", "1a", "1.5", "--1"}) {
        SCOPED_TRACE(text);
        auto amount = Amount{7};
        EXPECT_FALSE(amount.ImportSerialized(text));
        EXPECT_EQ(amount, Amount{7});
        EXPECT_THROW((void)kessal::factory::Amount(text, false), std::runtime_error);
    }

    EXPECT_EQ(thrown([] { (void)raw(std::string{max_text_} + "0"); }), overflow_text());
    EXPECT_EQ(thrown([] {
                  (void)raw("21359870359209100823950217061695521146027045223566527699470416078222197257806405"
                            "50022962086936576");
              }),
              overflow_text());
    EXPECT_EQ(kessal::factory::Amount("-3", true), Amount{-3});
    EXPECT_THROW((void)kessal::factory::Amount(max_text_, true), std::overflow_error);
}

// The library's own records leave an amount field empty when it was never set: that reads as zero there, and
// only there. Everything else in such a record is held to the same canonical form.
TEST(Amount, StoredRecordsReadAnUnsetFieldAsZero)
{
    EXPECT_EQ(kessal::factory::StoredAmount(""), Amount{});
    EXPECT_EQ(kessal::factory::StoredAmount(one_unit_), Amount{1});
    EXPECT_EQ(kessal::factory::StoredAmount(std::string{"-"} + one_unit_), Amount{-1});
    EXPECT_EQ(kessal::factory::StoredAmount("0"), Amount{});

    for (const auto* text : {"-", "-0", "012", "0x10", " ", "1 ", "+1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)kessal::factory::StoredAmount(text), std::runtime_error);
    }

    EXPECT_THROW((void)kessal::factory::StoredAmount(std::string{max_text_} + "0"), std::overflow_error);
}

TEST(Amount, ArithmeticUsesTheRightOperandsIntegerPart)
{
    const auto half = raw("9223372036854775808");
    const auto one_and_half = Amount{1} + half;

    EXPECT_EQ(Amount{3} * Amount{2}, Amount{6});
    EXPECT_EQ(Amount{3} * half, Amount{});
    EXPECT_EQ(half * 3, one_and_half);
    EXPECT_EQ(Amount{7} / Amount{2}, Amount{3} + half);
    EXPECT_EQ(Amount{-7} / Amount{2}, Amount{-3} - half);
    EXPECT_EQ(Amount{7} % Amount{2}, Amount{1});
    EXPECT_EQ(Amount{-7} % Amount{2}, Amount{-1});
    EXPECT_EQ(thrown([&] { (void)(Amount{7} / half); }), "Integer Division by zero.");
    EXPECT_EQ(thrown([] { (void)(Amount{7} % Amount{}); }), "Division by zero.");
    EXPECT_EQ(thrown([] { (void)(Amount::max() + Amount{1}); }), overflow_text());
    EXPECT_EQ(thrown([] { (void)(Amount{} - Amount::max() - Amount{1}); }), overflow_text());

    auto total = Amount::max();
    EXPECT_THROW(total += Amount{1}, std::overflow_error);
    EXPECT_EQ(total, Amount::max());

    EXPECT_TRUE(Amount{2} > 1);
    EXPECT_TRUE(Amount{-2} < 0);
    EXPECT_TRUE(half < 1);
    EXPECT_TRUE(half > 0);
    EXPECT_TRUE(Amount{5} == 5ull);
    EXPECT_TRUE(Amount{5} != std::int64_t{4});
}

TEST(Amount, BitcoinForm)
{
    const auto bitcoin = [](const Amount& amount, bool ok = true) {
        return written(
            [&](kessal::Writer&& out) { return amount.Internal().SerializeBitcoin(std::move(out)); }, ok);
    };

    EXPECT_EQ(bitcoin(Amount{100000000}), std::string("\x00\xe1\xf5\x05\x00\x00\x00\x00", 8));
    EXPECT_EQ(bitcoin(Amount{1} + raw("13835058055282163712")), std::string("\x01\0\0\0\0\0\0\0", 8)); // 1.75
    EXPECT_EQ(bitcoin(Amount{std::numeric_limits<std::int64_t>::max()}),
              std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8));
    EXPECT_EQ(bitcoin(Amount{-1}, false), "");
    EXPECT_EQ(bitcoin(Amount{1ull << 63u}, false), "");
}

TEST(Amount, EthereumForm)
{
    const auto ethereum = [](const Amount& amount, bool ok = true) {
        return written(
            [&](kessal::Writer&& out) { return amount.Internal().SerializeEthereum(std::move(out)); }, ok);
    };

    EXPECT_EQ(ethereum(Amount{}), "0x0");
    EXPECT_EQ(ethereum(Amount{255}), "0xff");
    EXPECT_EQ(ethereum(Amount{4096}), "0x1000");
    EXPECT_EQ(ethereum(Amount{1000000000000000000ull}), "0xde0b6b3a7640000");
    EXPECT_EQ(ethereum(Amount{-1}, false), "");
}

TEST(Amount, IntegerPartConversions)
{
    const auto half = raw("9223372036854775808");
    const auto minus_2_9 = Amount{} - Amount{2} - raw("16602069666338596454"); // −2.9

    EXPECT_EQ(Amount{255}.asHex(4), "000000ff");
    EXPECT_EQ(Amount{}.asHex(), "00");
    EXPECT_EQ(Amount{-255}.asHex(), "ff");
    EXPECT_EQ((Amount{} - Amount{1} - half).Decimal(), "-1");
    EXPECT_EQ((Amount{} - half).Decimal(), "0");
    EXPECT_EQ(minus_2_9.Internal().ExtractInt64(), -2);
    EXPECT_EQ(Amount{1ull << 63u}.Internal().ExtractUInt64(), 1ull << 63u);

    auto value = std::int64_t{1};
    EXPECT_NE(test::errors_of([&] { value = Amount{1ull << 63u}.Internal().ExtractInt64(); })
                  .find("Error converting Amount to int: Could not convert to the target type - -value is "
                        "out of range."),
              std::string::npos);
    EXPECT_EQ(value, 0);

    auto unsigned_value = std::uint64_t{1};
    EXPECT_NE(test::errors_of([&] {
                  unsigned_value = Amount{-1}.Internal().ExtractUInt64();
              }).find("Attempt to assign a negative value to an unsigned type."),
              std::string::npos);
    EXPECT_EQ(unsigned_value, 0u);
    EXPECT_EQ(test::errors_of([&] { unsigned_value = (Amount{} - half).Internal().ExtractUInt64(); }), "");
    EXPECT_EQ(unsigned_value, 0u);
}

TEST(Amount, FloatConversions)
{
    EXPECT_EQ(serialized(Amount{0.1}), "1844674407370955264");
    EXPECT_EQ(Amount{std::nan("")}, Amount{});
    EXPECT_THROW(Amount{std::numeric_limits<double>::infinity()}, std::runtime_error);
    EXPECT_THROW(Amount{1e300}, std::overflow_error);
    EXPECT_EQ(Amount{-2.5}, Amount{} - Amount{2} - raw("9223372036854775808"));

    const auto value = (Amount{1} + raw("9223372036854775808")).Internal().ToFloat();
    EXPECT_EQ(value, kessal::base::amount::Float{1.5});
    EXPECT_EQ(Amount{kessal::base::amount::from_float(value)}, Amount{1.5});
}

TEST(Amount, FromBytesReadsLittleEndianWholeUnits)
{
    EXPECT_EQ(Amount::FromBytes(std::string("\x01\x02", 2), false), Amount{513});
    EXPECT_EQ(Amount::FromBytes(std::string("\x01\x02\0\0\0", 5), true), Amount{513});
    EXPECT_EQ(Amount::FromBytes({}, false), Amount{});

    const auto all_ones = Amount::FromBytes(std::string(32, '\xff'), false);
    EXPECT_EQ(all_ones.asHex(), std::string(64, 'f'));

    auto too_wide = Amount{1};
    EXPECT_NE(test::errors_of([&] {
                  too_wide = Amount::FromBytes(std::string(33, '\x01'), false);
              }).find("does not fit"),
              std::string::npos);
    EXPECT_EQ(too_wide, Amount{});
}

TEST(Amount, CopiesAndMoves)
{
    auto a = Amount{4};
    auto b = a;
    b += Amount{1};
    EXPECT_EQ(a, Amount{4});
    EXPECT_EQ(b, Amount{5});

    auto c = std::move(a);
    EXPECT_EQ(c, Amount{4});
    EXPECT_EQ(a, Amount{}); // NOLINT(bugprone-use-after-move): a moved-from amount is zero

    c = std::move(b);
    EXPECT_EQ(c, Amount{5});
    EXPECT_EQ(b, Amount{4}); // NOLINT(bugprone-use-after-move): move assignment exchanges
    EXPECT_EQ(Amount::Null(), Amount{});
}
} // namespace base_amount_tests
} // namespace
