#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "kessal/crypto/library/botan/Names.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/library/Providers.hpp"
#include "tests/support/LogCapture.hpp"

namespace kessal::crypto::library
{
namespace
{
namespace crypto_library_botan_tests
{
using test::bytes;
using test::hex;
using test::logged;

constexpr auto sha256_abc_ =
    std::string_view{"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"};
constexpr auto sha256_a_ =
    std::string_view{"ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb"};
constexpr auto blake2b512_abc_ = std::string_view{
    "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc9518d"
    "38aa8dbf1925ab92386edd4009923"};
constexpr auto sha256_b_ =
    std::string_view{"3e23e8160039594a33894f6564e1b1348bbd7a0088d42c4acb73eeaed59c009d"};

class BotanProvider : public ::testing::Test
{
protected:
    library::Botan botan_{};

    static auto digest(hasher::Streaming& hasher) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(hasher(util::writer(out)));

        return hex(out);
    }
};

TEST_F(BotanProvider, StreamingHashes)
{
    struct Case
    {
        HashType type;
        std::string_view input;
        std::string_view expected;
    };
    // FIPS 180, RFC 7693 appendix A, and Keccak-256 with its own padding (not SHA3-256).
    constexpr Case cases[] = {
        {HashType::Sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {HashType::Sha256, "abc", sha256_abc_},
        {HashType::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashType::Blake2b512, "abc", blake2b512_abc_},
        {HashType::Keccak256, "", "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(print(c.type));
        auto hasher = botan_.Hasher(c.type);
        if (false == c.input.empty()) { ASSERT_TRUE(hasher(c.input)); }
        EXPECT_EQ(digest(hasher), c.expected);
    }
}

TEST_F(BotanProvider, EachOutputEndsTheComputation)
{
    auto hasher = botan_.Hasher(HashType::Sha256);
    ASSERT_TRUE(hasher("a"));
    EXPECT_EQ(digest(hasher), sha256_a_);
    ASSERT_TRUE(hasher("b"));
    EXPECT_EQ(digest(hasher), sha256_b_);

    ASSERT_TRUE(hasher("a"));
    ASSERT_TRUE(hasher("bc"));
    EXPECT_EQ(digest(hasher), sha256_abc_);

    // A copy made mid-way continues independently.
    ASSERT_TRUE(hasher("a"));
    auto copy = hasher::Streaming{hasher, {}};
    ASSERT_TRUE(hasher("bc"));
    ASSERT_TRUE(copy("bc"));
    EXPECT_EQ(digest(hasher), sha256_abc_);
    EXPECT_EQ(digest(copy), sha256_abc_);

    // A failed output drops what came before it.
    ASSERT_TRUE(hasher("x"));
    auto small = std::array<char, 31>{};
    auto ok = true;
    const auto log = logged([&] { ok = hasher(util::preallocated(small.size(), small.data())); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("failed to reserve output buffer"), std::string::npos);
    ASSERT_TRUE(hasher("a"));
    EXPECT_EQ(digest(hasher), sha256_a_);
}

TEST_F(BotanProvider, UnnamedTypeFailsAtFirstUse)
{
    auto hasher = botan_.Hasher(HashType::Ripemd160);
    EXPECT_TRUE(hasher.IsValid());
    auto ok = true;
    auto log = logged([&] { ok = hasher("abc"); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("algorithm not defined"), std::string::npos);
    auto keyed = botan_.Hasher(HashType::Sha256, "key");
    log = logged([&] { ok = keyed("abc"); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("algorithm not defined"), std::string::npos);
}

TEST_F(BotanProvider, KeyedHashes)
{
    // SipHash-2-4 of the paper's key 00..0f; Botan writes the 64-bit tag little-endian as the reference does.
    const auto key = bytes("000102030405060708090a0b0c0d0e0f");
    auto sip = botan_.Hasher(HashType::SipHash24, key);
    ASSERT_TRUE(sip(bytes("000102030405060708090a0b0c0d0e")));
    EXPECT_EQ(digest(sip), "e545be4961ca29a1");

    // Keyed BLAKE2b agrees with the libsodium provider's one-shot form (RFC 7693's keyed construction); an
    // empty key means no key in both, as the published unkeyed digest shows.
    ::test::Providers providers{};
    for (const auto type : {HashType::Blake2b160, HashType::Blake2b256, HashType::Blake2b512}) {
        for (const auto key : {std::string_view{"k"}, std::string_view{}}) {
            SCOPED_TRACE(testing::Message() << print(type) << " with a key of " << key.size() << " bytes");
            auto streaming = botan_.Hasher(type, key);
            ASSERT_TRUE(streaming("ab"));
            ASSERT_TRUE(streaming("c"));
            auto expected = std::string{};
            auto basic = providers.sodium_.HasherBasic(type, key);
            ASSERT_TRUE(basic("abc", util::writer(expected)));
            EXPECT_EQ(digest(streaming), hex(expected));
        }
    }
    auto unkeyed = botan_.Hasher(HashType::Blake2b512, "");
    ASSERT_TRUE(unkeyed("abc"));
    EXPECT_EQ(digest(unkeyed), blake2b512_abc_);

    // Reset with a key changes the key; without one it keeps it.
    auto blake = botan_.Hasher(HashType::Blake2b256, "k");
    ASSERT_TRUE(blake("abc"));
    const auto withK = digest(blake);
    ASSERT_TRUE(blake.Reset(std::string_view{"other"}));
    ASSERT_TRUE(blake("abc"));
    EXPECT_NE(digest(blake), withK);
    ASSERT_TRUE(blake.Reset(std::nullopt));
    ASSERT_TRUE(blake("abc"));
    EXPECT_NE(digest(blake), withK);
    ASSERT_TRUE(blake.Reset(std::string_view{"k"}));
    ASSERT_TRUE(blake("abc"));
    EXPECT_EQ(digest(blake), withK);

    struct Case
    {
        HashType type;
        std::string key;
        const char* text;
    };
    const Case cases[] = {
        {HashType::SipHash24, std::string(15u, 'k'), "key too short"},
        {HashType::Blake2b256, std::string(65u, 'k'), "key too long"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto hasher = botan_.Hasher(c.type, c.key);
        auto ok = true;
        const auto log = logged([&] { ok = hasher("abc"); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.text), std::string::npos);
    }
}

// RFC 4231 test case 2, both sizes.
TEST_F(BotanProvider, Hmac)
{
    auto out = std::string{};
    ASSERT_TRUE(botan_.HMAC(HashType::Sha256, "Jefe", "what do ya want for nothing?", util::writer(out)));
    EXPECT_EQ(hex(out), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    out.clear();
    ASSERT_TRUE(botan_.HMAC(HashType::Sha512, "Jefe", "what do ya want for nothing?", util::writer(out)));
    EXPECT_EQ(hex(out), "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d03"
                        "4f65f8f0e6fdcaeab1a34d4a6b4b"
                        "636e070a38bce737");

    out.clear();
    auto ok = true;
    auto log = logged([&] { ok = botan_.HMAC(HashType::Blake2b256, "key", "data", util::writer(out)); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(out.empty());
    log = logged(
        [&] { ok = botan_.HMAC(HashType::Sha256, std::string(4097u, 'k'), "data", util::writer(out)); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("key too long"), std::string::npos);
}

// RFC 7914 section 11: PBKDF2-HMAC-SHA256 of "passwd" and "salt", one iteration, 64 bytes.
TEST_F(BotanProvider, Pbkdf2)
{
    auto out = std::array<std::uint8_t, 64>{};
    ASSERT_TRUE(
        botan_.PKCS5_PBKDF2_HMAC("passwd", 6u, "salt", 4u, 1u, HashType::Sha256, out.size(), out.data()));
    EXPECT_EQ(hex({reinterpret_cast<const char*>(out.data()), out.size()}),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef"
              "317c71b845b1e30b"
              "d509112041d3a19783");

    auto ok = true;
    const auto log = logged([&] {
        ok = botan_.PKCS5_PBKDF2_HMAC("p", 1u, "s", 1u, 1u, HashType::Blake2b256, out.size(), out.data());
    });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("unsupported hash function: Blake2b256"), std::string::npos);
}

TEST_F(BotanProvider, Surface)
{
    EXPECT_EQ(botan_.ProviderName(), "botan");
    EXPECT_TRUE(botan_.SupportedBasic().empty());
    EXPECT_TRUE(botan_.SupportedBasicKeyed().empty());
    EXPECT_EQ(botan_.SupportedStreaming().size(), 7u);
    EXPECT_EQ(botan_.SupportedStreamingKeyed().size(), 4u);
    EXPECT_EQ(botan_.CanHMAC().size(), 2u);

    for (const auto type : botan_.SupportedStreaming()) {
        EXPECT_FALSE(botan::translate_hash(type).empty());
    }
    for (const auto type : botan_.SupportedStreamingKeyed()) {
        EXPECT_FALSE(botan::translate_mac(type).empty());
    }
    EXPECT_TRUE(botan::translate_hash(HashType::Ripemd160).empty());
}
} // namespace crypto_library_botan_tests
} // namespace
} // namespace kessal::crypto::library
