#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kessal/api/crypto/Config.hpp"
#include "kessal/api/crypto/Support.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/crypto/library/OpenSSL.hpp"
#include "kessal/crypto/library/Sodium.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Facade.hpp"

namespace kessal::api
{
namespace
{
namespace api_crypto_crypto_tests
{
using kessal::crypto::asymmetric::Algorithm;
using kessal::crypto::symmetric::Source;

TEST(CryptoFacade, ProviderLookups)
{
    const auto facade = test::Facade{};
    const auto& crypto = facade.Crypto();
    auto out = std::string{};

    EXPECT_TRUE(crypto.hasOpenSSL());
    EXPECT_TRUE(crypto.hasSodium());
    EXPECT_TRUE(crypto.hasLibsecp256k1());

    // Missing keys give blank providers that refuse everything.
    EXPECT_FALSE(crypto.AsymmetricProvider(Algorithm::Null)
                     .Sign("abc", "key", kessal::crypto::HashType::Sha256, util::writer(out)));
    EXPECT_FALSE(crypto.EllipticProvider(Algorithm::Legacy)
                     .Verify("abc", "key", "sig", kessal::crypto::HashType::Sha256));
    EXPECT_EQ(crypto.SymmetricProvider(Source::Raw).SaltSize(Source::Raw), 0u);
    EXPECT_EQ(crypto.SymmetricProvider(kessal::crypto::symmetric::Algorithm::Error)
                  .KeySize(kessal::crypto::symmetric::Algorithm::ChaCha20Poly1305),
              0u);
    EXPECT_TRUE(out.empty());

    // Hits are the facade's own providers; both secp256k1 views are one object.
    const auto* sodium = static_cast<const kessal::crypto::SymmetricProvider*>(&crypto.Libsodium());
    EXPECT_EQ(&crypto.SymmetricProvider(Source::Argon2i), sodium);
    EXPECT_EQ(&crypto.SymmetricProvider(Source::Argon2id), sodium);
    EXPECT_EQ(&crypto.SymmetricProvider(kessal::crypto::symmetric::Algorithm::ChaCha20Poly1305), sodium);
    EXPECT_EQ(&crypto.AsymmetricProvider(Algorithm::Secp256k1),
              static_cast<const kessal::crypto::AsymmetricProvider*>(&crypto.Libsecp256k1()));
    EXPECT_EQ(&crypto.EllipticProvider(Algorithm::Secp256k1),
              static_cast<const kessal::crypto::EcdsaProvider*>(&crypto.Libsecp256k1()));
    EXPECT_EQ(&crypto.AsymmetricProvider(Algorithm::Legacy),
              static_cast<const kessal::crypto::AsymmetricProvider*>(&crypto.OpenSSL()));

    // A second facade in the same process finds libsecp256k1 already seeded and carries on.
    const auto second = test::Facade{};
    EXPECT_TRUE(second.Crypto().hasLibsecp256k1());
}

TEST(CryptoFacade, HaveSupport)
{
    EXPECT_FALSE(crypto::HaveSupport(Algorithm::Error));
    EXPECT_TRUE(crypto::HaveSupport(Algorithm::Null));
    EXPECT_TRUE(crypto::HaveSupport(Algorithm::ED25519));
    EXPECT_FALSE(crypto::HaveSupport(static_cast<Algorithm>(5)));
    EXPECT_FALSE(crypto::HaveSupport(kessal::crypto::ParameterType::invalid));
    EXPECT_TRUE(crypto::HaveSupport(kessal::crypto::ParameterType::ed25519));
    EXPECT_FALSE(crypto::HaveSupport(static_cast<kessal::crypto::ParameterType>(4)));
}

TEST(CryptoConfig, DefaultsWrittenAndStoredValuesRead)
{
    {
        const auto facade = test::Facade{};
        const auto& config = facade.Crypto().Config();
        EXPECT_EQ(config.IterationCount(), 65535);
        EXPECT_EQ(config.SymmetricSaltSize(), 8);
        EXPECT_EQ(config.SymmetricKeySize(), 32);
        EXPECT_EQ(config.SymmetricKeySizeMax(), 64);
        EXPECT_EQ(config.SymmetricIvSize(), 32);
        EXPECT_EQ(config.SymmetricBufferSize(), 4096);
        EXPECT_EQ(config.PublicKeysize(), 128);
        EXPECT_EQ(config.PublicKeysizeMax(), 512);
        // The file was saved with every key.
        const auto text = test::ReadFile(facade.File());
        EXPECT_NE(text.find("[crypto]"), std::string::npos);
        EXPECT_NE(text.find("public_keysize_max"), std::string::npos);
    }
    {
        // Stored values win; only their low 32 bits count.
        const auto facade =
            test::Facade{"[crypto]\niteration_count = 1000\nsymmetric_key_size = 4294967297\n"};
        const auto& config = facade.Crypto().Config();
        EXPECT_EQ(config.IterationCount(), 1000);
        EXPECT_EQ(config.SymmetricKeySize(), 1);
        EXPECT_EQ(config.SymmetricSaltSize(), 8);
        EXPECT_NE(test::ReadFile(facade.File()).find("symmetric_buffer_size"), std::string::npos);
    }
}
} // namespace api_crypto_crypto_tests
} // namespace
} // namespace kessal::api
