#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/style/evm/Amount.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace blockchain_style_evm_amount_tests
{
using kessal::base::Amount;
using kessal::blockchain::style::evm::amount_to_native;
using kessal::blockchain::style::evm::native_to_amount;

TEST(EvmAmount, NativeText)
{
    EXPECT_EQ(Amount{0}, native_to_amount(""));
    EXPECT_EQ(Amount{0}, native_to_amount("0x"));
    EXPECT_EQ(Amount{0}, native_to_amount("0x0"));
    EXPECT_EQ(Amount{2748}, native_to_amount("abc"));
    EXPECT_EQ(Amount{1000000000000000000ULL}, native_to_amount("0DE0B6B3A7640000"));
    EXPECT_EQ(Amount{1000000000000000000ULL}, native_to_amount("0x0de0b6b3a7640000"));
    const auto max = native_to_amount("0x" + std::string(64u, 'f'));
    ASSERT_TRUE(max.has_value());
    EXPECT_EQ(std::string(64u, 'f'), max->asHex());
    EXPECT_FALSE(native_to_amount("0x0" + std::string(64u, 'f')).has_value());
    EXPECT_FALSE(native_to_amount("0x12g4").has_value());
    for (const auto* twice : {"0x0x34", "0X0x34", "0x0X", "0x0x"}) {
        EXPECT_FALSE(native_to_amount(twice).has_value()) << twice;
    }

    auto text = std::string{};
    ASSERT_TRUE(amount_to_native(Amount{1000000000000000000ULL}, kessal::util::writer(text)));
    EXPECT_EQ("0xde0b6b3a7640000", text);
}

TEST(DecodeHex, RightAlignedIntoASpan)
{
    auto out = std::array<std::byte, 4>{std::byte{9}, std::byte{9}, std::byte{9}, std::byte{9}};
    EXPECT_TRUE(kessal::decode_hex("0102", out));
    EXPECT_EQ((std::array<std::byte, 4>{std::byte{9}, std::byte{9}, std::byte{1}, std::byte{2}}), out);
    auto two = std::array<std::byte, 2>{};
    EXPECT_FALSE(kessal::decode_hex("010203", two));
    EXPECT_EQ((std::array<std::byte, 2>{}), two);
    auto one = std::array<std::byte, 1>{};
    EXPECT_TRUE(kessal::decode_hex("c", one));
    EXPECT_EQ(std::byte{12}, one[0]);
    EXPECT_FALSE(kessal::decode_hex("x", one));
    EXPECT_EQ(std::byte{0xAB}, kessal::decode_hex(std::byte{'a'}, std::byte{'B'}));
}
} // namespace blockchain_style_evm_amount_tests
} // namespace
