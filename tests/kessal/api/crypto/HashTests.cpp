#include <gtest/gtest.h>

#include <array>
#include <string>

#include "kessal/api/crypto/Hash.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/session/Facade.hpp"

namespace kessal::api::crypto
{
namespace
{
namespace api_crypto_hash_tests
{
using kessal::crypto::HashType;
using test::bytes;
using test::hex;

class HashService : public ::testing::Test
{
protected:
    test::Facade facade_{};
    const Hash& hash_{facade_.Crypto().Hash()};

    auto streaming(HashType type, std::string_view input) -> std::string
    {
        auto hasher = hash_.Hasher(type);
        auto out = std::string{};
        EXPECT_TRUE(hasher(input));
        EXPECT_TRUE(hasher(util::writer(out)));

        return hex(out);
    }
    auto basic(HashType type, std::string_view input) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(hash_.HasherBasic(type)(input, util::writer(out)));

        return hex(out);
    }
};

TEST_F(HashService, DigestsInBothModes)
{
    constexpr struct
    {
        HashType type;
        std::string_view input;
        std::string_view expected;
    } vectors[] = {
        {HashType::Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashType::Sha256D, "abc", "4f8b42c22dd3729b519ba6f68d2da7cc5b2d606d05daed5ad5128cc03e6c6358"},
        {HashType::Sha256DC, "abc", "4f8b42c2"},
        {HashType::Bitcoin, "abc", "bb1be98c142444d7a56aa3981c3942a978e4dc33"},
        {HashType::Ripemd160, "abc", "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc"},
        {HashType::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashType::Blake2b512, "abc",
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc9518d"
         "38aa8dbf1925ab92386edd4009923"},
        {HashType::Keccak256, "", "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {HashType::Ethereum, "", "dcc703c0e500b653ca82273b7bfad8045d85a470"},
    };

    for (const auto& v : vectors) {
        SCOPED_TRACE(kessal::crypto::print(v.type));
        EXPECT_EQ(streaming(v.type, v.input), v.expected);
        EXPECT_EQ(basic(v.type, v.input), v.expected);
    }

    // A compound resets itself after each digest.
    auto hasher = hash_.Hasher(HashType::Sha256D);
    auto first = std::string{};
    auto second = std::string{};
    EXPECT_TRUE(hasher("abc") && hasher(util::writer(first)));
    EXPECT_TRUE(hasher("abc") && hasher(util::writer(second)));
    EXPECT_EQ(first, second);
}

// The genesis block header, fed in pieces across the 64-byte block boundary, with the hasher moved half-way:
// its identifier is the double SHA-256 of the header, bytes reversed in the usual display.
TEST_F(HashService, HeaderDigestInPieces)
{
    const auto header =
        bytes("0100000000000000000000000000000000000000000000000000000000000000000000003ba3edfd7a7b1"
              "2b27ac72c3e67768f617fc81bc3888a51323a9fb8aa4b1e5e4a29ab5f49ffff001d1dac2b7c");
    const auto expected = std::string{"6fe28c0ab6f1b372c1a6a246ae63f74f931e8365e15a089c68d6190000000000"};
    auto hasher = hash_.Hasher(HashType::Sha256D);
    EXPECT_TRUE(hasher(header.substr(0, 1)) && hasher(header.substr(1, 62)));
    auto moved = std::move(hasher);
    EXPECT_TRUE(moved(header.substr(63)));
    auto out = std::string{};
    EXPECT_TRUE(moved(util::writer(out)));
    EXPECT_EQ(hex(out), expected);
    EXPECT_EQ(basic(HashType::Sha256D, header), expected);

    // A digest that does not fit fails and starts the hasher over.
    auto small = std::array<char, 31>{};
    EXPECT_TRUE(moved("abc"));
    EXPECT_FALSE(moved(util::preallocated(small.size(), small.data())));
    EXPECT_TRUE(moved(header) && moved(util::writer(out = {})));
    EXPECT_EQ(hex(out), expected);
}

TEST_F(HashService, KeyedHashesAndHMAC)
{
    const auto siphash_key = bytes("000102030405060708090a0b0c0d0e0f");
    const auto message = bytes("000102030405060708090a0b0c0d0e");
    auto streamed = std::string{};
    auto keyed = hash_.Hasher(HashType::SipHash24, siphash_key);
    EXPECT_TRUE(keyed(message) && keyed(util::writer(streamed)));
    EXPECT_EQ(hex(streamed), "e545be4961ca29a1");
    auto once = std::string{};
    EXPECT_TRUE(hash_.HasherBasic(HashType::SipHash24, siphash_key)(message, util::writer(once)));
    EXPECT_EQ(hex(once), "e545be4961ca29a1");

    auto murmur = std::string{};
    EXPECT_TRUE(hash_.HasherBasic(HashType::MurmurHash3_32, bytes("01000000"))("", util::writer(murmur)));
    EXPECT_EQ(hex(murmur), "b7284e51");

    // BIP-32 test vector 1: the master key is HMAC-SHA512 of the seed under "Bitcoin seed".
    auto master = std::string{};
    EXPECT_TRUE(hash_.HMAC(HashType::Sha512, "Bitcoin seed", bytes("000102030405060708090a0b0c0d0e0f"),
                           util::writer(master)));
    EXPECT_EQ(hex(master), "e8f32e723decf4051aefac8e2c93c9c5b214313817cdb01a1494b917c8436b35"
                           "873dff81c02f525623fd1fe5167eac3a55a049de3d314bb42ee227ffed37d508");
    auto nothing = std::string{};
    EXPECT_FALSE(hash_.HMAC(HashType::Blake2b256, "key", "data", util::writer(nothing)));
    EXPECT_FALSE(hash_.Hasher(HashType::Error).IsValid());
    EXPECT_FALSE(hash_.HasherBasic(HashType::Sha256, "key").IsValid());
}

TEST_F(HashService, KeyDerivation)
{
    auto seed = std::string{};
    EXPECT_TRUE(hash_.PKCS5_PBKDF2_HMAC(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "mnemonicTREZOR", 2048, HashType::Sha512, 64, util::writer(seed)));
    EXPECT_EQ(hex(seed).substr(0, 32), "c55257c360c07c72029aebc1b53c05ed");

    // RFC 7914 section 12, first vector.
    auto scrypt = std::string{};
    EXPECT_TRUE(hash_.Scrypt("", "", 16, 1, 1, 64, util::writer(scrypt)));
    EXPECT_EQ(hex(scrypt), "77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442"
                           "fcd0069ded0948f8326a753a0fc81f17e8d3e0fb2e0d3628cf35e20c38d18906");
}

TEST_F(HashService, ProviderChoice)
{
    const auto& internal = hash_.Internal();

    EXPECT_EQ(internal.DefaultNonKeyedStreamingProviderName(HashType::Sha256D), "kessal");
    EXPECT_EQ(internal.DefaultNonKeyedStreamingProviderName(HashType::Error), "no provider");
    // SHA-256 is served in both modes by OpenSSL's low-level functions, ahead of the listed providers.
    EXPECT_EQ(internal.DefaultNonKeyedStreamingProviderName(HashType::Sha256), "openssl");
    EXPECT_EQ(internal.DefaultNonKeyedStreamingProviderName(HashType::Sha512), "botan");
    EXPECT_EQ(internal.DefaultNonKeyedStreamingProviderName(HashType::Ripemd160), "openssl");
    EXPECT_EQ(internal.DefaultNonKeyedBasicProviderName(HashType::Sha256), "openssl");
    EXPECT_EQ(internal.DefaultNonKeyedBasicProviderName(HashType::Sha512), "libsodium");
    EXPECT_EQ(internal.DefaultNonKeyedBasicProviderName(HashType::Sha256D), "kessal");
    EXPECT_EQ(internal.DefaultKeyedBasicProviderName(HashType::MurmurHash3_32), "fallback");
    EXPECT_EQ(internal.DefaultKeyedStreamingProviderName(HashType::MurmurHash3_32), "no provider");
    // Botan, then OpenSSL; libsodium has no streaming SHA-256.
    const auto sha256 = internal.NonKeyedStreamingProviders(HashType::Sha256);
    ASSERT_EQ(sha256.size(), 2u);
    EXPECT_EQ(sha256[0]->ProviderName(), "botan");
    EXPECT_EQ(sha256[1]->ProviderName(), "openssl");
    EXPECT_TRUE(internal.NonKeyedStreamingProviders(HashType::Sha256D).empty());
}
} // namespace api_crypto_hash_tests
} // namespace
} // namespace kessal::api::crypto
