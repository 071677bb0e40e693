#include <gtest/gtest.h>

#include <cstdint>
#include <memory_resource>
#include <stdexcept>
#include <string>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"

namespace
{
namespace base_byte_array_tests
{
using kessal::base::ByteArray;

auto hex(const ByteArray& value) -> std::string
{
    return value.asHex();
}

TEST(ByteArray, DecodeHexIsStrict)
{
    const struct
    {
        const char* text;
        bool ok;
        const char* bytes;
        const char* why;
    } cases[] = {
        {"", true, "", "empty text"},
        {"0x", true, "", "bare prefix"},
        {"ABCD", true, "abcd", "upper case"},
        {"0Xabcd", true, "abcd", "upper-case prefix"},
        {"0x00ff10", true, "00ff10", "prefix and zero byte"},
        {"a", false, "", "one digit"},
        {"0xabc", false, "", "odd count after the prefix"},
        {"fff", false, "", "odd count"},
        {"zz", false, "", "not hex"},
        {"1z", false, "", "second digit not hex"},
        {"-1", false, "", "sign"},
        {" 1", false, "", "blank"},
        {"0x0x12", false, "", "second prefix"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto value = ByteArray{std::string_view{"\x01\x02"}};
        EXPECT_EQ(value.DecodeHex(c.text), c.ok);
        // A refused text leaves the old bytes alone.
        EXPECT_EQ(hex(value), c.ok ? std::string{c.bytes} : std::string{"0102"});
    }

    EXPECT_THROW((ByteArray{kessal::util::HexType{}, "f"}), std::invalid_argument);
    EXPECT_THROW((ByteArray{kessal::util::HexType{}, "0g"}), std::invalid_argument);
    EXPECT_EQ(hex(ByteArray{kessal::util::HexType{}, "0x0aff"}), "0aff");
}

TEST(ByteArray, HexOutAndConstruction)
{
    const std::byte bytes[] = {std::byte{0x0a}, std::byte{0xff}};
    EXPECT_EQ(kessal::to_hex(bytes, 2u), "0aff");
    EXPECT_EQ(kessal::to_hex(nullptr, 2u), "");
    EXPECT_EQ(kessal::to_hex(bytes, 0u), "");
    EXPECT_EQ(hex(ByteArray{std::uint32_t{0x01020304}}), "01020304");
    EXPECT_EQ(hex(ByteArray{std::uint8_t{0x7f}}), "7f");
    EXPECT_EQ(hex(ByteArray::FromBytes({std::byte{0}, std::byte{1}})), "0001");

    auto value = ByteArray{std::uint8_t{0xaa}};
    value += std::uint32_t{1};
    value += std::uint8_t{2};
    value += std::string_view{"A"};
    value += ByteArray{std::uint8_t{3}};
    EXPECT_EQ(hex(value), "aa000000010241"
                          "03");
}

TEST(ByteArray, OrderingByUnsignedBytesThenLength)
{
    const auto empty = ByteArray{};
    const auto zero = ByteArray{kessal::util::HexType{}, "00"};
    const auto zero_zero = ByteArray{kessal::util::HexType{}, "0000"};
    const auto one = ByteArray{kessal::util::HexType{}, "01"};
    const auto zero_ff = ByteArray{kessal::util::HexType{}, "00ff"};
    const auto high = ByteArray{kessal::util::HexType{}, "80"};

    EXPECT_LT(empty, zero);
    EXPECT_LT(zero, zero_zero);
    EXPECT_LT(zero_zero, one);
    EXPECT_GT(one, zero_ff);
    EXPECT_GT(high, one); // 0x80 is not a negative char
    EXPECT_EQ(zero, ByteArray{zero});
    EXPECT_NE(zero, zero_zero);
    EXPECT_EQ(empty, ByteArray{});
}

TEST(ByteArray, BigEndianExtractionStaysInBounds)
{
    const auto value = ByteArray{kessal::util::HexType{}, "0102030405060708"};
    auto u8 = std::uint8_t{0xee};
    auto u16 = std::uint16_t{0xeeee};
    auto u32 = std::uint32_t{0};
    auto u64 = std::uint64_t{0};

    EXPECT_TRUE(value.Extract(u16, 0u));
    EXPECT_EQ(u16, 0x0102u);
    EXPECT_TRUE(value.Extract(u32, 4u));
    EXPECT_EQ(u32, 0x05060708u);
    EXPECT_TRUE(value.Extract(u64));
    EXPECT_EQ(u64, 0x0102030405060708u);
    EXPECT_TRUE(value.Extract(u8, 7u));
    EXPECT_EQ(u8, 8u);

    u16 = 0xeeee;
    EXPECT_FALSE(value.Extract(u16, 7u));
    EXPECT_EQ(u16, 0xeeeeu);
    EXPECT_FALSE(value.Extract(u8, 8u));
    EXPECT_FALSE(value.Extract(u64, 1u));
    EXPECT_FALSE(value.Extract(u8, static_cast<std::size_t>(-1)));

    auto target = ByteArray{std::uint8_t{9}};
    EXPECT_FALSE(value.Extract(2u, target, static_cast<std::size_t>(-1))); // position + amount overflows
    EXPECT_FALSE(value.Extract(static_cast<std::size_t>(-1), target, 2u));
    EXPECT_FALSE(value.Extract(1u, target, 8u));
    EXPECT_EQ(hex(target), "09");
    EXPECT_TRUE(value.Extract(3u, target, 5u));
    EXPECT_EQ(hex(target), "060708");
    EXPECT_TRUE(value.Extract(0u, target, 8u));
    EXPECT_TRUE(target.empty());
}

TEST(ByteArray, WipingOperations)
{
    auto value = ByteArray{kessal::util::HexType{}, "0102030405"};
    const auto* before = static_cast<const unsigned char*>(value.data());
    EXPECT_TRUE(value.resize(3u));
    // resize gives zeros, not the old prefix; the capacity is kept, so the store is the same memory.
    EXPECT_EQ(hex(value), "000000");
    EXPECT_EQ(before, value.data());
    EXPECT_EQ(before[3], 0u);
    EXPECT_EQ(before[4], 0u);

    EXPECT_FALSE(value.Randomize(0u));
    EXPECT_TRUE(value.empty());
    EXPECT_TRUE(value.Randomize(32u));
    EXPECT_EQ(value.size(), 32u);
    EXPECT_FALSE(value.IsNull());

    value.clear();
    EXPECT_TRUE(value.empty());
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE((ByteArray{kessal::util::HexType{}, "0000"}.IsNull()));
    EXPECT_FALSE((ByteArray{kessal::util::HexType{}, "0001"}.IsNull()));
    EXPECT_FALSE(ByteArray{std::uint8_t{0}}.empty());
}

TEST(ByteArray, ConcatenateEdges)
{
    auto value = ByteArray{std::uint8_t{1}};
    EXPECT_FALSE(value.Concatenate(nullptr, 4u));
    EXPECT_FALSE(value.Concatenate("ab", 0u));
    EXPECT_FALSE(value.Concatenate(std::string_view{}));
    EXPECT_EQ(hex(value), "01");

    // Appending an array to itself reads the bytes before the store grows.
    EXPECT_TRUE(value.Concatenate(value.Bytes()));
    EXPECT_TRUE(value.Concatenate(value.data(), value.size()));
    EXPECT_EQ(hex(value), "01010101");

    auto empty = ByteArray{};
    EXPECT_TRUE(empty.Concatenate("\x00\x02", 2u));
    EXPECT_EQ(hex(empty), "0002");
}

TEST(ByteArray, WriterReservesExactlyAndFillsWith0x33)
{
    auto value = ByteArray{kessal::util::HexType{}, "ffff"};
    {
        auto writer = value.WriteInto();
        const auto buffer = writer.Reserve(4u);
        ASSERT_TRUE(buffer.IsValid(4u));
    }
    EXPECT_EQ(hex(value), "33333333");

    {
        auto writer = value.WriteInto();
        auto buffer = writer.Reserve(3u);
        ASSERT_TRUE(buffer.IsValid(3u));
        buffer.data()[0] = std::byte{0xab};
        EXPECT_TRUE(writer.Truncate(1u));
    }
    EXPECT_EQ(hex(value), "ab");
}

TEST(ByteArray, MovesBetweenResources)
{
    auto other_resource = std::pmr::monotonic_buffer_resource{};
    auto source = ByteArray{kessal::util::HexType{}, "0102"};
    auto moved = ByteArray{std::move(source)};
    EXPECT_EQ(hex(moved), "0102");
    EXPECT_TRUE(source.empty()); // NOLINT(bugprone-use-after-move): the source stays usable
    source += std::uint8_t{7};
    EXPECT_EQ(hex(source), "07");

    // Another resource: a copy, and the source keeps its bytes.
    auto elsewhere = ByteArray{std::move(moved), &other_resource};
    EXPECT_EQ(hex(elsewhere), "0102");
    EXPECT_EQ(hex(moved), "0102");
    EXPECT_EQ(elsewhere.get_allocator().resource(), &other_resource);

    auto target = ByteArray{std::uint8_t{5}, ByteArray::allocator_type{&other_resource}};
    target = std::move(source); // unequal resources: copied, source unchanged
    EXPECT_EQ(hex(target), "07");
    EXPECT_EQ(hex(source), "07");

    auto a = ByteArray{std::uint8_t{1}};
    auto b = ByteArray{std::uint8_t{2}};
    a = std::move(b); // one resource: exchanged
    EXPECT_EQ(hex(a), "02");
    EXPECT_EQ(hex(b), "01");
    a.swap(b);
    EXPECT_EQ(hex(a), "01");

    auto copy = ByteArray{};
    copy = elsewhere;
    EXPECT_EQ(hex(copy), "0102");
    EXPECT_EQ(copy.get_allocator().resource(), std::pmr::get_default_resource());
}
} // namespace base_byte_array_tests
} // namespace
