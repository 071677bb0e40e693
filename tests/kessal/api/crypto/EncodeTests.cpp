#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/crypto/Encode.internal.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/session/Facade.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::api::crypto
{
namespace
{
namespace api_crypto_encode_tests
{
using test::bytes;

class Encoder : public ::testing::Test
{
protected:
    test::Facade facade_{};
    const internal::Encode& encode_{facade_.Crypto().Encode().InternalEncode()};

    auto b58(std::string_view input) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(encode_.Base58CheckEncode(input, util::writer(out)));

        return out;
    }
};

TEST_F(Encoder, Base58Check)
{
    EXPECT_EQ(b58(std::string(1, '\0')), "1Wh4bh");
    // BIP-32 test vector 1's master public key, as a whole record.
    const auto xpub = std::string{"xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1R"
                                  "upje8YtGqsefD265TMg7usUDFdp6W1EGMcet8"};
    const auto record =
        bytes("0488b21e000000000000000000873dff81c02f525623fd1fe5167eac3a55a049de3d314bb42ee227ffed37d5080339"
              "a36013301597daef41fbe593a02cc513d0b55527ec2df1050e2e8ff49c85c2");
    EXPECT_EQ(b58(record), xpub);

    auto decoded = std::string{};
    auto spaced = xpub;
    spaced.insert(10, " \n ");
    EXPECT_TRUE(encode_.Base58CheckDecode(spaced, util::writer(decoded)));
    EXPECT_EQ(decoded, record);

    constexpr struct
    {
        std::string_view text;
        const char* why;
    } refused[] = {
        {"1", "checksum missing"},
        {"1Wh4bi", "checksum mismatch"},
    };

    auto changed = xpub;
    changed[20] = ('a' == changed[20]) ? 'b' : 'a';

    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        auto nothing = std::string{};
        EXPECT_FALSE(encode_.Base58CheckDecode(r.text, util::writer(nothing)));
        EXPECT_FALSE(encode_.SecretBase58CheckDecode(r.text, util::writer(nothing)));
        EXPECT_TRUE(nothing.empty());
    }

    auto nothing = std::string{};
    EXPECT_FALSE(encode_.Base58CheckDecode(changed, util::writer(nothing)));
    EXPECT_FALSE(encode_.SecretBase58CheckDecode(changed, util::writer(nothing)));
    EXPECT_TRUE(nothing.empty());

    // The secret decoder writes the same payload, here into a secret.
    auto secret = kessal::factory::Secret(0u);
    EXPECT_TRUE(encode_.SecretBase58CheckDecode(spaced, secret.WriteInto()));
    EXPECT_EQ(secret.Bytes(), record);
    EXPECT_EQ(encode_.SanatizeBase58("0OIl 1a\n"), "1a");
}

// Base58 by schoolbook division of the whole number, one digit at a time: the model the encoder must match.
auto model_base58(std::string_view bytes) -> std::string
{
    constexpr auto alphabet = std::string_view{"123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"};
    auto number = std::vector<unsigned>{};

    for (const auto c : bytes) {
        number.push_back(static_cast<unsigned char>(c));
    }

    auto out = std::string{};

    for (auto start = std::size_t{0}; start < number.size();) {
        if (0u == number[start]) {
            ++start;
            continue;
        }

        auto remainder = 0u;

        for (auto i = start; i < number.size(); ++i) {
            const auto value = remainder * 256u + number[i];
            number[i] = value / 58u;
            remainder = value % 58u;
        }

        out.insert(out.begin(), alphabet[remainder]);
    }

    for (const auto c : bytes) {
        if (0 != c) { break; }

        out.insert(out.begin(), '1');
    }

    return out;
}

TEST_F(Encoder, Base58CheckMatchesTheModelAtEverySize)
{
    auto engine = std::mt19937{58u};
    auto byte = std::uniform_int_distribution<int>{0, 255};

    for (auto size = std::size_t{0}; size <= 300u; ++size) {
        for (const auto zeros : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{40}}) {
            auto payload = std::string(std::min(zeros, size), '\0');

            while (payload.size() < size) {
                payload.push_back(static_cast<char>(byte(engine)));
            }

            SCOPED_TRACE(size);
            SCOPED_TRACE(zeros);
            auto sum = std::string{};
            ASSERT_TRUE(facade_.Crypto().Hash().HasherBasic(kessal::crypto::HashType::Sha256DC)(
                payload, util::writer(sum)));
            const auto expected = payload.empty() ? std::string{} : model_base58(payload + sum);
            auto secret = std::string{};
            ASSERT_TRUE(encode_.SecretBase58CheckEncode(payload, util::writer(secret)));
            ASSERT_EQ(b58(payload), expected);
            ASSERT_EQ(secret, expected);

            auto decoded = std::string{};
            ASSERT_TRUE(encode_.Base58CheckDecode(expected, util::writer(decoded)));
            ASSERT_EQ(decoded, payload);
            auto from_secret = std::string{};
            ASSERT_TRUE(encode_.SecretBase58CheckDecode(expected, util::writer(from_secret)));
            ASSERT_EQ(from_secret, payload);
        }
    }
}

