#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "evmrpc/common/crypto/GenericHash.hpp"
#include "evmrpc/common/crypto/Keccak.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace common_crypto_keccak_tests
{
using namespace redezevado::common;

auto keccak_hex(const std::string& text) -> std::string
{
    const auto bytes = std::vector<unsigned char>(text.begin(), text.end());
    return utils::lowercase(utils::to_hex(crypto::calculate_keccak256_hash(bytes)));
}

TEST(EvmKeccak, EthereumDigestsOfPublishedTexts)
{
    const struct
    {
        const char* text;
        const char* digest; // a prefix where only the selector matters
    } cases[] = {
        // Keccak's own padding, not SHA3-256 (whose digest of "" is a7ffc6f8...)
        {"", "0xc5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {"Transfer(address,address,uint256)",
         "0xddf252ad1be2c89b69c2b068fc378daa952ba7f163c4a11628f55a4df523b3ef"},
        {"balanceOf(address)", "0x70a08231"},
        {"decimals()", "0x313ce567"},
        {"transfer(address,uint256)", "0xa9059cbb"},
        {"name()", "0x06fdde03"},
        {"symbol()", "0x95d89b41"},
        {"totalSupply()", "0x18160ddd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(keccak_hex(c.text).rfind(c.digest, 0), 0u) << keccak_hex(c.text);
    }
}

TEST(EvmKeccak, DigestKinds)
{
    const auto sha256 = crypto::digest(crypto::HashType::SHA256, "abc", 7, "");
    EXPECT_TRUE(sha256.first);
    EXPECT_EQ(sha256.second, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(crypto::digest(crypto::HashType::SHA512, "abc", 7, "").second.size(), 128u);
    const auto keccak = crypto::digest(crypto::HashType::KECCAK256, "", 32, "");
    EXPECT_EQ(keccak.second, "C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470");
    const auto unkeyed = crypto::digest(crypto::HashType::BLAKE2B, "abc", 32, "");
    const auto keyed = crypto::digest(crypto::HashType::BLAKE2B_KEYED, "abc", 32, "key");
    EXPECT_TRUE(unkeyed.first && keyed.first);
    EXPECT_EQ(unkeyed.second.size(), 64u);
    EXPECT_NE(unkeyed.second, keyed.second);
    const auto refused =
        crypto::digest(crypto::HashType::BLAKE2B, "abc", 1000, ""); // longer than BLAKE2b gives
    EXPECT_FALSE(refused.first);
    EXPECT_EQ(refused.second, std::string(2000, '0'));

    const auto log = test::evm::LogCapture{spdlog::default_logger()};
    EXPECT_EQ(crypto::digest(static_cast<crypto::HashType>(6), "abc", 32, ""),
              std::make_pair(false, std::string{}));
    EXPECT_TRUE(log.Contains("Not supported hash type!"));
}
} // namespace common_crypto_keccak_tests
} // namespace
