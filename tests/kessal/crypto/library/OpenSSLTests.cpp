#include <gtest/gtest.h>

#include <string>

#include "kessal/crypto/Argon2.hpp"
#include "kessal/crypto/library/OpenSSL.hpp"
#include "tests/kessal/crypto/Helpers.hpp"

namespace kessal::crypto::library
{
namespace
{
namespace crypto_library_open_ssl_tests
{
using test::bytes;
using test::hex;

auto digest(const OpenSSL& ssl, HashType type, std::string_view input) -> std::string
{
    auto hasher = ssl.Hasher(type);
    auto out = std::string{};
    EXPECT_TRUE(hasher(input));
    EXPECT_TRUE(hasher(util::writer(out)));

    return hex(out);
}

TEST(OpenSSLProvider, DigestVectors)
{
    const auto ssl = OpenSSL{};
    constexpr struct
    {
        HashType type;
        std::string_view input;
        std::string_view expected;
    } vectors[] = {
        // FIPS 180-4, RFC 7693, the RIPEMD-160 page and the Keccak team's empty-input value.
        {HashType::Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashType::Sha512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454"
         "d4423643ce80e2a9ac94fa54ca49f"},
        {HashType::Blake2b512, "abc",
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc9518d"
         "38aa8dbf1925ab92386edd4009923"},
        {HashType::Ripemd160, "abc", "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc"},
        {HashType::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashType::Keccak256, "", "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {HashType::Keccak256, "abc", "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45"},
    };

    for (const auto& v : vectors) {
        SCOPED_TRACE(print(v.type));
        EXPECT_EQ(digest(ssl, v.type, v.input), v.expected);
    }

    // A digest finalised twice without input is the digest of nothing both times.
    auto hasher = ssl.Hasher(HashType::Sha256);
    auto first = std::string{};
    auto second = std::string{};
    EXPECT_TRUE(hasher(util::writer(first)));
    EXPECT_TRUE(hasher(util::writer(second)));
    EXPECT_EQ(hex(first), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(first, second);
}

TEST(OpenSSLProvider, Lists)
{
    const auto ssl = OpenSSL{};
    const auto streaming = ssl.SupportedStreaming();

    EXPECT_EQ(ssl.ProviderName(), "openssl");
    EXPECT_EQ(std::vector<HashType>(streaming.begin(), streaming.end()),
              (std::vector<HashType>{HashType::Sha256, HashType::Sha512, HashType::Blake2b512,
                                     HashType::Ripemd160, HashType::Sha1, HashType::Keccak256}));
    ASSERT_EQ(ssl.SupportedStreamingKeyed().size(), 1u);
    EXPECT_EQ(ssl.SupportedStreamingKeyed()[0], HashType::SipHash24);
    EXPECT_EQ(ssl.CanHMAC().size(), 2u);
    EXPECT_TRUE(ssl.SupportedBasic().empty());
    EXPECT_FALSE(ssl.Hasher(HashType::Blake2b256).IsValid());
    EXPECT_FALSE(ssl.Hasher(HashType::Sha256, "key").IsValid());
}

TEST(OpenSSLProvider, SipHash)
{
    const auto ssl = OpenSSL{};
    const auto key = bytes("000102030405060708090a0b0c0d0e0f");
    auto out = std::string{};
    // The SipHash paper's vectors, output bytes little-endian.
    auto hasher = ssl.Hasher(HashType::SipHash24, key);
    EXPECT_TRUE(hasher(util::writer(out)));
    EXPECT_EQ(hex(out), "310e0edd47db6f72");

    auto again = std::string{};
    EXPECT_TRUE(hasher(bytes("000102030405060708090a0b0c0d0e")));
    EXPECT_TRUE(hasher(util::writer(again)));
    EXPECT_EQ(hex(again), "e545be4961ca29a1");

    auto shortkey = ssl.Hasher(HashType::SipHash24, key.substr(1));
    auto nothing = std::string{};
    EXPECT_FALSE(shortkey("abc"));
    EXPECT_FALSE(shortkey(util::writer(nothing)));
    EXPECT_TRUE(nothing.empty());
}

TEST(OpenSSLProvider, HMAC)
{
    const auto ssl = OpenSSL{};
    // RFC 4231 test cases 1 and 2.
    const auto key1 = std::string(20, '\x0b');
    const auto data1 = std::string{"Hi There"};
    auto out = std::string{};
    EXPECT_TRUE(ssl.HMAC(HashType::Sha256, key1, data1, util::writer(out)));
    EXPECT_EQ(hex(out), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    out.clear();
    EXPECT_TRUE(ssl.HMAC(HashType::Sha512, "Jefe", "what do ya want for nothing?", util::writer(out)));
    EXPECT_EQ(hex(out), "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d03"
                        "4f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
    out.clear();
    EXPECT_TRUE(ssl.HMAC(HashType::Keccak256, "key", "data", util::writer(out)));
    EXPECT_EQ(out.size(), 32u);

    constexpr struct
    {
        HashType type;
        std::string_view key;
        std::string_view data;
        const char* why;
    } refused[] = {
        {HashType::Sha256, "key", "", "invalid input"},
        {HashType::Sha256, "", "data", "invalid key"},
        {HashType::Blake2b160, "key", "data", "invalid hash type"},
        {HashType::MurmurHash3_32, "key", "data", "failed to allocate space for output"},
    };

    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        auto nothing = std::string{};
        EXPECT_FALSE(ssl.HMAC(r.type, r.key, r.data, util::writer(nothing)));
    }
}

TEST(OpenSSLProvider, PBKDF2)
{
    const auto ssl = OpenSSL{};
    auto out = std::string(20, '\0');
    // RFC 6070 test case 2.
    EXPECT_TRUE(ssl.PKCS5_PBKDF2_HMAC("password", 8, "salt", 4, 2, HashType::Sha1, out.size(), out.data()));
    EXPECT_EQ(hex(out), "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    // BIP-39: "abandon" x11 "about" with the passphrase "TREZOR", 2048 rounds of HMAC-SHA512.
    const auto words = std::string{
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"};
    const auto salt = std::string{"mnemonicTREZOR"};
    auto seed = std::string(64, '\0');
    EXPECT_TRUE(ssl.PKCS5_PBKDF2_HMAC(words.data(), words.size(), salt.data(), salt.size(), 2048,
                                      HashType::Sha512, seed.size(), seed.data()));
    EXPECT_EQ(hex(seed).substr(0, 32), "c55257c360c07c72029aebc1b53c05ed");

    EXPECT_FALSE(
        ssl.PKCS5_PBKDF2_HMAC("password", 8, "salt", 4, 2, HashType::Blake2b160, out.size(), out.data()));
    EXPECT_FALSE(
        ssl.PKCS5_PBKDF2_HMAC("password", 8, "salt", 4, 2147483648u, HashType::Sha1, out.size(), out.data()));
}

TEST(Argon2, ReferenceValuesAndRefusals)
{
    const auto password = std::string(32, '\x01');
    const auto salt = std::string(16, '\x02');
    auto out = std::string(32, '\0');
    auto span = std::span<std::byte>{reinterpret_cast<std::byte*>(out.data()), out.size()};

    // Argon2id, 3 passes, 64 KiB, 4 lanes, no secret or associated data: computed with libargon2, which
    // reproduces the RFC 9106 vectors.
    EXPECT_TRUE(argon_openssl(symmetric::Source::Argon2id, password, salt, 3, 65536, 4, span));
    EXPECT_EQ(hex(out), "d38f3b81e30cd2bb524616fdc13fae1eb6110bc0c2ec0f8f6fd3f40f053c72c1");

    EXPECT_FALSE(argon_openssl(symmetric::Source::Raw, password, salt, 3, 65536, 1, span));
    // Below the minimum memory for four lanes.
    EXPECT_FALSE(argon_openssl(symmetric::Source::Argon2i, password, salt, 3, 1024, 4, span));
}
} // namespace crypto_library_open_ssl_tests
} // namespace
} // namespace kessal::crypto::library
