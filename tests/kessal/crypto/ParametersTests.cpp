#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/Parameters.internal.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "tests/kessal/crypto/Helpers.hpp"

namespace kessal::crypto
{
namespace
{
namespace crypto_parameters_tests
{
using Credential = identity::CredentialType;
using Source = identity::SourceType;
using Proof = identity::SourceProofType;

using TestFactory = ::test::TestFactory;

// A key pair whose public key writes a fixed record: version 1, key "k".
class FixedKeypair final : public key::Keypair
{
public:
    operator bool() const noexcept final { return true; }
    auto Serialize(protobuf::AsymmetricKey& output, bool privateKey) const noexcept -> bool final
    {
        if (privateKey) { return false; }

        output.Clear();
        output.set_version(1);
        output.set_key("k");

        return true;
    }
};

auto credential(int value) -> Credential
{
    return static_cast<Credential>(value);
}
auto source(int value) -> Source
{
    return static_cast<Source>(value);
}
auto proof(int value) -> Proof
{
    return static_cast<Proof>(value);
}

auto seed_id(std::string_view bytes) -> identifier::HDSeed
{
    auto out = identifier::HDSeed{};
    EXPECT_TRUE(out.Assign(bytes));

    return out;
}

auto contact_data(std::uint32_t version) -> protobuf::ContactData
{
    auto out = protobuf::ContactData{};
    out.set_version(version);

    return out;
}

class CryptoParameters : public ::testing::Test
{
protected:
    TestFactory factory_{};
};

TEST_F(CryptoParameters, DefaultsOfANewValue)
{
    const auto p = crypto::Parameters{factory_};

    EXPECT_EQ(p.nymParameterType(), ParameterType::secp256k1);
    EXPECT_EQ(p.Algorithm(), asymmetric::Algorithm::Secp256k1);
    EXPECT_EQ(p.credentialType(), credential(2));
    EXPECT_EQ(p.SourceType(), source(2));
    EXPECT_EQ(p.SourceProofType(), proof(2));
    EXPECT_EQ(p.PaymentCodeVersion(), 3u);
    EXPECT_EQ(p.SeedStyle(), SeedStyle::BIP39);
    EXPECT_EQ(p.SeedLanguage(), Language::en);
    EXPECT_EQ(p.SeedStrength(), SeedStrength::TwentyFour);
    EXPECT_TRUE(p.Entropy().empty());
    EXPECT_TRUE(p.Seed().empty());
    EXPECT_EQ(p.Nym(), 0u);
    EXPECT_EQ(p.Credset(), 0u);
    EXPECT_EQ(p.CredIndex(), 0u);
    EXPECT_TRUE(p.Default());
    EXPECT_TRUE(p.UseAutoIndex());
    EXPECT_EQ(p.keySize(), 1024);
    EXPECT_TRUE(p.DHParams().empty());
    EXPECT_FALSE(p.Keypair());
    EXPECT_NE(&p.Keypair(), &key::Keypair::Blank()); // its own blank pair, not the null pair
    auto contact = contact_data(9);
    auto verifications = protobuf::VerificationSet{};
    EXPECT_FALSE(p.GetContactData(contact));
    EXPECT_FALSE(p.GetVerificationSet(verifications));
}

TEST_F(CryptoParameters, TypesAsConstructed)
{
    struct Case
    {
        ParameterType type;
        int credential;
        int source;
        std::uint8_t version;
        int wantCredential;
        int wantSource;
        int wantProof;
        std::uint8_t wantVersion;
    };
    const Case cases[] = {
        // RSA keys only go with legacy credentials and public-key sources.
        {ParameterType::rsa, 2, 2, 0, 1, 1, 1, 3},       {ParameterType::secp256k1, 2, 2, 1, 2, 2, 2, 1},
        {ParameterType::secp256k1, 2, 1, 0, 2, 1, 1, 3}, {ParameterType::ed25519, 1, 2, 3, 1, 2, 2, 3},
        {ParameterType::ed25519, 1, 1, 1, 1, 1, 1, 1},
    };

    for (const auto& c : cases) {
        const auto p =
            crypto::Parameters{factory_, c.type, credential(c.credential), source(c.source), c.version};
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(p.nymParameterType(), c.type);
        EXPECT_EQ(p.credentialType(), credential(c.wantCredential));
        EXPECT_EQ(p.SourceType(), source(c.wantSource));
        EXPECT_EQ(p.SourceProofType(), proof(c.wantProof));
        EXPECT_EQ(p.PaymentCodeVersion(), c.wantVersion);
    }
}

TEST_F(CryptoParameters, AlgorithmConstructorAndAlgorithm)
{
    const auto legacy = crypto::Parameters{factory_, asymmetric::Algorithm::Legacy, credential(2), source(2)};
    EXPECT_EQ(legacy.nymParameterType(), ParameterType::rsa);
    EXPECT_EQ(legacy.credentialType(), credential(1));
    EXPECT_EQ(legacy.SourceType(), source(1));
    EXPECT_EQ(legacy.SourceProofType(), proof(1));
    EXPECT_EQ(crypto::Parameters(factory_, asymmetric::Algorithm::ED25519).nymParameterType(),
              ParameterType::ed25519);
    // An algorithm without parameters gives an invalid type rather than some other key.
    const auto null = crypto::Parameters{factory_, asymmetric::Algorithm::Null};
    EXPECT_EQ(null.nymParameterType(), ParameterType::invalid);
    EXPECT_EQ(null.Algorithm(), asymmetric::Algorithm::Error);

    const std::pair<ParameterType, asymmetric::Algorithm> algorithms[] = {
        {ParameterType::invalid, asymmetric::Algorithm::Error},
        {ParameterType::rsa, asymmetric::Algorithm::Legacy},
        {ParameterType::secp256k1, asymmetric::Algorithm::Secp256k1},
        {ParameterType::ed25519, asymmetric::Algorithm::ED25519},
        {static_cast<ParameterType>(4), asymmetric::Algorithm::Error},
    };

    for (const auto& [type, algorithm] : algorithms) {
        EXPECT_EQ(crypto::Parameters(factory_, type).Algorithm(), algorithm) << static_cast<int>(type);
    }
}

TEST_F(CryptoParameters, HDForm)
{
    const auto seed = seed_id("\xaa\xbb\xcc");
    const auto automatic = crypto::Parameters{factory_, seed, -1};
    EXPECT_EQ(automatic.Nym(), 0u);
    EXPECT_TRUE(automatic.UseAutoIndex());
    EXPECT_EQ(automatic.Seed(), seed);
    EXPECT_EQ(automatic.PaymentCodeVersion(), 3u);
    EXPECT_EQ(automatic.nymParameterType(), ParameterType::secp256k1);
    EXPECT_EQ(automatic.credentialType(), credential(2));
    EXPECT_EQ(automatic.SourceType(), source(2));
    EXPECT_EQ(automatic.SourceProofType(), proof(2));

    const auto fixed = crypto::Parameters{factory_, identifier::HDSeed{}, 5, 1};
    EXPECT_EQ(fixed.Nym(), 5u);
    EXPECT_FALSE(fixed.UseAutoIndex());
    EXPECT_TRUE(fixed.Seed().empty());
    EXPECT_EQ(fixed.PaymentCodeVersion(), 1u);

    const auto first = crypto::Parameters{factory_, identifier::HDSeed{}, 0};
    EXPECT_EQ(first.Nym(), 0u);
    EXPECT_FALSE(first.UseAutoIndex());
}

TEST_F(CryptoParameters, ChangeType)
{
    const auto original = crypto::Parameters{factory_, ParameterType::secp256k1, credential(2), source(2)};

    const auto rsa = original.ChangeType(ParameterType::rsa);
    EXPECT_EQ(rsa.nymParameterType(), ParameterType::rsa);
    EXPECT_EQ(rsa.credentialType(), credential(1));
    EXPECT_EQ(rsa.SourceType(), source(1));
    EXPECT_EQ(rsa.SourceProofType(), proof(1));
    EXPECT_EQ(original.nymParameterType(), ParameterType::secp256k1);
    EXPECT_EQ(original.credentialType(), credential(2));

    const auto ed = original.ChangeType(ParameterType::ed25519);
    EXPECT_EQ(ed.nymParameterType(), ParameterType::ed25519);
    EXPECT_EQ(ed.credentialType(), credential(2));
    EXPECT_EQ(ed.SourceType(), source(2));
    EXPECT_EQ(ed.SourceProofType(), proof(2));

    // Leaving RSA does not bring the other types back.
    const auto back = rsa.ChangeType(ParameterType::secp256k1);
    EXPECT_EQ(back.credentialType(), credential(1));
    EXPECT_EQ(back.SourceType(), source(1));

    // The changed value compares by its own bytes even when the original had built its own.
    (void)original.Hash();
    EXPECT_FALSE(original == original.ChangeType(ParameterType::ed25519));
    EXPECT_EQ(original.ChangeType(ParameterType::ed25519).Hash().Bytes().at(0), '\x03');
}

TEST_F(CryptoParameters, CopiesShareRecordsButNotTheKeypair)
{
    auto original = crypto::Parameters{factory_, seed_id("\x01\x02"), 7, 1};
    original.SetEntropy(factory::Secret("\x05\x06", true));
    original.SetCredset(2);
    original.SetCredIndex(3);
    original.SetDefault(false);
    original.SetDHParams("dh");
    original.Internal().SetContactData(contact_data(6));
    original.Internal().Keypair() = std::make_unique<FixedKeypair>();
    ASSERT_TRUE(original.Keypair());

    const auto check = [&](const crypto::Parameters& copy) {
        EXPECT_FALSE(copy.Keypair());
        EXPECT_EQ(copy.Seed(), original.Seed());
        EXPECT_EQ(copy.Entropy(), original.Entropy());
        EXPECT_EQ(copy.Nym(), 7u);
        EXPECT_FALSE(copy.UseAutoIndex());
        EXPECT_EQ(copy.Credset(), 2u);
        EXPECT_EQ(copy.CredIndex(), 3u);
        EXPECT_FALSE(copy.Default());
        EXPECT_EQ(copy.DHParams(), "dh");
        EXPECT_EQ(copy.PaymentCodeVersion(), 1u);
        EXPECT_EQ(copy.SeedStyle(), SeedStyle::BIP39);
        EXPECT_EQ(copy.SeedLanguage(), Language::en);
        EXPECT_EQ(copy.SeedStrength(), SeedStrength::TwentyFour);
        auto contact = protobuf::ContactData{};
        ASSERT_TRUE(copy.GetContactData(contact));
        EXPECT_EQ(contact.version(), 6u);
    };

    const auto copy = crypto::Parameters{original};
    check(copy);
    auto assigned = crypto::Parameters{factory_};
    assigned = original;
    check(assigned);

    // A new record on the original leaves the copies with the one they share.
    original.Internal().SetContactData(contact_data(8));
    auto contact = protobuf::ContactData{};
    ASSERT_TRUE(copy.GetContactData(contact));
    EXPECT_EQ(contact.version(), 6u);

    // Moves keep the value, key pair included.
    auto moved = std::move(original);
    EXPECT_TRUE(moved.Keypair());
    auto target = crypto::Parameters{factory_};
    target = std::move(moved);
    EXPECT_TRUE(target.Keypair());
    EXPECT_EQ(target.Nym(), 7u);
}

TEST_F(CryptoParameters, ComparisonBytesLayout)
{
    auto p = crypto::Parameters{factory_, ParameterType::secp256k1, credential(2), source(2), 1};
    p.SetEntropy(factory::Secret("\x01\x02", true));
    p.SetSeed(seed_id("\xaa\xbb"));
    p.SetNym(0x01020304u);
    p.SetCredset(5);
    p.SetCredIndex(6);
    p.SetDefault(false);
    p.SetDHParams("dh");
    p.Internal().Keypair() = std::make_unique<FixedKeypair>();
    p.Internal().SetContactData(contact_data(6));
    auto verifications = protobuf::VerificationSet{};
    verifications.set_version(1);
    p.Internal().SetVerificationSet(verifications);

    const auto expected = std::string{"02"               // parameter type
                                      "02000000"         // credential type
                                      "02000000"         // source type
                                      "02000000"         // source proof type
                                      "01"               // payment-code version
                                      "01"               // seed style BIP-39
                                      "01"               // seed language English
                                      "0001000000000000" // seed strength 256
                                      "0102"             // entropy
                                      "aabb"             // seed identifier
                                      "04030201"         // nym index
                                      "05000000"         // credential set index
                                      "06000000"         // credential index
                                      "00"               // default flag
                                      "00"               // automatic index flag
                                      "00040000"         // key size 1024
                                      "6468"             // DH parameters "dh"
                                      "08012a016b"       // AsymmetricKey {version 1, key "k"}
                                      "0806"             // ContactData {version 6}
                                      "0801"};           // VerificationSet {version 1}
    EXPECT_EQ(p.Hash().asHex(), expected);
}

TEST_F(CryptoParameters, ComparisonBytesOfTheBlankPairAndNoRecords)
{
    const auto p = crypto::Parameters{factory_};
    // 1 + 4 + 4 + 4 + 1 + 1 + 1 + 8 + 4 + 4 + 4 + 1 + 1 + 4: nothing for entropy, seed, DH, key or records.
    EXPECT_EQ(p.Hash().asHex(), "02"
                                "02000000"
                                "02000000"
                                "02000000"
                                "03"
                                "01"
                                "01"
                                "0001000000000000"
                                "00000000"
                                "00000000"
                                "00000000"
                                "01"
                                "01"
                                "00040000");
}

TEST_F(CryptoParameters, EqualityAndOrder)
{
    const auto a = crypto::Parameters{factory_};
    auto b = crypto::Parameters{factory_};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);

