#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.factory.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Bip32Vectors.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
namespace crypto_asymmetric_key_hdkey_tests
{
using ::test::logged;

constexpr auto H = bip32_hardened_;
using bip32::seed1_;

// The chain of BIP-32 test vector 1, below its master key.
const auto chain_ = std::span{bip32::vectors_}.subspan(1, 5);

auto hd(const key::HD& key) -> const key::HDPrivate&
{
    return dynamic_cast<const key::HDPrivate&>(key.Internal());
}

auto contains(std::string_view text, std::string_view part) -> bool
{
    return std::string_view::npos != text.find(part);
}

// Keys shared by the suite: each new key costs a password derivation, each unlock another.
class HDKey : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};

    static std::optional<::test::Session> session_;
    static std::optional<identifier::HDSeed> seed_id_;
    // The master key of vector 1, then its chain of children, each made by ChildKey from the one before.
    static std::vector<key::HD> chain_keys_;

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        seed_id_.emplace(session_->Crypto().BIP32().SeedID(::test::bytes(seed1_)));
        chain_keys_.emplace_back(node(EcdsaCurve::secp256k1, {}));

        for (const auto& n : chain_) {
            chain_keys_.emplace_back(chain_keys_.back().ChildKey(n.path.back(), right()));
        }
    }
    static auto TearDownTestSuite() -> void
    {
        chain_keys_.clear();
        seed_id_.reset();
        session_.reset();
    }

    static auto right() -> PasswordPrompt { return session_->Prompt("hd", password_); }
    static auto wrong() -> PasswordPrompt { return session_->Prompt("hd", "wrong password"); }
    static auto ecdsa(Algorithm type = Algorithm::Secp256k1) -> const EcdsaProvider&
    {
        return session_->Crypto().Internal().EllipticProvider(type);
    }
    static auto derive(EcdsaCurve curve, const Bip32Path& path, std::string_view seed = seed1_) -> Bip32Key
    {
        return session_->Crypto().BIP32().DeriveKey(
            curve, session_->Factory().SecretFromBytes(::test::bytes(seed)), path);
    }
    static auto path_record(const Bip32Path& path) -> protobuf::HDPath
    {
        auto out = protobuf::HDPath{};
        out.set_version(1);
        EXPECT_TRUE(seed_id_->Internal().Serialize(*out.mutable_seed()));

        for (const auto index : path) {
            out.add_child(index);
        }

        return out;
    }
    // The key of vector 1's seed at `path`, made from derived material with `record` as its path.
    static auto node(EcdsaCurve curve, const Bip32Path& path, std::optional<protobuf::HDPath> record = {},
                     std::uint32_t version = 2, std::string_view seed = seed1_) -> key::HD
    {
        const auto [prv, code, pub, full, parent] = derive(curve, path, seed);
        const auto p = record.value_or(path_record(full));

        if (EcdsaCurve::ed25519 == curve) {
            return factory::Ed25519Key(session_->Self(), ecdsa(Algorithm::ED25519), prv, code, pub, p, parent,
                                       Role::Sign, version, right());
        }

        return factory::Secp256k1Key(session_->Self(), ecdsa(), prv, code, pub, p, parent, Role::Sign,
                                     version, right());
    }
    static auto xprv(const key::HD& key, const PasswordPrompt& reason) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(hd(key).Xprv(reason, util::writer(out)));

        return out;
    }
    static auto xpub(const key::HD& key) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(hd(key).Xpub(right(), util::writer(out)));

        return out;
    }
    static auto serialize(const asymmetric::Key& key) -> protobuf::AsymmetricKey
    {
        auto out = protobuf::AsymmetricKey{};
        EXPECT_TRUE(key.Internal().Serialize(out));

        return out;
    }
};

std::optional<::test::Session> HDKey::session_{};
std::optional<identifier::HDSeed> HDKey::seed_id_{};
std::vector<key::HD> HDKey::chain_keys_{};

