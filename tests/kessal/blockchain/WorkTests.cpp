#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/Work.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace blockchain_work_tests
{
using kessal::base::Amount;
using kessal::blockchain::Work;
using kessal::blockchain::block::decode_difficulty;
using Chain = kessal::blockchain::type::Type;
constexpr auto hex = kessal::util::hex_type;

TEST(CompactDifficulty, DecodesTargets)
{
    struct Case
    {
        std::uint32_t bits;
        const char* target;
    };
    const Case cases[] = {
        {0x1D00FFFF, "00000000ffff0000000000000000000000000000000000000000000000000000"},
        {0x1D80FFFF, "00000000ffff0000000000000000000000000000000000000000000000000000"},
        {0x1E0FFFF0, "00000ffff0000000000000000000000000000000000000000000000000000000"},
        {0x207FFFFF, "7fffff0000000000000000000000000000000000000000000000000000000000"},
        {0x03123456, "0000000000000000000000000000000000000000000000000000000000123456"},
        {0x02123456, "0000000000000000000000000000000000000000000000000000000000001234"},
        {0x04923456, "0000000000000000000000000000000000000000000000000000000012345600"},
        {0x00000000, "0000000000000000000000000000000000000000000000000000000000000000"},
        {0x04000000, "0000000000000000000000000000000000000000000000000000000000000000"},
    };

    for (const auto& c : cases) {
        EXPECT_TRUE(test::errors_of([&] {
                        EXPECT_EQ(c.target, decode_difficulty(c.bits).asHex(32u)) << c.bits;
                    }).empty());
    }

    const auto log = test::errors_of([] { EXPECT_EQ(Amount{0}, decode_difficulty(0xFF7FFFFF)); });
    EXPECT_NE(std::string::npos, log.find("failed to calculate target"));
}

TEST(CompactDifficulty, SignBitZeroAndAboveTheLimitAreInvalid)
{
    using kessal::blockchain::block::valid_difficulty;
    EXPECT_TRUE(valid_difficulty(Chain::Bitcoin, 0x1D00FFFF));
    EXPECT_TRUE(valid_difficulty(Chain::Bitcoin, 0x1B0404CB));
    EXPECT_FALSE(valid_difficulty(Chain::Bitcoin, 0x1D80FFFF));
    EXPECT_FALSE(valid_difficulty(Chain::Bitcoin, 0x1D01FFFF));
    EXPECT_FALSE(valid_difficulty(Chain::Bitcoin, 0x207FFFFF));
    EXPECT_TRUE(valid_difficulty(Chain::UnitTest, 0x207FFFFF));
    EXPECT_FALSE(valid_difficulty(Chain::Bitcoin, 0x1D000000));
    EXPECT_FALSE(valid_difficulty(Chain::Bitcoin, 0x00000000));
    EXPECT_FALSE(valid_difficulty(static_cast<Chain>(6000), 0x1D00FFFF));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(valid_difficulty(Chain::Bitcoin, 0xFF7FFFFF));
    testing::internal::GetCapturedStderr();
}

TEST(ChainWork, FromTargets)
{
    const auto limit = decode_difficulty(0x1D00FFFF);
    EXPECT_EQ("1", Work(limit, Chain::Bitcoin).Decimal());
    EXPECT_EQ("2", Work(limit / Amount{2}, Chain::Bitcoin).Decimal());
    EXPECT_EQ("1", Work(limit * Amount{2}, Chain::Bitcoin).Decimal());
    EXPECT_EQ("01", Work(limit, Chain::Bitcoin).asHex());

    const auto infinite = Work(Amount{0}, Chain::Bitcoin);
    EXPECT_FALSE(infinite.IsNull());
    EXPECT_EQ("inf", infinite.Decimal());

    // The unit-test chain's limit is its own: its genesis target gives 1 there, not on Bitcoin.
    EXPECT_EQ("1", Work(decode_difficulty(0x207FFFFF), Chain::UnitTest).Decimal());

    const auto log = test::errors_of([] { EXPECT_TRUE(Work(Amount{1}, static_cast<Chain>(6000)).IsNull()); });
    EXPECT_NE(std::string::npos, log.find("failed to calculate difficulty for"));
}

TEST(ChainWork, HexAndDecimalText)
{
    struct Case
    {
        const char* in;
        const char* hex;
        const char* decimal;
    };
    const Case cases[] = {
        {"0100", "0100", "256"},
        {"03e8", "03e8", "1000"},
        {"010000000000000000", "010000000000000000", "1.8446744073709552e+19"},
        {"0100010001", "0100010001", "4295032833"},
        {"00", "00", "0"},
    };

    for (const auto& c : cases) {
        const auto work = Work(hex, c.in);
        EXPECT_EQ(c.hex, work.asHex()) << c.in;
        EXPECT_EQ(c.decimal, work.Decimal()) << c.in;
    }

    EXPECT_TRUE(Work(hex, "").IsNull());
    EXPECT_EQ("", Work(hex, "").asHex());
    const auto log = test::errors_of([] { EXPECT_TRUE(Work(hex, "zz").IsNull()); });
    EXPECT_NE(std::string::npos, log.find("failed to decode work"));
    // 1.5 keeps its fraction in decimal and drops it in hex.
    const auto limit = decode_difficulty(0x1D00FFFF);
    const auto three_halves = Work(limit / Amount{3} * Amount{2}, Chain::Bitcoin);
    EXPECT_EQ("1.5", three_halves.Decimal());
    EXPECT_EQ("01", three_halves.asHex());
}

TEST(ChainWork, HexIsTheExactIntegerPartOfTheTruncatedValue)
{
    // Expected texts from python3 integers: the input cut to its top 53 significant bits, minimal bytes.
    struct Case
    {
        std::string in;
        std::string out;
    };
    const auto zeros = [](std::size_t count) { return std::string(count, '0'); };
    const Case cases[] = {
        {"fffffffffffff800", "fffffffffffff800"},
        {"ffffffffffffffff", "fffffffffffff800"},
        {"1fffffffffffff", "1fffffffffffff"},
        {"3fffffffffffff", "3ffffffffffffe"},
        {"07fffffffffffffc00", "07ffffffffffffc000"},
        {"0123456789abcdef0123456789", "0123456789abcde00000000000"},
        {std::string(256u, 'f'), "fffffffffffff8" + zeros(242u)},
        {"80" + zeros(254u), "80" + zeros(254u)},
        {zeros(6u) + "fffffffffffff8" + zeros(80u), "fffffffffffff8" + zeros(80u)},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.out, Work(hex, c.in).asHex()) << c.in;
    }
}

