#include <gtest/gtest.h>
#include <sodium.h>

#include <cstddef>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/Hex.hpp"

namespace
{
namespace crypto_sodium_sodium_tests
{
namespace sodium = kessal::crypto::sodium;

using ::test::bytes;
using ::test::hex;

TEST(Sodium, ExpandSeedMatchesPublishedKeys)
{
    // RFC 8032 section 7.1, test 1.
    const auto seed = bytes("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    auto sk = std::string{};
    auto pk = std::string{};
    ASSERT_TRUE(sodium::ExpandSeed(seed, kessal::util::writer(sk), kessal::util::writer(pk)));
    EXPECT_EQ("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", hex(pk));
    EXPECT_EQ(seed + pk, sk);

    // Any other length is hashed first: "abc" expands from its BLAKE2b-256 hash.
    auto sk2 = std::string{};
    auto pk2 = std::string{};
    ASSERT_TRUE(sodium::ExpandSeed("abc", kessal::util::writer(sk2), kessal::util::writer(pk2)));
    EXPECT_EQ("2769d1e0c0d7a1cb6b3c766de2c5da23e5fb9b214832c610bf1701ffa643351b", hex(pk2));
    EXPECT_EQ("bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319" + hex(pk2), hex(sk2));
}

TEST(Sodium, ExpandSeedFailures)
{
    auto sk = std::string{};
    auto pk = std::string{};
    EXPECT_FALSE(sodium::ExpandSeed("", kessal::util::writer(sk), kessal::util::writer(pk)));
    EXPECT_FALSE(sodium::ExpandSeed("abc", kessal::Writer::Null(), kessal::util::writer(pk)));
    EXPECT_FALSE(sodium::ExpandSeed("abc", kessal::util::writer(sk), kessal::Writer::Null()));
}

TEST(Sodium, SiphashKeysAndValues)
{
    EXPECT_EQ(sodium::SiphashKey{}, sodium::MakeSiphashKey(""));
    const auto short_key = sodium::MakeSiphashKey("\x01\x02\x03");
    EXPECT_EQ(1u, short_key[0]);
    EXPECT_EQ(3u, short_key[2]);
    EXPECT_EQ(0u, short_key[3]);
    EXPECT_EQ(0u, short_key[15]);
    const auto long_key = sodium::MakeSiphashKey(bytes("000102030405060708090a0b0c0d0e0f10111213"));
    EXPECT_EQ(15u, long_key[15]);

    // The SipHash paper's vectors under key 00..0f, read in host order as libsodium writes them.
    const auto key = sodium::MakeSiphashKey(bytes("000102030405060708090a0b0c0d0e0f"));
    EXPECT_EQ(0x726fdb47dd0e0e31u, sodium::Siphash(key, ""));
    EXPECT_EQ(0xa129ca6149be45e5u, sodium::Siphash(key, bytes("000102030405060708090a0b0c0d0e")));
}

TEST(Sodium, ToCurveKeypairMatchesLibsodium)
{
    auto sk = std::string{};
    auto pk = std::string{};
    ASSERT_TRUE(sodium::ExpandSeed(bytes("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"),
                                   kessal::util::writer(sk), kessal::util::writer(pk)));

    auto curve_sk = std::string{};
    auto curve_pk = std::string{};
    ASSERT_TRUE(
        sodium::ToCurveKeypair(sk, pk, kessal::util::writer(curve_sk), kessal::util::writer(curve_pk)));
    ASSERT_EQ(32u, curve_sk.size());
    ASSERT_EQ(32u, curve_pk.size());

    // The converted pair is a real X25519 pair: the public key is the base point times the private key.
    unsigned char derived[crypto_scalarmult_BYTES]{};
    ASSERT_EQ(0, crypto_scalarmult_base(derived, reinterpret_cast<const unsigned char*>(curve_sk.data())));
    EXPECT_EQ(hex(curve_pk), hex({reinterpret_cast<const char*>(derived), sizeof(derived)}));

    EXPECT_FALSE(
        sodium::ToCurveKeypair(pk, pk, kessal::util::writer(curve_sk), kessal::util::writer(curve_pk)));
    EXPECT_FALSE(
        sodium::ToCurveKeypair(sk, sk, kessal::util::writer(curve_sk), kessal::util::writer(curve_pk)));
    EXPECT_FALSE(sodium::ToCurveKeypair(sk, pk, kessal::Writer::Null(), kessal::util::writer(curve_pk)));
}
} // namespace crypto_sodium_sodium_tests
} // namespace
