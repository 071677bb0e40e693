#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/FixedByteArray.hpp"
#include "kessal/core/Hash.hpp"
#include "kessal/core/Writer.hpp"

namespace
{
namespace core_fixed_byte_array_tests
{
using kessal::Hash;

const auto digits64 = std::string{"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"};

template <typename T>
class FixedSize : public ::testing::Test
{};

using FixedTypes = ::testing::Types<Hash, kessal::FixedByteArray<32>>;
TYPED_TEST_SUITE(FixedSize, FixedTypes);

TYPED_TEST(FixedSize, DecodeHexChecksSizeAndDigits)
{
    auto reference = TypeParam{};
    ASSERT_TRUE(reference.DecodeHex(digits64));
    ASSERT_EQ(reference.asHex(), digits64);

    const struct
    {
        std::string text;
        bool ok;
        bool changes;
        const char* why;
    } cases[] = {
        {"", true, false, "empty text"},
        {"0x", true, false, "bare prefix"},
        {"0X" + digits64, true, true, "upper-case prefix"},
        {digits64.substr(1), true, true, "63 digits get a leading zero"},
        {"0x" + digits64 + "0", false, false, "65 digits"},
        {digits64.substr(2), false, false, "62 digits"},
        {"zz" + digits64.substr(2), false, false, "not hex"},
        {"-1" + digits64.substr(2), false, false, "sign"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto value = TypeParam{};
        value.get()[31] = std::byte{0x55};
        const auto before = value.asHex();
        EXPECT_EQ(value.DecodeHex(c.text), c.ok);
        EXPECT_EQ(value.asHex(), c.changes ? digits64 : before);
    }
}

TYPED_TEST(FixedSize, LengthNeverChanges)
{
    auto value = TypeParam{};
    EXPECT_TRUE(value.IsNull());
    EXPECT_FALSE(value.empty());
    EXPECT_EQ(value.size(), 32u);

    EXPECT_TRUE(value.Randomize(32u));
    EXPECT_FALSE(value.IsNull());
    const auto random = value.asHex();
    EXPECT_FALSE(value.Randomize(16u));
    EXPECT_FALSE(value.Assign(std::string(31u, 'a')));
    EXPECT_FALSE(value.Assign(kessal::base::ByteArray{std::string(33u, 'a')}));
    EXPECT_FALSE(value.Concatenate("a"));
    EXPECT_FALSE(value.resize(32u));
    EXPECT_FALSE(value.resize(0u));
    EXPECT_EQ(value.asHex(), random);

    value.clear();
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.size(), 32u);

    EXPECT_TRUE(value.Assign(std::string(32u, '\x01')));
    auto ones = std::string{};
    for (auto i = 0; i < 32; ++i) {
        ones += "01";
    }
    EXPECT_EQ(value.asHex(), ones);
    EXPECT_THROW(TypeParam{std::string(33u, 'a')}, std::out_of_range);

    try {
        const auto bad = TypeParam{std::string(33u, 'a')};
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string{e.what()}.rfind("input size 33 vs expected 32\n", 0), 0u) << e.what();
    }
}

TYPED_TEST(FixedSize, ExtractionAndWriter)
{
    auto value = TypeParam{};
    ASSERT_TRUE(value.DecodeHex("01020304" + std::string(56u, '0')));
    auto u32 = std::uint32_t{0};
    auto u16 = std::uint16_t{7};
    EXPECT_TRUE(value.Extract(u32, 0u));
    EXPECT_EQ(u32, 0x01020304u);
    EXPECT_FALSE(value.Extract(u16, 31u));
    EXPECT_EQ(u16, 7u);

    auto out = kessal::base::ByteArray{std::uint8_t{9}};
    EXPECT_TRUE(value.Extract(0u, out, 31u));
    EXPECT_TRUE(out.empty());
    EXPECT_THROW(value.Extract(0u, out, 32u), std::out_of_range);
    EXPECT_FALSE(value.Extract(2u, out, 31u));

    {
        auto writer = value.WriteInto();
        EXPECT_FALSE(writer.Reserve(33u).IsValid(33u));
    }
    {
        auto writer = value.WriteInto();
        auto buffer = writer.Reserve(32u);
        ASSERT_TRUE(buffer.IsValid(32u));
        buffer.data()[0] = std::byte{0xaa};
    }
    EXPECT_EQ(value.asHex().substr(0, 4), "aa02");
}

TEST(Hash, OrderingAndStdHash)
{
    auto low = Hash{};
    auto high = Hash{};
    low.get()[0] = std::byte{0x7f};
    high.get()[0] = std::byte{0x80};
    EXPECT_LT(low, high);
    EXPECT_EQ(low, Hash{low});
    EXPECT_NE(low, high);

    auto ordered = std::map<Hash, int, std::less<>>{};
    ordered.emplace(high, 2);
    ordered.emplace(low, 1);
    EXPECT_EQ(ordered.begin()->second, 1);

    auto value = Hash{};
    ASSERT_TRUE(value.DecodeHex(digits64));
    EXPECT_EQ(std::hash<Hash>{}(value), 0x0706050403020100u);
    EXPECT_EQ(std::hash<kessal::FixedByteArray<32>>{}(kessal::FixedByteArray<32>{value.Bytes()}),
              0x0706050403020100u);
    auto set = std::unordered_set<Hash>{value, value, low};
    EXPECT_EQ(set.size(), 2u);

    auto sixteen = kessal::FixedByteArray<16>{};
    ASSERT_TRUE(sixteen.DecodeHex(digits64.substr(0, 32)));
    EXPECT_EQ(sixteen.asHex(), "000102030405060708090a0b0c0d0e0f");
    EXPECT_FALSE(sixteen.DecodeHex(digits64));
}
} // namespace core_fixed_byte_array_tests
} // namespace