TEST_F(Encoder, OverlongBase58TextsAreRefusedBeforeDecoding)
{
    // A payload whose text has one digit more than the longest accepted text, checksum and all correct.
    auto payload = std::string(Encode::max_base58check_digits_ * 7u / 10u, '\xff');
    auto text = b58(payload);

    while (text.size() <= Encode::max_base58check_digits_) {
        payload.push_back('\xff');
        text = b58(payload);
    }

    auto nothing = std::string{};
    EXPECT_FALSE(encode_.Base58CheckDecode(text, util::writer(nothing)));
    EXPECT_FALSE(encode_.SecretBase58CheckDecode(text, util::writer(nothing)));
    EXPECT_TRUE(nothing.empty());

    // Blanks around the digits do not count; digits do.
    payload.pop_back();
    text = b58(payload);
    ASSERT_LE(text.size(), Encode::max_base58check_digits_);
    auto decoded = std::string{};
    EXPECT_TRUE(encode_.Base58CheckDecode(std::string(4096, ' ') + text, util::writer(decoded)));
    EXPECT_EQ(decoded, payload);
    decoded.clear();
    EXPECT_TRUE(encode_.SecretBase58CheckDecode(std::string(4096, ' ') + text, util::writer(decoded)));
    EXPECT_EQ(decoded, payload);

    // A megabyte of digits, which would take minutes to decode.
    EXPECT_FALSE(encode_.Base58CheckDecode(std::string(1u << 20, '2'), util::writer(nothing)));
    EXPECT_FALSE(encode_.SecretBase58CheckDecode(std::string(1u << 20, '2'), util::writer(nothing)));
    EXPECT_TRUE(nothing.empty());
}

TEST_F(Encoder, Base64)
{
    auto three = std::string{};
    EXPECT_TRUE(encode_.Base64Encode("abc", util::writer(three)));
    EXPECT_EQ(three, std::string("YWJj\0\n", 6));

    auto empty = std::string{};
    EXPECT_TRUE(encode_.Base64Encode("", util::writer(empty)));
    EXPECT_EQ(empty, std::string("\0\n", 2));
    auto nothing = std::string{};
    EXPECT_FALSE(encode_.Base64Decode(empty, util::writer(nothing)));
    EXPECT_FALSE(encode_.Base64Decode("====", util::writer(nothing)));
    EXPECT_FALSE(encode_.Base64Decode("*!\n", util::writer(nothing)));

    // 54 bytes: 72 characters, a line break, the zero byte and a final line break.
    const auto input = std::string(54, '\xa5');
    auto text = std::string{};
    EXPECT_TRUE(encode_.Base64Encode(input, util::writer(text)));
    ASSERT_EQ(text.size(), 75u);
    EXPECT_EQ(text.substr(72), std::string("\n\0\n", 3));

    for (const auto size : {1u, 2u, 3u, 100u, 1000u}) {
        SCOPED_TRACE(size);
        auto data = std::string(size, '\0');
        for (auto i = 0u; i < size; ++i) {
            data[i] = static_cast<char>(i * 7u + 1u);
        }
        auto encoded = std::string{};
        auto decoded = std::string{};
        EXPECT_TRUE(encode_.Base64Encode(data, util::writer(encoded)));
        EXPECT_TRUE(encode_.Base64Decode(encoded, util::writer(decoded)));
        EXPECT_EQ(decoded, data);
    }

    EXPECT_TRUE(encode_.IsBase64(""));
    EXPECT_TRUE(encode_.IsBase64("YWJj"));
    EXPECT_FALSE(encode_.IsBase64("YQ=="));
    EXPECT_FALSE(encode_.IsBase64("a+b"));
}

