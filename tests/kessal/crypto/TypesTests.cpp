#include <gtest/gtest.h>

#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal::crypto
{
namespace
{
namespace crypto_types_tests
{
TEST(CryptoPrint, NamedAndUnknownValues)
{
    EXPECT_EQ(print(HashType::Error), "invalid");
    EXPECT_EQ(print(HashType::MurmurHash3_32), "MurmurHash3_32");
    EXPECT_EQ(print(static_cast<HashType>(17)), "unknown crypto::HashType");
    EXPECT_EQ(print(SeedStyle::Error), "invalid");
    EXPECT_EQ(print(SeedStyle::BIP32), "BIP-32");
    EXPECT_EQ(print(static_cast<SeedStyle>(3)), "unknown crypto::SeedStyle");
    EXPECT_EQ(print(SeedStrength::TwentyFour), "24 words");
    EXPECT_EQ(print(static_cast<SeedStrength>(129)), "unknown crypto::SeedStrength");
    EXPECT_EQ(print(Language::zh_hans), "中华人民共和国");
    EXPECT_EQ(print(Language::zh_hans).size(), 21u);
    EXPECT_EQ(print(static_cast<Language>(11)), "unknown crypto::Language");
    EXPECT_EQ(asymmetric::print(asymmetric::Algorithm::ED25519), "ED25519");
    EXPECT_EQ(asymmetric::print(static_cast<asymmetric::Algorithm>(5)),
              "unknown crypto::asymmetric::Algorithm");
    EXPECT_EQ(symmetric::print(symmetric::Source::Argon2id), "Argon2id");
    EXPECT_EQ(symmetric::print(static_cast<symmetric::Source>(5)), "unknown crypto::symmetric::Source");
}

TEST(CryptoKeyTypes, CurveOfEachKeyType)
{
    using asymmetric::Algorithm;
    EXPECT_EQ(AsymmetricProvider::KeyTypeToCurve(Algorithm::Secp256k1), EcdsaCurve::secp256k1);
    EXPECT_EQ(AsymmetricProvider::KeyTypeToCurve(Algorithm::ED25519), EcdsaCurve::ed25519);

    for (const auto other :
         {Algorithm::Error, Algorithm::Null, Algorithm::Legacy, static_cast<Algorithm>(9)}) {
        EXPECT_EQ(AsymmetricProvider::KeyTypeToCurve(other), EcdsaCurve::invalid);
    }
}

TEST(CryptoHashTypes, SizesAndNames)
{
    constexpr struct
    {
        HashType type;
        std::size_t size;
        std::string_view name;
    } rows[] = {
        {HashType::Error, 0, "ERROR"},
        {HashType::None, 0, "NULL"},
        {HashType::Sha256, 32, "SHA256"},
        {HashType::Sha512, 64, "SHA512"},
        {HashType::Blake2b160, 20, "BLAKE2B160"},
        {HashType::Blake2b256, 32, "BLAKE2B256"},
        {HashType::Blake2b512, 64, "BLAKE2B512"},
        {HashType::Ripemd160, 20, "ERROR"},
        {HashType::Sha1, 20, "ERROR"},
        {HashType::Sha256D, 32, "ERROR"},
        {HashType::Sha256DC, 4, "ERROR"},
        {HashType::Bitcoin, 20, "ERROR"},
        {HashType::SipHash24, 8, "ERROR"},
        {HashType::X11, 32, "X11"},
        {HashType::Keccak256, 32, "KECCAK256"},
        {HashType::Ethereum, 20, "ERROR"},
        {HashType::MurmurHash3_32, 0, "ERROR"},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(print(row.type));
        EXPECT_EQ(HashingProvider::HashSize(row.type), row.size);
        EXPECT_EQ(HashingProvider::HashTypeToString(row.type), row.name);

        if ("ERROR" != row.name) { EXPECT_EQ(HashingProvider::StringToHashType(row.name), row.type); }
    }

    EXPECT_EQ(HashingProvider::StringToHashType("sha256"), HashType::Error);
}
} // namespace crypto_types_tests
} // namespace
} // namespace kessal::crypto
