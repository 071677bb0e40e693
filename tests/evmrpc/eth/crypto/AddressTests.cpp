#include <gtest/gtest.h>
#include <secp256k1.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/eth/crypto/Address.hpp"

namespace
{
namespace eth_crypto_address_tests
{
using namespace redezevado::eth::crypto;
using redezevado::common::utils::lowercase;
using redezevado::common::utils::to_hex;

constexpr const char* checksummed[] = {
    "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
    "0xdbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", "0xD1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb",
    "0xf39Fd6e51aad88F6F4ce6aB8827279cffFb92266", "0x90F8bf6A479f320ead074411a4B0e7944Ea8c9C1",
};

TEST(EvmAddress, ChecksumSpellingsPassAndEveryFlippedLetterFailsAtItsPosition)
{
    for (const auto* address : checksummed) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(is_address_valid(address).has_value());
        const auto text = std::string{address};
        for (auto i = std::size_t{2}; i < text.size(); ++i) {
            if (!std::isalpha(static_cast<unsigned char>(text[i]))) continue;
            auto flipped = text;
            flipped[i] =
                static_cast<char>(std::islower(static_cast<unsigned char>(text[i])) ? std::toupper(text[i])
                                                                                    : std::tolower(text[i]));
            const auto check = is_address_valid(flipped);
            // A flip may leave the text in one case only, which passes without a checksum test.
            if (flipped.find_first_of("abcdef", 2) == std::string::npos ||
                flipped.find_first_of("ABCDEF", 2) == std::string::npos)
                continue;
            ASSERT_FALSE(check.has_value()) << flipped;
            EXPECT_EQ(check.get_error(),
                      "Character at position: " + std::to_string(i - 2) + " does not match a checksum.");
        }
    }
}

TEST(EvmAddress, RefusalTexts)
{
    const auto digits = std::string(40, '1');
    const struct
    {
        std::string address;
        std::string error; // "" when valid
    } cases[] = {
        {"0x" + digits, ""},
        {"0x5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED", ""}, // one case: no checksum test
        {"0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed", ""},
        {"", "Address  is too short"},
        {"0x", "Address 0x is too short"},
        {"0X" + digits, "Not known eth prefix 0X for address 0X" + digits},
        {digits, "Not known eth prefix 11 for address " + digits},
        {"0x" + digits.substr(1),
         "Given 0x" + digits.substr(1) + " address does not meet basic requirements of an address."},
        {"0x" + digits + "1",
         "Given 0x" + digits + "1 address does not meet basic requirements of an address."},
        {"0x" + digits + " ",
         "Given 0x" + digits + "  address does not meet basic requirements of an address."},
        {"0x" + digits.substr(1) + "g",
         "Given 0x" + digits.substr(1) + "g address does not meet basic requirements of an address."},
        {"0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAeD",
         "Character at position: 39 does not match a checksum."},
        {"0x5AAeb6053F3E94C9b9A09f33669435E7Ef1BeAEd", "Character at position: 1 does not match a checksum."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto check = is_address_valid(c.address);
        if (c.error.empty()) {
            EXPECT_TRUE(check.has_value() && check.get_value());
        } else {
            ASSERT_FALSE(check.has_value());
            EXPECT_EQ(check.get_error(), c.error);
        }
    }
}

TEST(EvmAddress, FromCompressedKeys)
{
    const struct
    {
        const char* key;
        const char* address;
    } known[] = {
        // private keys 1, 2 and 3
        {"0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798",
         "7e5f4552091a69125d5dfcb7b8c2659029395bdf"},
        {"0279BE667EF9DCBBAC55A06295CE870B07029BFCDB2DCE28D959F2815B16F81798",
         "7e5f4552091a69125d5dfcb7b8c2659029395bdf"},
        {"02c6047f9441ed7d6d3045406e95c07cd85c778e4b8cef3ca7abac09b95c709ee5",
         "2b5ad5c4795c026514f8317c7a215e218dccd6cf"},
        {"02f9308a019258c31049344f85f89d5229b531c845836f99b08601f113bce036f9",
         "6813eb9362372eef6200f3b1dbc3f819671cba69"},
    };
    for (const auto& c : known) {
        SCOPED_TRACE(c.key);
        const auto address = calculate_address(std::string{c.key});
        ASSERT_TRUE(address.has_value()) << address.get_error();
        EXPECT_EQ(address.get_value(), c.address);
    }
}

TEST(EvmAddress, CompressedAndFullKeysAgreeForRandomKeys)
{
    // libsecp256k1 decompresses independently of the library's own square root.
    auto* context = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto random = std::mt19937{seed};
    auto odd_seen = false;
    for (auto n = 0; n < 200; ++n) {
        unsigned char secret[32];
        for (auto& byte : secret)
            byte = static_cast<unsigned char>(random());
        auto key = secp256k1_pubkey{};
        if (secp256k1_ec_pubkey_create(context, &key, secret) != 1) continue;
        unsigned char compressed[33];
        unsigned char full[65];
        auto size = sizeof(compressed);
        secp256k1_ec_pubkey_serialize(context, compressed, &size, &key, SECP256K1_EC_COMPRESSED);
        size = sizeof(full);
        secp256k1_ec_pubkey_serialize(context, full, &size, &key, SECP256K1_EC_UNCOMPRESSED);
        odd_seen = odd_seen || compressed[0] == 0x03;
        const auto text =
            lowercase(to_hex(std::vector<unsigned char>(compressed, compressed + 33)).substr(2));
        const auto from_text = calculate_address(text);
        const auto from_bytes = calculate_address(std::vector<unsigned char>(full + 1, full + 65));
        ASSERT_TRUE(from_text.has_value()) << text << ": " << from_text.get_error();
        EXPECT_EQ(from_text.get_value(), lowercase(to_hex(from_bytes.get_value()).substr(2))) << text;
    }
    EXPECT_TRUE(odd_seen);
    secp256k1_context_destroy(context);
}

TEST(EvmAddress, CompressedKeyRefusals)
{
    const auto x = std::string{"79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"};
    const struct
    {
        std::string key;
        std::string error;
    } cases[] = {
        {"04" + x + x, "Compressed pubkey 04" + x + x + " is not valid - incorrect prefix"},
        {"02", "Compressed pubkey 02 is not valid - incorrect prefix"},
        {"02" + x.substr(1), "Compressed pubkey 02" + x.substr(1) + " has not correct size 63 instead of 64"},
        // x = 5 is not on the curve
        {"02" + std::string(63, '0') + "5", "The equation using compressed y is not correct"},
        {"02" + x.substr(1) + "z",
         "Calculation ETH address error: Unexpected content found while parsing character string."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto address = calculate_address(c.key);
        ASSERT_FALSE(address.has_value());
        EXPECT_EQ(address.get_error(), c.error);
    }
    const auto short_text = calculate_address(std::string{"0"});
    ASSERT_FALSE(short_text.has_value());
    EXPECT_EQ(short_text.get_error().rfind("Calculation ETH address error: ", 0), 0u);
    EXPECT_EQ(calculate_address(std::vector<unsigned char>{}).get_value().size(), 20u);
}
} // namespace eth_crypto_address_tests
} // namespace
