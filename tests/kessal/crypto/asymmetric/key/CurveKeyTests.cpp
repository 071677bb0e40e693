#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.factory.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519Private.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
namespace crypto_asymmetric_key_curve_key_tests
{
using ::test::logged;

constexpr auto H = bip32_hardened_;
constexpr auto seed_ = std::string_view{"000102030405060708090a0b0c0d0e0f"};

auto contains(std::string_view text, std::string_view part) -> bool
{
    return std::string_view::npos != text.find(part);
}

class CurveKey : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};

    static std::optional<::test::Session> session_;
    static std::optional<key::Secp256k1> secp_;
    static std::optional<key::Ed25519> ed_;

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        secp_.emplace(
            factory::Secp256k1Key(session_->Self(), ecdsa(Algorithm::Secp256k1), Role::Sign, 2u, right()));
        ed_.emplace(
            factory::Ed25519Key(session_->Self(), ecdsa(Algorithm::ED25519), Role::Sign, 2u, right()));
    }
    static auto TearDownTestSuite() -> void
    {
        ed_.reset();
        secp_.reset();
        session_.reset();
    }

    static auto right() -> PasswordPrompt { return session_->Prompt("curve", password_); }
    static auto ecdsa(Algorithm type) -> const EcdsaProvider&
    {
        return session_->Crypto().Internal().EllipticProvider(type);
    }
    static auto derive(EcdsaCurve curve, const Bip32Path& path) -> Bip32Key
    {
        return session_->Crypto().BIP32().DeriveKey(
            curve, session_->Factory().SecretFromBytes(::test::bytes(seed_)), path);
    }
    static auto data(std::string_view bytes) -> base::ByteArray
    {
        return session_->Factory().DataFromBytes(bytes);
    }
};

std::optional<::test::Session> CurveKey::session_{};
std::optional<key::Secp256k1> CurveKey::secp_{};
std::optional<key::Ed25519> CurveKey::ed_{};

// The uncompressed public key is the provider's 65-byte form, computed once and carried by copies.
TEST_F(CurveKey, Secp256k1UncompressedPubkey)
{
    ASSERT_TRUE(secp_->IsValid());
    EXPECT_EQ(secp_->Type(), Algorithm::Secp256k1);
    auto expected = std::string{};
    ASSERT_TRUE(
        session_->Crypto().Internal().Libsecp256k1().Uncompress(secp_->PublicKey(), util::writer(expected)));
    ASSERT_EQ(expected.size(), 65u);
    EXPECT_EQ(expected.front(), '\x04');
    EXPECT_EQ(secp_->UncompressedPubkey(), expected);

    const auto copy = key::Secp256k1{*secp_};
    EXPECT_EQ(copy.UncompressedPubkey(), expected);
    EXPECT_NE(copy.UncompressedPubkey().data(), secp_->UncompressedPubkey().data());
    EXPECT_EQ(&copy.asSecp256k1().Internal(), &copy.Internal());

    // A key whose public key the provider cannot read has no uncompressed form.
    const auto empty = factory::Secp256k1Key(session_->Self(), std::string_view{}, std::string_view{});
    EXPECT_TRUE(empty.PublicKey().empty());
    EXPECT_TRUE(empty.UncompressedPubkey().empty());
}