// Children made one index at a time reach the published extended keys, record their path and parent, and
// are secp256k1 keys themselves.
TEST_F(HDKey, ChildKeysFollowThePublishedChain)
{
    ASSERT_EQ(chain_keys_.size(), chain_.size() + 1u);
    EXPECT_EQ(hd(chain_keys_[0]).Depth(), 0);
    EXPECT_EQ(chain_keys_[0].Parent(), 0u);

    for (auto i = 0u; i < chain_.size(); ++i) {
        const auto& n = chain_[i];
        const auto& parent = chain_keys_[i];
        const auto& key = chain_keys_[i + 1u];
        SCOPED_TRACE(n.xpub);
        ASSERT_TRUE(key.IsValid());
        EXPECT_EQ(key.Type(), Algorithm::Secp256k1);
        EXPECT_EQ(&key.asSecp256k1().Internal(), &key.Internal());
        EXPECT_EQ(xprv(key, right()), n.xprv);
        EXPECT_EQ(xpub(key), n.xpub);
        EXPECT_EQ(hd(key).Depth(), static_cast<int>(n.path.size()));
        EXPECT_EQ(key.Parent(), hd(parent).Fingerprint());
        auto path = protobuf::HDPath{};
        ASSERT_TRUE(key.Internal().Path(path));
        EXPECT_EQ(Bip32Path(path.child().begin(), path.child().end()), n.path);
        EXPECT_EQ(path.seed().SerializeAsString(), path_record({}).seed().SerializeAsString());
    }

    // The master key's fingerprint is the published parent fingerprint of m/0'.
    EXPECT_EQ(hd(chain_keys_[0]).Fingerprint(), 0x3442193eu);
}

// The chains of vectors 2 and 3 too, from their master keys one ChildKey at a time: vector 2 runs through the
// largest indices, and vector 3's master private key begins with a zero byte that the keys must keep.
TEST_F(HDKey, ChildKeysFollowTheOtherPublishedChains)
{
    for (const auto seed : {bip32::seed2_, bip32::seed3_}) {
        auto key = key::HD{key::HD::Blank()};

        for (const auto& n : bip32::vectors_) {
            if (n.seed != seed) { continue; }

            SCOPED_TRACE(n.xprv);
            const auto parent = key;
            key = n.path.empty() ? node(EcdsaCurve::secp256k1, {}, std::nullopt, 2, seed)
                                 : parent.ChildKey(n.path.back(), right());
            ASSERT_TRUE(key.IsValid());
            EXPECT_EQ(xprv(key, right()), n.xprv);
            EXPECT_EQ(xpub(key), n.xpub);
            EXPECT_EQ(hd(key).Depth(), static_cast<int>(n.path.size()));

            if (false == n.path.empty()) { EXPECT_EQ(key.Parent(), hd(parent).Fingerprint()); }
        }

        EXPECT_TRUE(key.IsValid());
    }

    // Vector 3's zero byte survives a trip through the key's record.
    const auto master = node(EcdsaCurve::secp256k1, {}, std::nullopt, 2, bip32::seed3_);
    const auto derived = derive(EcdsaCurve::secp256k1, {}, bip32::seed3_);
    const auto& expected = std::get<0>(derived);
    ASSERT_EQ(expected.Bytes().size(), 32u);
    ASSERT_EQ(expected.Bytes().front(), '\0');
    const key::HD restored = factory::Secp256k1Key(session_->Self(), ecdsa(), serialize(master));
    ASSERT_TRUE(restored.IsValid());
    EXPECT_EQ(xprv(restored, right()), bip32::vectors_[12].xprv);
    EXPECT_EQ(restored.PublicKey(), master.PublicKey());
}