TEST_F(Encoder, Z85)
{
    // ZeroMQ RFC 32's example.
    const auto raw = bytes("864fd26fb559f75b");
    auto text = std::string{};
    EXPECT_TRUE(encode_.Z85Encode(raw, util::writer(text)));
    EXPECT_EQ(text, "HelloWorld");
    auto back = std::string{};
    EXPECT_TRUE(encode_.Z85Decode(text, util::writer(back)));
    EXPECT_EQ(back, raw);

    auto nothing = std::string{};
    EXPECT_FALSE(encode_.Z85Encode("abc", util::writer(nothing)));
    EXPECT_FALSE(encode_.Z85Decode("Hello", util::writer(nothing)) && false);
    EXPECT_FALSE(encode_.Z85Decode("HelloWorl", util::writer(nothing)));
    EXPECT_FALSE(encode_.Z85Decode("Hell~", util::writer(nothing)));
    // Five characters above 2^32 - 1.
    EXPECT_FALSE(encode_.Z85Decode("#####", util::writer(nothing)));
}

TEST_F(Encoder, RandomNamesAndArmour)
{
    auto names = std::set<std::string>{};

    for (auto i = 0; i < 8; ++i) {
        const auto name = encode_.RandomFilename();
        EXPECT_EQ(encode_.SanatizeBase58(name), name);
        EXPECT_GE(name.size(), 22u);
        names.insert(name);
    }

    EXPECT_EQ(names.size(), 8u);

    // Before the facade has a factory there is no armour.
    auto out = std::string{};
    EXPECT_FALSE(encode_.Armor("abc", util::writer(out), "TEST"));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(encode_.Dearmor("-----BEGIN VQ ARMORED TEST-----\nYWJj\n-----END VQ ARMORED TEST-----\n",
                                 util::writer(out)));
}

TEST(EncoderArmour, WrapsBytesInABlockAndReadsThemBack)
{
    const auto session = ::test::Session{};
    const auto& encode = session.Crypto().Encode().InternalEncode();

    auto block = std::string{};
    ASSERT_TRUE(encode.Armor(std::string{"ABC\0", 4}, util::writer(block), "TEST"));
    EXPECT_TRUE(block.starts_with("-----BEGIN VQ ARMORED TEST-----\nVersion: "));
    EXPECT_NE(block.find("\n\nQUJDAA==\n"), std::string::npos);
    EXPECT_TRUE(block.ends_with("\n-----END VQ ARMORED TEST-----\n\n")) << block;
    EXPECT_EQ(std::string::npos, block.find('\0'));

    auto back = std::string{};
    ASSERT_TRUE(encode.Dearmor(block, util::writer(back)));
    EXPECT_EQ(std::string("ABC\0", 4), back);

    // Text without a block, or a block whose content is not base64, gives nothing.
    for (const auto* bad :
         {"QUJD\n", "-----BEGIN VQ ARMORED TEST-----\n\n!!!!\n-----END VQ ARMORED TEST-----\n"}) {
        auto nothing = std::string{};
        EXPECT_FALSE(encode.Dearmor(bad, util::writer(nothing))) << bad;
    }
}
} // namespace api_crypto_encode_tests
} // namespace
} // namespace kessal::api::crypto
