#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kessal/blockchain/Hash.hpp"

namespace
{
namespace blockchain_hash_tests
{
using kessal::blockchain::Hash;
constexpr auto hex = kessal::util::hex_type;

TEST(BlockchainHash, HexText)
{
    const auto digits = "01" + std::string(62u, 'a');
    EXPECT_EQ(digits, Hash(hex, digits).asHex());
    EXPECT_EQ(digits, Hash(hex, "0x" + digits).asHex());
    EXPECT_EQ(digits, Hash(hex, "0X" + digits.substr(1u)).asHex());
    EXPECT_TRUE(Hash(hex, "").IsNull());

    const std::string refused[] = {
        "0x",
        "0X",
        "0x0x" + std::string(62u, 'a'),
        "0x0X" + std::string(62u, 'a'),
        std::string(62u, 'a'),
        std::string(63u, 'a') + "g",
    };

    for (const auto& text : refused) {
        testing::internal::CaptureStderr();
        EXPECT_THROW(Hash(hex, text), std::runtime_error) << text;
        testing::internal::GetCapturedStderr();
    }
}
} // namespace blockchain_hash_tests
} // namespace