// Ed25519 keys sign and verify, convert to the Curve25519 pair libsodium gives, and have no BIP-32
// fingerprint; a public copy has no transport key.
TEST_F(CurveKey, Ed25519SignsAndConverts)
{
    ASSERT_TRUE(ed_->IsValid());
    EXPECT_EQ(ed_->Type(), Algorithm::ED25519);
    EXPECT_EQ(ed_->PublicKey().size(), 32u);
    const auto prv = std::string{ed_->PrivateKey(right())};
    ASSERT_EQ(prv.size(), 64u);
    EXPECT_EQ(dynamic_cast<const void*>(&ed_->Internal().asEllipticCurve().asEd25519()),
              dynamic_cast<const void*>(&ed_->Internal()));

    auto signature = protobuf::Signature{};
    ASSERT_TRUE(ed_->Internal().Sign([] { return std::string{"signed text"}; }, SignatureRole::Claim,
                                     signature, identifier::Generic{}, right()));
    EXPECT_TRUE(ed_->Internal().Verify(data("signed text"), signature));
    EXPECT_FALSE(ed_->Internal().Verify(data("signed text!"), signature));
    EXPECT_FALSE(secp_->Internal().Verify(data("signed text"), signature));

    auto pub = base::ByteArray{};
    auto secret = session_->Factory().Secret(0);
    ASSERT_TRUE(ed_->Internal().TransportKey(pub, secret, right()));
    auto expectedPrv = std::string{};
    auto expectedPub = std::string{};
    ASSERT_TRUE(
        sodium::ToCurveKeypair(prv, ed_->PublicKey(), util::writer(expectedPrv), util::writer(expectedPub)));
    EXPECT_EQ(secret.Bytes(), expectedPrv);
    EXPECT_EQ(pub.Bytes(), expectedPub);

    const auto pubOnly = ed_->asPublic();
    auto other = base::ByteArray{};
    EXPECT_FALSE(pubOnly.Internal().TransportKey(other, secret, right()));
    EXPECT_EQ(dynamic_cast<const key::HDPrivate&>(ed_->Internal()).Fingerprint(), 0u);

    // Restored from its record, the key still signs.
    auto record = protobuf::AsymmetricKey{};
    ASSERT_TRUE(ed_->Internal().Serialize(record));
    const auto restored = factory::Ed25519Key(session_->Self(), ecdsa(Algorithm::ED25519), record);
    auto again = protobuf::Signature{};
    ASSERT_TRUE(restored.Internal().Sign([] { return std::string{"more"}; }, SignatureRole::Claim, again,
                                         identifier::Generic{}, right()));
    EXPECT_TRUE(ed_->Internal().Verify(data("more"), again));
}

// An Ed25519 node derives its hardened children as derivation from the seed does.
TEST_F(CurveKey, Ed25519NodeDerivesHardenedChildren)
{
    const auto [prv, code, pub, path, parent] = derive(EcdsaCurve::ed25519, {0 | H});
    auto record = protobuf::HDPath{};
    record.add_child(0 | H);
    const key::HD node = factory::Ed25519Key(session_->Self(), ecdsa(Algorithm::ED25519), prv, code, pub,
                                             record, parent, Role::Sign, 2u, right());
    ASSERT_TRUE(node.IsValid());
    const auto child = node.ChildKey(1 | H, right());
    const auto expected = derive(EcdsaCurve::ed25519, {0 | H, 1 | H});
    ASSERT_TRUE(child.IsValid());
    EXPECT_EQ(child.Type(), Algorithm::ED25519);
    EXPECT_EQ(child.PublicKey(), std::get<2>(expected).Bytes());
    EXPECT_EQ(child.PrivateKey(right()), std::get<0>(expected).Bytes());
    EXPECT_EQ(child.Chaincode(right()), std::get<1>(expected).Bytes());
}

// Every factory answers a blank key of its kind, with the reason in the error log, when the key cannot be
// made.
TEST_F(CurveKey, FactoriesAnswerBlankKeys)
{
    auto good = protobuf::AsymmetricKey{};
    ASSERT_TRUE(secp_->Internal().Serialize(good));
    auto noVersion = good;
    noVersion.clear_version();
    auto noPrivate = good;
    noPrivate.clear_encryptedkey();
    const struct
    {
        protobuf::AsymmetricKey record;
        std::string_view error;
    } cases[] = {
        {noVersion, "Invalid key version"},
        {noPrivate, "Missing encrypted private key"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto secp = std::optional<key::Secp256k1>{};
        auto ed = std::optional<key::Ed25519>{};
        const auto log = logged([&] {
            secp.emplace(factory::Secp256k1Key(session_->Self(), ecdsa(Algorithm::Secp256k1), c.record));
            ed.emplace(factory::Ed25519Key(session_->Self(), ecdsa(Algorithm::ED25519), c.record));
        });
        EXPECT_TRUE(contains(log, c.error)) << log;
        EXPECT_FALSE(secp->IsValid());
        EXPECT_FALSE(ed->IsValid());
        EXPECT_NE(dynamic_cast<const key::Secp256k1Private*>(&secp->Internal()), nullptr);
        EXPECT_NE(dynamic_cast<const key::Ed25519Private*>(&ed->Internal()), nullptr);
    }

    // A key whose password cannot be had is not made.
    session_->RefuseCallback();
    auto refused = std::optional<key::Secp256k1>{};
    const auto log = logged([&] {
        refused.emplace(factory::Secp256k1Key(session_->Self(), ecdsa(Algorithm::Secp256k1), Role::Sign, 2u,
                                              session_->Prompt("x")));
    });
    EXPECT_FALSE(refused->IsValid());
    EXPECT_TRUE(contains(log, "Failed to encrypt key")) << log;
}
} // namespace crypto_asymmetric_key_curve_key_tests
} // namespace
} // namespace kessal::crypto::asymmetric