// A key restored from its record keeps its path, parent and encrypted chain code; once a password unlocks it,
// it derives the same children. A wrong password unlocks nothing and leaves the key as it was.
TEST_F(HDKey, RestoredKeyDerivesTheSameChildren)
{
    const auto& original = chain_keys_[1];
    const auto record = serialize(original);
    ASSERT_TRUE(record.has_path());
    ASSERT_TRUE(record.has_chaincode());
    EXPECT_FALSE(record.chaincode().has_key());
    EXPECT_EQ(record.bip32_parent(), original.Parent());

    const key::HD restored = factory::Secp256k1Key(session_->Self(), ecdsa(), record);
    ASSERT_TRUE(restored.IsValid());
    EXPECT_EQ(restored.Parent(), original.Parent());
    EXPECT_EQ(restored.Internal().Path(), original.Internal().Path());
    EXPECT_EQ(hd(restored).Depth(), 1);

    auto code = std::string_view{};
    EXPECT_TRUE(
        contains(logged([&] { code = restored.Chaincode(wrong()); }), "Failed to decrypt chain code"));
    EXPECT_TRUE(code.empty());
    EXPECT_EQ(restored.Chaincode(right()), original.Chaincode(right()));
    EXPECT_EQ(restored.Chaincode(right()).size(), 32u);

    const auto child = restored.ChildKey(chain_[1].path.back(), right());
    EXPECT_EQ(xprv(child, right()), chain_[1].xprv);
    EXPECT_TRUE(child.Internal() == serialize(child));
}

// Without its private key a node derives its normal children by public derivation and refuses hardened ones.
TEST_F(HDKey, PublicNodeDerivesPublicChildrenOnly)
{
    const auto [prv, code, pub, path, parent] = derive(EcdsaCurve::secp256k1, chain_[2].path);
    const key::HD node = factory::Secp256k1Key(session_->Self(), pub.Bytes(), code.Bytes());
    ASSERT_TRUE(node.IsValid());
    EXPECT_FALSE(node.HasPrivate());
    EXPECT_EQ(node.Chaincode(wrong()), code.Bytes());
    EXPECT_EQ(hd(node).Depth(), 0);
    EXPECT_TRUE(node.Internal().Path().empty());

    auto refused = key::HD{key::HD::Blank()};
    const auto log = logged([&] { refused = node.ChildKey(2 | H, right()); });
    EXPECT_TRUE(contains(log, "Hardened public derivation is not possible")) << log;
    EXPECT_FALSE(refused.IsValid());

    const auto child = node.ChildKey(2, right());
    const auto expected = derive(EcdsaCurve::secp256k1, chain_[3].path);
    ASSERT_TRUE(child.IsValid());
    EXPECT_FALSE(child.HasPrivate());
    EXPECT_EQ(child.PublicKey(), std::get<2>(expected).Bytes());
    EXPECT_EQ(child.Chaincode(right()), std::get<1>(expected).Bytes());
    EXPECT_EQ(child.Parent(), hd(chain_keys_[3]).Fingerprint());
    EXPECT_EQ(hd(child).Depth(), 1);

    // A public node writes neither path nor chain code into its record.
    const auto record = serialize(child);
    EXPECT_FALSE(record.has_path());
    EXPECT_FALSE(record.has_chaincode());
    EXPECT_EQ(record.bip32_parent(), child.Parent());
}

// Erasing the private data takes the chain code with it, also when it was already held in the clear.
TEST_F(HDKey, ErasureWipesTheChainCode)
{
    auto copy = key::HD{chain_keys_[2]};
    ASSERT_EQ(copy.Chaincode(right()).size(), 32u);
    ASSERT_TRUE(copy.ErasePrivateData());

    auto code = std::string_view{"x"};
    EXPECT_TRUE(contains(logged([&] { code = copy.Chaincode(right()); }), "Missing encrypted private key"));
    EXPECT_TRUE(code.empty());
    EXPECT_EQ(hd(copy).Depth(), -1);
    auto out = std::string{};
    EXPECT_TRUE(
        contains(logged([&] { EXPECT_FALSE(hd(copy).Xprv(right(), util::writer(out))); }), "missing path"));
    EXPECT_FALSE(copy.ChildKey(1, right()).IsValid());
    EXPECT_TRUE(out.empty());

    // The key it was copied from keeps all of it.
    EXPECT_EQ(xpub(chain_keys_[2]), chain_[1].xpub);
}

