#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/library/sodium/HasherPrivate.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/library/Providers.hpp"
#include "tests/support/LogCapture.hpp"

namespace kessal::crypto::library
{
namespace
{
namespace crypto_library_sodium_tests
{
using test::bytes;
using test::hex;
using test::logged;

class Sodium : public ::testing::Test
{
protected:
    test::Providers providers_{};
    const library::Sodium& sodium_{providers_.sodium_};

    auto basic(HashType type, std::string_view input) const -> std::string
    {
        auto out = std::string{};
        auto hasher = sodium_.HasherBasic(type);
        EXPECT_TRUE(hasher(input, util::writer(out)));

        return hex(out);
    }
    auto keyed(HashType type, std::string_view key, std::string_view input) const -> std::string
    {
        auto out = std::string{};
        auto hasher = sodium_.HasherBasic(type, key);
        EXPECT_TRUE(hasher(input, util::writer(out)));

        return hex(out);
    }
};

// FIPS 180-2 "abc", RFC 7693 appendix A, and the SipHash paper's reference key 00..0f.
TEST_F(Sodium, PublishedDigests)
{
    EXPECT_EQ(basic(HashType::Sha256, "abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(basic(HashType::Sha512, "abc"), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d3"
                                              "9a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
                                              "80e2a9ac94fa54ca49f");
    EXPECT_EQ(basic(HashType::Blake2b512, "abc"), "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdb"
                                                  "ffa2d17d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925"
                                                  "ab92386edd4009923");
    EXPECT_EQ(basic(HashType::Blake2b160, "abc").size(), 40u);
    EXPECT_EQ(basic(HashType::Blake2b256, "abc").size(), 64u);

    const auto key = bytes("000102030405060708090a0b0c0d0e0f");
    EXPECT_EQ(keyed(HashType::SipHash24, key, ""), "310e0edd47db6f72");
    EXPECT_EQ(keyed(HashType::SipHash24, key, bytes("000102030405060708090a0b0c0d0e")), "e545be4961ca29a1");
    // An empty BLAKE2b key means no key.
    EXPECT_EQ(keyed(HashType::Blake2b256, "", "abc"), basic(HashType::Blake2b256, "abc"));
}

TEST_F(Sodium, SiphashKeyIsPaddedOrCut)
{
    const auto five = std::string{"\x01\x02\x03\x04\x05"};
    const auto padded = five + std::string(11u, '\0');
    EXPECT_EQ(keyed(HashType::SipHash24, five, "data"), keyed(HashType::SipHash24, padded, "data"));

    const auto twenty = std::string{"0123456789abcdefXYZW"};
    EXPECT_EQ(keyed(HashType::SipHash24, twenty, "data"),
              keyed(HashType::SipHash24, twenty.substr(0, 16), "data"));

    // Reset refuses a key longer than 16 bytes and leaves the hasher without a key.
    auto hasher = sodium::Siphash{twenty, {}};
    auto out = std::string{};
    auto ok = true;
    const auto log = logged([&] { ok = hasher.Reset(twenty); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("invalid key size"), std::string::npos);
    EXPECT_TRUE(hasher.Reset(std::nullopt));
    EXPECT_TRUE(hasher("data", util::writer(out)));
    EXPECT_EQ(hex(out), keyed(HashType::SipHash24, std::string(16u, '\0'), "data"));
}

TEST_F(Sodium, RefusedHasherTypes)
{
    struct Case
    {
        bool keyed;
        HashType type;
        const char* text;
    };
    constexpr Case cases[] = {
        {true, HashType::Sha256, "unsupported hash type: Sha256"},
        {false, HashType::SipHash24, "unsupported hash type: SipHash24"},
        {false, HashType::Ripemd160, "unsupported hash type: Ripemd160"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto valid = true;
        const auto log = logged([&] {
            valid = c.keyed ? sodium_.HasherBasic(c.type, "key").IsValid()
                            : sodium_.HasherBasic(c.type).IsValid();
        });
        EXPECT_FALSE(valid);
        EXPECT_NE(log.find(c.text), std::string::npos);
    }
}

TEST_F(Sodium, HasherNeedsExactOutputSize)
{
    auto buffer = std::array<char, 31>{};
    auto hasher = sodium_.HasherBasic(HashType::Sha256);
    auto ok = true;
    const auto log = logged([&] { ok = hasher("abc", util::preallocated(buffer.size(), buffer.data())); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("failed to reserve output buffer"), std::string::npos);
}

// RFC 4231 test cases 1 and 2.
TEST_F(Sodium, Hmac)
{
    struct Case
    {
        HashType type;
        std::string key;
        std::string data;
        std::string_view expected;
    };
    const Case cases[] = {
        {HashType::Sha256, std::string(20u, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {HashType::Sha512, std::string(20u, '\x0b'), "Hi There",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9"
         "d914eeb61f17"
         "02e696c203a126854"},
        {HashType::Sha256, "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    };

    for (const auto& c : cases) {
        auto out = std::string{};
        EXPECT_TRUE(sodium_.HMAC(c.type, c.key, c.data, util::writer(out)));
        EXPECT_EQ(hex(out), c.expected);
    }

    struct Bad
    {
        HashType type;
        std::string_view key;
        std::string_view data;
        const char* text;
    };
    constexpr Bad bad[] = {
        {HashType::Sha256, "key", "", "invalid input"},
        {HashType::Sha256, "", "", "invalid input"},
        {HashType::Sha256, "", "data", "invalid key"},
        {HashType::Blake2b256, "key", "data", "unsupported hmac type: Blake2b256"},
    };

    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        auto out = std::string{};
        auto ok = true;
        const auto log = logged([&] { ok = sodium_.HMAC(c.type, c.key, c.data, util::writer(out)); });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(log.find(c.text), std::string::npos);
    }
}

class SodiumSymmetric : public Sodium
{
protected:
    // RFC 8439 section 2.8.2: key 80..9f, nonce 07000000 40..47.
    const std::string key_{bytes("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f")};
    const std::string iv_{bytes("070000004041424344454647")};
    const std::string plaintext_{"Ladies and Gentlemen of the class of '99: If I could offer you only one "
                                 "tip for the future, sunscreen would "
                                 "be it."};

    auto encrypt(std::string_view plaintext, std::string_view key, std::string_view iv,
                 protobuf::Ciphertext& out) const -> bool
    {
        out.set_mode(protobuf::SMODE_CHACHA20POLY1305);
        out.set_iv(std::string{iv});

        return sodium_.Encrypt(reinterpret_cast<const std::uint8_t*>(plaintext.data()), plaintext.size(),
                               reinterpret_cast<const std::uint8_t*>(key.data()), key.size(), out);
    }
    auto decrypt(const protobuf::Ciphertext& in, std::string_view key, std::string& out) const -> bool
    {
        out.assign(in.data().size(), '\0');

        return sodium_.Decrypt(in, reinterpret_cast<const std::uint8_t*>(key.data()), key.size(),
                               reinterpret_cast<std::uint8_t*>(out.data()));
    }
};

TEST_F(SodiumSymmetric, ChaCha20Poly1305)
{
    auto record = protobuf::Ciphertext{};
    ASSERT_TRUE(encrypt(plaintext_, key_, iv_, record));
    EXPECT_EQ(record.version(), 1u);
    EXPECT_EQ(record.tag().size(), 16u);
    // No associated data enters the tag here, but the cipher stream is the RFC's.
    EXPECT_EQ(hex(record.data()), "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8c"
                                  "a9671282fafb69da92728b1a71de0a9e060b2"
                                  "905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4"
                                  "831d7bc3ff4def08e4b7a9de576d26586cec6"
                                  "4b6116");

    auto out = std::string{};
    EXPECT_TRUE(decrypt(record, key_, out));
    EXPECT_EQ(out, plaintext_);

    // Any changed bit fails without a log line.
    for (auto field : {&protobuf::Ciphertext::mutable_data, &protobuf::Ciphertext::mutable_tag,
                       &protobuf::Ciphertext::mutable_iv}) {
        auto tampered = record;
        ((tampered.*field)())->at(0) ^= 0x01;
        auto ok = true;
        const auto log = logged([&] { ok = decrypt(tampered, key_, out); });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(log.empty()) << log;
    }

    auto wrongKey = key_;
    wrongKey[31] ^= 0x01;
    EXPECT_FALSE(decrypt(record, wrongKey, out));

    auto empty = protobuf::Ciphertext{};
    ASSERT_TRUE(encrypt("", key_, iv_, empty));
    EXPECT_TRUE(empty.data().empty());
    EXPECT_EQ(empty.tag().size(), 16u);
    EXPECT_TRUE(decrypt(empty, key_, out));
}

TEST_F(SodiumSymmetric, RefusedRecordsAndSizes)
{
    struct Case
    {
        std::string key;
        std::string iv;
        const char* text;
    };
    const Case cases[] = {
        {key_, std::string(24u, '\0'), "Incorrect nonce size."},
        {key_.substr(0, 31), iv_, "Incorrect key size."},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = protobuf::Ciphertext{};
        auto ok = true;
        const auto log = logged([&] { ok = encrypt("abc", c.key, c.iv, record); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.text), std::string::npos);
    }

    auto record = protobuf::Ciphertext{};
    record.set_iv(iv_);
    auto ok = true;
    auto log = logged([&] {
        ok = sodium_.Encrypt(reinterpret_cast<const std::uint8_t*>("abc"), 3u,
                             reinterpret_cast<const std::uint8_t*>(key_.data()), 32u, record);
    });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Incorrect mode."), std::string::npos);

    // A short tag is refused before libsodium reads past it.
    ASSERT_TRUE(encrypt("abc", key_, iv_, record));
    record.mutable_tag()->resize(15u);
    auto out = std::string{};
    EXPECT_FALSE(decrypt(record, key_, out));

    auto size = std::size_t{1};
    log = logged([&] { size = sodium_.KeySize(symmetric::Algorithm::Error); });
    EXPECT_EQ(size, 0u);
    EXPECT_NE(log.find("Unsupported encryption mode (0)."), std::string::npos);
    log = logged([&] { size = sodium_.SaltSize(symmetric::Source::ECDH); });
    EXPECT_EQ(size, 0u);
    EXPECT_NE(log.find("Unsupported key type (2)."), std::string::npos);
    EXPECT_EQ(sodium_.SaltSize(symmetric::Source::Argon2id), 16u);
    EXPECT_EQ(sodium_.IvSize(sodium_.DefaultMode()), 12u);
    EXPECT_EQ(sodium_.TagSize(sodium_.DefaultMode()), 16u);
}

class SodiumDerive : public Sodium
{
protected:
    std::string salt_ = std::string(16u, '\x02');

    auto derive(std::string_view password, symmetric::Source type, std::uint64_t operations,
                std::uint64_t memory, std::uint64_t threads, std::string& out, std::size_t size = 32u,
                const char* input = nullptr) const -> bool
    {
        out.assign(size, '\0');
        const auto* in = (nullptr == input) ? password.data() : input;

        return sodium_.Derive(reinterpret_cast<const std::uint8_t*>(in), password.size(),
                              reinterpret_cast<const std::uint8_t*>(salt_.data()), salt_.size(), operations,
                              memory, threads, type, reinterpret_cast<std::uint8_t*>(out.data()), out.size());
    }
};

TEST_F(SodiumDerive, Argon2)
{
    const auto password = std::string(32u, '\x01');
    auto one = std::string{};
    auto zero = std::string{};
    auto four = std::string{};

    // Reference value computed with libargon2, which reproduces the RFC 9106 vectors: Argon2id, t=3, 64 KiB,
    // 4 lanes, no secret and no associated data.
    ASSERT_TRUE(derive(password, symmetric::Source::Argon2id, 3u, 65536u, 4u, four));
    EXPECT_EQ(hex(four), "d38f3b81e30cd2bb524616fdc13fae1eb6110bc0c2ec0f8f6fd3f40f053c72c1");

    // One lane runs in libsodium; libargon2 must agree with it.
    for (const auto type : {symmetric::Source::Argon2i, symmetric::Source::Argon2id}) {
        ASSERT_TRUE(derive(password, type, 3u, 65536u, 1u, one));
        ASSERT_TRUE(derive(password, type, 3u, 65536u, 0u, zero));
        EXPECT_EQ(one, zero);
        auto reference = std::string(32u, '\0');
        ASSERT_TRUE(
            HashingProvider::Argon(type, password, salt_, 3u, 65536u, 1u,
                                   {reinterpret_cast<std::byte*>(reference.data()), reference.size()}));
        EXPECT_EQ(hex(one), hex(reference));
    }

    // An empty password and a null one derive the same bytes; Argon2id accepts one operation.
    auto empty = std::string{};
    auto null = std::string{};
    ASSERT_TRUE(derive("", symmetric::Source::Argon2id, 1u, 8192u, 1u, empty));
    ASSERT_TRUE(
        derive(std::string(10u, 'x'), symmetric::Source::Argon2id, 1u, 8192u, 1u, null, 32u, nullptr));
    auto ok = sodium_.Derive(nullptr, 10u, reinterpret_cast<const std::uint8_t*>(salt_.data()), salt_.size(),
                             1u, 8192u, 1u, symmetric::Source::Argon2id,
                             reinterpret_cast<std::uint8_t*>(null.data()), null.size());
    EXPECT_TRUE(ok);
    EXPECT_EQ(empty, null);
}

TEST_F(SodiumDerive, RefusedParameters)
{
    struct Case
    {
        symmetric::Source type;
        std::uint64_t operations;
        std::uint64_t memory;
        std::size_t size;
        std::size_t salt;
        const char* text;
    };
    constexpr Case cases[] = {
        {symmetric::Source::Raw, 3u, 8192u, 32u, 16u, "unsupported algorithm"},
        {symmetric::Source::Argon2i, 3u, 8192u, 32u, 15u, "Incorrect salt size (15). Required: (16"},
        {symmetric::Source::Argon2i, 2u, 8192u, 32u, 16u, "operations too low"},
        {symmetric::Source::Argon2i, 3u, 8191u, 32u, 16u, "memory too low"},
        {symmetric::Source::Argon2i, 3u, 8192u, 15u, 16u, "output too small"},
        {symmetric::Source::Argon2id, 0x100000000u, 8192u, 32u, 16u, "operations too high"},
        {symmetric::Source::Argon2id, 1u, 4398046510081u, 32u, 16u, "memory too high"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        salt_.assign(c.salt, '\x02');
        auto out = std::string{};
        auto ok = true;
        const auto log =
            logged([&] { ok = derive("password", c.type, c.operations, c.memory, 1u, out, c.size); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.text), std::string::npos);
    }
}

// RFC 7914 section 12, vectors 1 and 2.
TEST_F(Sodium, Scrypt)
{
    auto out = std::string{};
    ASSERT_TRUE(sodium_.Generate("", "", 16u, 1u, 1u, 64u, util::writer(out)));
    EXPECT_EQ(hex(out), "77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442fcd0069ded0948f8326a"
                        "753a0fc81f17e8d3e0fb2e0d3628"
                        "cf35e20c38d18906");
    out.clear();
    ASSERT_TRUE(sodium_.Generate("password", "NaCl", 1024u, 8u, 16u, 64u, util::writer(out)));
    EXPECT_EQ(hex(out), "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b3731622eaf30d92e22a3886ff1"
                        "09279d9830dac727afb94a83ee6d"
                        "8360cbdfa2cc0640");

    auto ok = true;
    const auto log = logged([&] { ok = sodium_.Generate("p", "s", 16u, 1u, 1u, 15u, util::writer(out)); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Too few bytes requested: 15 vs minimum: 16"), std::string::npos);
    // N must be a power of two: libsodium's refusal is an answer.
    EXPECT_FALSE(sodium_.Generate("p", "s", 1000u, 1u, 1u, 16u, util::writer(out)));
}

class SodiumEd25519 : public Sodium
{
protected:
    // RFC 8032 section 7.1, TEST 1 to 3: the 64-byte secret key is the seed followed by the public key.
    struct Vector
    {
        std::string_view seed;
        std::string_view pub;
        std::string_view message;
        std::string_view signature;
    };
    static constexpr Vector vectors_[] = {
        {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
         "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25"
         "bf5f0595bb"
         "e24655141438e7a100b"},
        {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
         "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387"
         "b2eaeb4302"
         "aeeb00d291612bb0c00"},
        {"c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
         "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7"
         "c15e9716ed"
         "28dc027beceea1ec40a"},
    };
};

TEST_F(SodiumEd25519, Rfc8032)
{
    for (const auto& v : vectors_) {
        const auto key = bytes(v.seed) + bytes(v.pub);
        const auto message = bytes(v.message);
        auto signature = std::string{};
        ASSERT_TRUE(sodium_.Sign(message, key, HashType::Blake2b256, util::writer(signature)));
        EXPECT_EQ(hex(signature), v.signature);
        EXPECT_TRUE(sodium_.Verify(message, bytes(v.pub), signature, HashType::Blake2b256));

        auto pub = std::string{};
        auto digest = std::string{};
        auto seed = sodium_.HasherBasic(HashType::Sha512);
        ASSERT_TRUE(seed(bytes(v.seed), util::writer(digest)));
        ASSERT_TRUE(sodium_.ScalarMultiplyBase(digest.substr(0, 32), util::writer(pub)));
        EXPECT_EQ(hex(pub), v.pub);

        auto badSignature = signature;
        badSignature[0] ^= 0x01;
        auto badKey = bytes(v.pub);
        badKey[0] ^= 0x01;
        const auto badMessage = message + "x";

        for (const auto& [m, k, sig] :
             {std::tuple{message, bytes(v.pub), badSignature},
              std::tuple{badMessage, bytes(v.pub), signature}, std::tuple{message, badKey, signature}}) {
            auto ok = true;
            const auto log = logged([&] { ok = sodium_.Verify(m, k, sig, HashType::Blake2b256); });
            EXPECT_FALSE(ok);
            EXPECT_NE(log.find("crypto_sign_verify_detached returned error"), std::string::npos);
        }
    }
}

TEST_F(SodiumEd25519, RefusedKeysAndHashes)
{
    const auto key = bytes(vectors_[0].seed) + bytes(vectors_[0].pub);
    struct Case
    {
        std::string key;
        HashType hash;
        const char* text;
    };
    const Case cases[] = {
        {key, HashType::Sha256, "unsupported hash function: Sha256"},
        {"", HashType::Blake2b256, "private key missing"},
        {key.substr(0, 32), HashType::Blake2b256, "incorrect private key: expected: 64 bytes, got 32 bytes"},
        {std::string(64u, '\x33'), HashType::Blake2b256, "private key is blank"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto out = std::string{};
        auto ok = true;
        const auto log = logged([&] { ok = sodium_.Sign("message", c.key, c.hash, util::writer(out)); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.text), std::string::npos);
    }

    auto ok = true;
    const auto log = logged([&] {
        ok = sodium_.Verify("m", bytes(vectors_[0].pub), std::string(63u, 'x'), HashType::Blake2b256);
    });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("incorrect signature: expected: 64 bytes, got 63 bytes"), std::string::npos);
    auto sum = std::string{};
    EXPECT_NE(logged([&] { ok = sodium_.PubkeyAdd("a", "b", util::writer(sum)); }).find("Not implemented"),
              std::string::npos);
    EXPECT_FALSE(ok);
}

// X25519 of two RFC 8032 key pairs, checked against RFC 7748's ladder run on their Montgomery forms.
TEST_F(SodiumEd25519, SharedSecret)
{
    const auto a = bytes(vectors_[0].seed) + bytes(vectors_[0].pub);
    const auto b = bytes(vectors_[1].seed) + bytes(vectors_[1].pub);
    auto ab = factory::Secret(0);
    auto ba = factory::Secret(0);
    ASSERT_TRUE(sodium_.SharedSecret(bytes(vectors_[1].pub), a, SecretStyle::Default, ab));
    ASSERT_TRUE(sodium_.SharedSecret(bytes(vectors_[0].pub), b, SecretStyle::Default, ba));
    EXPECT_EQ(hex(ab.Bytes()), "5166f24a6918368e2af831a4affadd97af0ac326bdf143596c045967cc00230e");
    EXPECT_EQ(ab.Bytes(), ba.Bytes());

    auto ok = true;
    auto log =
        logged([&] { ok = sodium_.SharedSecret(std::string(33u, '\x01'), a, SecretStyle::Default, ab); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Invalid public key "), std::string::npos);
    EXPECT_NE(log.find("Expected: 32"), std::string::npos);
    EXPECT_NE(log.find("Actual:   33"), std::string::npos);
    log = logged([&] { ok = sodium_.SharedSecret(bytes(vectors_[1].pub), a, SecretStyle::X_only, ab); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Unsupported secret style"), std::string::npos);
}

TEST_F(SodiumEd25519, SeedExpansion)
{
    // A 32-byte seed expands to the RFC's secret key; any other length is hashed to 32 bytes first.
    auto priv = factory::Secret(0);
    auto pub = std::array<std::byte, 32>{};
    ASSERT_TRUE(crypto::sodium::ExpandSeed(bytes(vectors_[0].seed),
                                           priv.WriteInto(base::Secret::Mode::Binary),
                                           util::preallocated(pub.size(), pub.data())));
    EXPECT_EQ(hex(priv.Bytes()), std::string{vectors_[0].seed} + std::string{vectors_[0].pub});
    EXPECT_EQ(hex({reinterpret_cast<const char*>(pub.data()), pub.size()}), vectors_[0].pub);

    auto signature = std::string{};
    ASSERT_TRUE(sodium_.Sign("abc", priv.Bytes(), HashType::Blake2b256, util::writer(signature)));
    EXPECT_TRUE(sodium_.Verify("abc", priv.Bytes().substr(32), signature, HashType::Blake2b256));

    // Curve25519 pairs from a seed of any length.
    auto curvePrivate = std::string{};
    auto curvePublic = std::string{};
    ASSERT_TRUE(
        sodium_.SeedToCurveKey("any seed at all", util::writer(curvePrivate), util::writer(curvePublic)));
    EXPECT_EQ(curvePrivate.size(), 32u);
    EXPECT_EQ(curvePublic.size(), 32u);
    auto ok = true;
    const auto log = logged(
        [&] { ok = sodium_.SeedToCurveKey("", util::writer(curvePrivate), util::writer(curvePublic)); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Failed to expand seed."), std::string::npos);
}

TEST_F(Sodium, ProviderSurface)
{
    EXPECT_EQ(sodium_.ProviderName(), "libsodium");
    EXPECT_EQ(sodium_.SupportedBasic().size(), 5u);
    EXPECT_EQ(sodium_.SupportedBasicKeyed().size(), 4u);
    EXPECT_TRUE(sodium_.SupportedStreaming().empty());
    EXPECT_FALSE(sodium_.Hasher(HashType::Sha256).IsValid());
    auto out = std::string{};
    EXPECT_FALSE(sodium_.SignDER("m", "k", HashType::Sha256, util::writer(out)));

    auto a = std::array<std::uint8_t, 32>{};
    auto b = std::array<std::uint8_t, 32>{};
    EXPECT_TRUE(sodium_.RandomizeMemory(a.data(), a.size()));
    EXPECT_TRUE(sodium_.RandomizeMemory(b.data(), b.size()));
    EXPECT_NE(a, b);
}
} // namespace crypto_library_sodium_tests
} // namespace
} // namespace kessal::crypto::library