// python3's integers as the model: random values of every width up to 1023 bits, and runs of ones at every
// shift, each with the text its work must print (the value cut to its top 53 significant bits).
constexpr auto integer_model = R"(import random
rng = random.Random(1024)
values = [rng.getrandbits(rng.randint(1, 1023)) | 1 for _ in range(400)]
values += [((1 << n) - 1) << s for n in (52, 53, 54, 64) for s in range(0, 1024 - n, 7)]
def text(v):
    h = '%x' % v
    return h if len(h) % 2 == 0 else '0' + h
for v in values:
    cut = max(v.bit_length() - 53, 0)
    print(text(v), text((v >> cut) << cut))
)";

TEST(ChainWork, HexMatchesAnIntegerModel)
{
    const auto model = test::run({"/usr/bin/python3", "-c", integer_model});
    ASSERT_EQ(0, model.status_);
    auto lines = std::istringstream{model.output_};
    auto in = std::string{};
    auto out = std::string{};
    auto count = 0;

    while (lines >> in >> out) {
        EXPECT_EQ(out, Work(hex, in).asHex()) << in;
        ++count;
    }

    EXPECT_LT(0, count);
}

TEST(ChainWork, HexThatHoldsNoFiniteNumberIsRefused)
{
    const std::string cases[] = {
        "0x", "0X", "0x0x01", "010", "01" + std::string(256u, '0'), std::string(258u, '0'),
    };

    for (const auto& c : cases) {
        const auto log = test::errors_of([&] { EXPECT_TRUE(Work(hex, c).IsNull()) << c; });
        EXPECT_NE(std::string::npos, log.find("failed to decode work")) << c;
    }

    EXPECT_EQ("00", Work(hex, "0x00").asHex());
    EXPECT_EQ("0100", Work(hex, "0X0100").asHex());
}

TEST(ChainWork, NullOrderingAndSums)
{
    const auto one = Work(hex, "01");
    const auto two = Work(hex, "02");
    const auto null = Work{};

    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null, Work::Null());
    EXPECT_LT(null, one);
    EXPECT_GT(one, null);
    EXPECT_LT(one, two);
    EXPECT_TRUE(std::is_eq(null <=> Work::Null()));
    EXPECT_NE(one, null);

    EXPECT_TRUE((null + one).IsNull());
    EXPECT_EQ("1", (one + null).Decimal());
    EXPECT_EQ("3", (one + two).Decimal());

    auto moved = Work{one};
    auto target = std::move(moved);
    EXPECT_EQ("1", target.Decimal());
    EXPECT_TRUE(moved.IsNull());
}

TEST(ChainWork, SumsRoundToFiftyThreeBits)
{
    // 2^53 + 1 does not fit 53 bits and rounds to even, as a double does.
    auto total = Work(hex, "20000000000000");
    total = total + Work(hex, "01");
    EXPECT_EQ("9007199254740992", total.Decimal());
}
} // namespace blockchain_work_tests
} // namespace