// Path text, depth and the extended-key limits for paths of several shapes; the version-1 record has no
// parent.
TEST_F(HDKey, PathsAndExtendedKeyLimits)
{
    const auto seed = seed_id_->asBase58(session_->Crypto());
    auto deep = path_record({});
    auto deepText = seed;

    for (auto i = 0; i < 256; ++i) {
        deep.add_child(1);
        deepText.append(" / 1");
    }

    auto seedless = path_record({44 | H});
    seedless.clear_seed();
    const struct
    {
        protobuf::HDPath path;
        std::uint32_t version;
        std::string text;
        int depth;
        std::string_view error;
    } cases[] = {
        {path_record({44 | H, 0 | H, 0 | H, 0, 5}), 2, seed + " / 44' / 0' / 0' / 0 / 5", 5, {}},
        {seedless, 1, {}, 1, {}},
        {deep, 2, deepText, 256, "Invalid depth (256)"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        const auto key = node(EcdsaCurve::secp256k1, {}, c.path, c.version);
        ASSERT_TRUE(key.IsValid());
        EXPECT_EQ(key.Internal().Path(), c.text);
        EXPECT_EQ(hd(key).Depth(), c.depth);
        EXPECT_EQ(serialize(key).has_bip32_parent(), 2u <= c.version);
        auto out = std::string{};
        const auto log =
            logged([&] { EXPECT_EQ(hd(key).Xpub(right(), util::writer(out)), c.error.empty()); });

        if (false == c.error.empty()) { EXPECT_TRUE(contains(log, c.error)) << log; }
    }
}

TEST_F(HDKey, FingerprintNeedsACompressedKey)
{
    const auto& hash = session_->Crypto().Hash();
    const auto& master = chain_keys_[0];
    const auto uncompressed = master.asSecp256k1().UncompressedPubkey();
    ASSERT_EQ(uncompressed.size(), 65u);

    EXPECT_EQ(internal::key::HD::CalculateFingerprint(hash, master.PublicKey()), 0x3442193eu);

    for (const auto pub : {uncompressed, master.PublicKey().substr(1), std::string_view{}}) {
        auto value = Bip32Fingerprint{1};
        EXPECT_TRUE(contains(logged([&] { value = internal::key::HD::CalculateFingerprint(hash, pub); }),
                             "Invalid public key"));
        EXPECT_EQ(value, 0u);
    }
}

TEST_F(HDKey, BlankKeysAnswerBlank)
{
    for (const key::HD* key : {static_cast<const key::HD*>(&key::HD::Blank()),
                               static_cast<const key::HD*>(&key::Secp256k1::Blank()),
                               static_cast<const key::HD*>(&key::Ed25519::Blank())}) {
        auto out = std::string{};
        EXPECT_FALSE(key->IsValid());
        EXPECT_TRUE(key->Chaincode(right()).empty());
        EXPECT_FALSE(key->ChildKey(0, right()).IsValid());
        EXPECT_EQ(key->Parent(), 0u);
        EXPECT_EQ(hd(*key).Depth(), -1);
        EXPECT_FALSE(hd(*key).Xprv(right(), util::writer(out)));
        EXPECT_FALSE(hd(*key).Xpub(right(), util::writer(out)));
        EXPECT_TRUE(out.empty());
    }

    EXPECT_TRUE(key::Secp256k1::Blank().UncompressedPubkey().empty());
    EXPECT_EQ(&key::Ed25519::Blank().asSecp256k1(), &key::Secp256k1::Blank());
}
} // namespace crypto_asymmetric_key_hdkey_tests
} // namespace
} // namespace kessal::crypto::asymmetric