    // A change before the bytes are built counts...
    auto c = crypto::Parameters{factory_};
    auto d = crypto::Parameters{factory_};
    c.SetNym(1);
    d.SetNym(1);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(c == d);
    // ...later changes do not rebuild them: b built its bytes above, d just now.
    b.SetNym(1);
    EXPECT_TRUE(a == b);
    const auto before = d.Hash().asHex();
    d.SetNym(2);
    d.SetDHParams("changed");
    EXPECT_EQ(d.Hash().asHex(), before);
    EXPECT_TRUE(c == d);

    // The first differing byte decides...
    const auto rsa = crypto::Parameters{factory_, ParameterType::rsa};
    const auto ed = crypto::Parameters{factory_, ParameterType::ed25519};
    EXPECT_TRUE(rsa < a);
    EXPECT_TRUE(a < ed);
    EXPECT_FALSE(ed < rsa);
    // ...and a value whose bytes are a prefix of another's comes first.
    auto longer = crypto::Parameters{factory_};
    longer.Internal().SetContactData(contact_data(1));
    EXPECT_TRUE(a < longer);
    EXPECT_FALSE(longer < a);
    EXPECT_FALSE(a == longer);
}

TEST_F(CryptoParameters, KeypairSlot)
{
    auto p = crypto::Parameters{factory_};
    auto& slot = p.Internal().Keypair();
    slot = std::make_unique<FixedKeypair>();
    EXPECT_TRUE(p.Keypair());
    EXPECT_EQ(&std::as_const(p).Keypair(), slot.get());

    // An emptied slot reads as the null pair, and the mutable accessor puts a fresh blank pair back.
    slot.reset();
    EXPECT_EQ(&std::as_const(p).Keypair(), &key::Keypair::Blank());
    auto& refilled = p.Keypair();
    EXPECT_FALSE(refilled);
    EXPECT_NE(&refilled, &key::Keypair::Blank());
    EXPECT_EQ(slot.get(), &refilled);
}
} // namespace crypto_parameters_tests
} // namespace
} // namespace kessal::crypto
