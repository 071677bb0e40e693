#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/Key.imp.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519Private.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/crypto/asymmetric/key/RSA.hpp"
#include "kessal/crypto/asymmetric/key/RSAPrivate.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/kessal/crypto/asymmetric/TestKey.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
namespace crypto_asymmetric_key_tests
{
using test::TestKey;

auto serialize(const asymmetric::Key& key) -> protobuf::AsymmetricKey
{
    auto out = protobuf::AsymmetricKey{};
    EXPECT_TRUE(key.Internal().Serialize(out));

    return out;
}

class AsymmetricKey : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};

    static std::optional<::test::Session> session_;
    // One fresh key for the suite: making one costs a password derivation.
    static std::optional<asymmetric::Key> fresh_;
    static std::string fresh_private_;

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        const auto reason = session_->Prompt("make a key", password_);
        auto sessionKey = session_->Crypto().Symmetric().Key(reason);
        ASSERT_TRUE(sessionKey.IsValid());
        fresh_.emplace(util::pmr::construct<TestKey>({}, *session_, sessionKey, reason));
        fresh_private_ = std::string{fresh_->PrivateKey(reason)};
    }
    static auto TearDownTestSuite() -> void
    {
        fresh_.reset();
        session_.reset();
    }

    static auto sha256(std::string_view input) -> std::string
    {
        auto out = std::string{};
        auto hasher = session_->Crypto().Hash().HasherBasic(HashType::Sha256);
        EXPECT_TRUE(hasher(input, util::writer(out)));

        return out;
    }
    static auto restore(const protobuf::AsymmetricKey& record) -> asymmetric::Key
    {
        return asymmetric::Key{util::pmr::construct<TestKey>({}, *session_, record)};
    }
};

std::optional<::test::Session> AsymmetricKey::session_{};
std::optional<asymmetric::Key> AsymmetricKey::fresh_{};
std::string AsymmetricKey::fresh_private_{};

TEST_F(AsymmetricKey, BlankKeyAnswersNothing)
{
    auto& key = asymmetric::Key::Blank();
    const auto reason = session_->Prompt("blank");
    auto record = protobuf::AsymmetricKey{};
    auto hdpath = protobuf::HDPath{};
    auto signature = protobuf::Signature{};
    auto id = identifier::Generic{};
    auto data = base::ByteArray{};
    auto secret = base::Secret::Blank(base::Secret::Mode::Binary);
    auto tag = std::uint32_t{};
    auto signature_bytes = std::string{};

    EXPECT_FALSE(key.IsValid());
    EXPECT_FALSE(key.HasPrivate());
    EXPECT_FALSE(key.HasCapability(identity::NymCapability{0}));
    EXPECT_EQ(key.Version(), 0u);
    EXPECT_EQ(key.Type(), Algorithm::Error);
    EXPECT_EQ(key.Role(), asymmetric::Role::Error);
    EXPECT_EQ(key.PreferredHash(), HashType::Error);
    EXPECT_TRUE(key.PublicKey().empty());
    EXPECT_TRUE(key.PrivateKey(reason).empty());
    EXPECT_TRUE(key.ErasePrivateData());
    EXPECT_FALSE(key.asPublic().IsValid());

    const auto& in = key.Internal();
    EXPECT_FALSE(in.Serialize(record));
    EXPECT_FALSE(in.CalculateID(id));
    EXPECT_TRUE(in.CalculateHash(HashType::Sha256, reason).empty());
    EXPECT_FALSE(in.Sign([] { return std::string{"x"}; }, SignatureRole{0}, signature, id, reason));
    EXPECT_FALSE(in.Verify(data, signature));
    EXPECT_FALSE(in.TransportKey(data, secret, reason));
    EXPECT_FALSE(in.CalculateTag(key, id, reason, tag));
    EXPECT_FALSE(in.CalculateSessionPassword(key, reason, secret));
    EXPECT_FALSE(in == record);
    EXPECT_FALSE(in.Path(hdpath));
    EXPECT_TRUE(in.Path().empty());
    EXPECT_EQ(in.GetMetadata(), nullptr);
    EXPECT_FALSE(in.Provider().Sign("x", "k", HashType::Sha256, util::writer(signature_bytes)));
    EXPECT_EQ(&in.asRSA(), &internal::key::RSA::Blank());
    EXPECT_EQ(&in.asEllipticCurve(), &internal::key::EllipticCurve::Blank());

    const auto blank = KeyPrivate{util::alloc::Default{}};
    EXPECT_FALSE(blank.HasPublic());
    EXPECT_FALSE(blank.Sign("x", util::writer(signature_bytes), HashType::Sha256, reason));
    EXPECT_FALSE(blank.Verify("x", "y"));
    EXPECT_EQ(&blank.asRSAPublic(), &key::RSA::Blank());
    EXPECT_EQ(&blank.asEllipticCurvePublic(), &key::EllipticCurve::Blank());
    EXPECT_FALSE(key::RSA::Blank().IsValid());
}

// Each private kind answers its own casts with itself, through every path of the kind hierarchy, and
// clones into the given resource as its own kind.
TEST(AsymmetricKeyBlank, KindsCastToThemselves)
{
    auto resource = std::pmr::unsynchronized_pool_resource{};
    const auto alloc = util::alloc::Default{&resource};
    const auto blank = KeyPrivate{util::alloc::Default{}};

    const auto& secp = blank.asSecp256k1Private();
    EXPECT_EQ(&secp, &blank.asSecp256k1Private());
    EXPECT_EQ(static_cast<const void*>(&secp.asSecp256k1()),
              static_cast<const void*>(static_cast<const internal::key::Secp256k1*>(&secp)));
    EXPECT_EQ(&secp.asHDPrivate(), static_cast<const key::HDPrivate*>(&secp));
    EXPECT_EQ(&secp.asEllipticCurvePrivate(), static_cast<const key::EllipticCurvePrivate*>(&secp));
    EXPECT_EQ(&secp.asHD(), static_cast<const internal::key::HD*>(&secp));
    EXPECT_EQ(&secp.asEllipticCurve(), static_cast<const internal::key::EllipticCurve*>(&secp));
    EXPECT_EQ(&secp.asEd25519(), &internal::key::Ed25519::Blank());
    EXPECT_EQ(&secp.asRSA(), &internal::key::RSA::Blank());

    const auto& ed = blank.asEd25519Private();
    EXPECT_EQ(&ed.asEd25519(), static_cast<const internal::key::Ed25519*>(&ed));
    EXPECT_EQ(&ed.asSecp256k1(), &internal::key::Secp256k1::Blank());

    const auto& rsa = blank.asRSAPrivate();
    EXPECT_EQ(&rsa.asRSA(), static_cast<const internal::key::RSA*>(&rsa));
    EXPECT_EQ(&rsa.asEllipticCurve(), &internal::key::EllipticCurve::Blank());

    const auto check_clone = [&](const KeyPrivate& source, auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        auto copy = asymmetric::Key{source.clone(alloc)};
        EXPECT_EQ(copy.get_allocator().resource(), &resource);
        EXPECT_NE(dynamic_cast<const Kind*>(&copy.Internal()), nullptr);
        EXPECT_FALSE(copy.IsValid());
    };
    check_clone(secp, static_cast<key::Secp256k1Private*>(nullptr));
    check_clone(ed, static_cast<key::Ed25519Private*>(nullptr));
    check_clone(rsa, static_cast<key::RSAPrivate*>(nullptr));
    check_clone(blank.asHDPrivate(), static_cast<key::HDPrivate*>(nullptr));
    check_clone(blank.asEllipticCurvePrivate(), static_cast<key::EllipticCurvePrivate*>(nullptr));

    auto ec = key::EllipticCurve{alloc};
    EXPECT_NE(dynamic_cast<const key::EllipticCurvePrivate*>(&ec.Internal()), nullptr);
    EXPECT_EQ(ec.get_allocator().resource(), &resource);
}

TEST_F(AsymmetricKey, FreshKeyWritesItsPrivateKeyEncrypted)
{
    const auto record = serialize(*fresh_);

    EXPECT_EQ(record.version(), 2u);
    EXPECT_EQ(record.type(), protobuf::AKEYTYPE_SECP256K1);
    EXPECT_EQ(record.mode(), protobuf::KEYMODE_PRIVATE);
    EXPECT_EQ(record.role(), protobuf::KEYROLE_SIGN);
    EXPECT_EQ(record.key(), fresh_->PublicKey());
    EXPECT_EQ(record.key().size(), 33u);
    ASSERT_TRUE(record.has_encryptedkey());
    EXPECT_TRUE(record.encryptedkey().has_key());
    EXPECT_EQ(record.encryptedkey().data().find(fresh_private_), std::string::npos);
    EXPECT_FALSE(record.has_chaincode());
    EXPECT_FALSE(record.has_path());
    EXPECT_EQ(fresh_private_.size(), 32u);
    EXPECT_TRUE(fresh_->IsValid());
    EXPECT_EQ(fresh_->PreferredHash(), HashType::Blake2b256);
    EXPECT_NE(fresh_->Internal().GetMetadata(), nullptr);

    for (auto capability = 0; capability < 6; ++capability) {
        EXPECT_EQ(fresh_->HasCapability(static_cast<identity::NymCapability>(capability)), capability < 4)
            << capability;
    }
}

TEST_F(AsymmetricKey, HashesThePrivateKeyWhileItHasOne)
{
    const auto reason = session_->Prompt("hash");
    const auto hashed = fresh_->Internal().CalculateHash(HashType::Sha256, reason);
    EXPECT_EQ(hashed.Bytes(), sha256(fresh_private_));
    EXPECT_NE(hashed.Bytes(), sha256(fresh_->PublicKey()));

    auto copy = asymmetric::Key{*fresh_};
    EXPECT_TRUE(copy.HasPrivate());
    EXPECT_TRUE(copy.ErasePrivateData());
    EXPECT_FALSE(copy.HasPrivate());
    EXPECT_TRUE(copy.PrivateKey(reason).empty());
    EXPECT_EQ(copy.Internal().CalculateHash(HashType::Sha256, reason).Bytes(), sha256(fresh_->PublicKey()));

    const auto record = serialize(copy);
    EXPECT_EQ(record.mode(), protobuf::KEYMODE_PUBLIC);
    EXPECT_FALSE(record.has_encryptedkey());
    EXPECT_TRUE(copy.ErasePrivateData());

    const auto stored = restore(record);
    EXPECT_FALSE(stored.HasPrivate());
    EXPECT_TRUE(stored.IsValid());
    EXPECT_EQ(stored.Internal().CalculateHash(HashType::Sha256, reason).Bytes(), sha256(fresh_->PublicKey()));
    EXPECT_TRUE(fresh_->HasPrivate());
}

// A stored key is locked: a wrong password neither unlocks it nor spoils a later unlock, and a locked key
// has no hash rather than the hash of nothing.
TEST_F(AsymmetricKey, StoredKeyUnlocksOnlyWithItsPassword)
{
    const auto stored = restore(serialize(*fresh_));
    const auto wrong = session_->Prompt("unlock", "wrong password");
    const auto right = session_->Prompt("unlock", password_);

    EXPECT_TRUE(stored.HasPrivate());
    EXPECT_TRUE(stored.PrivateKey(wrong).empty());
    EXPECT_TRUE(stored.Internal().CalculateHash(HashType::Sha256, wrong).empty());
    EXPECT_EQ(serialize(stored).encryptedkey().SerializeAsString(),
              serialize(*fresh_).encryptedkey().SerializeAsString());

    EXPECT_EQ(stored.Internal().CalculateHash(HashType::Sha256, right).Bytes(),
              fresh_->Internal().CalculateHash(HashType::Sha256, right).Bytes());
    // Once unlocked, the clear key serves without a password.
    EXPECT_EQ(stored.PrivateKey(wrong), fresh_private_);
}

TEST_F(AsymmetricKey, RefusesStoredRecordsItCannotHold)
{
    auto no_private = serialize(*fresh_);
    no_private.clear_encryptedkey();
    auto no_version = serialize(*fresh_);
    no_version.set_version(0);

    for (const auto* record : {&no_private, &no_version}) {
        EXPECT_THROW((void)TestKey(*session_, *record), std::runtime_error);
    }
}

TEST_F(AsymmetricKey, CalculatesIdFromThePublicKey)
{
    auto id = identifier::Generic{};
    ASSERT_TRUE(fresh_->Internal().CalculateID(id));
    EXPECT_EQ(id.Bytes(), session_->Factory().IdentifierFromPreimage(fresh_->PublicKey()).Bytes());

    const auto& source = dynamic_cast<const TestKey&>(fresh_->Internal());
    const auto reason = session_->Prompt("id");
    const auto no_public = asymmetric::Key{util::pmr::construct<TestKey>(
        {}, source, base::ByteArray{}, session_->Factory().SecretFromBytes(fresh_private_))};
    EXPECT_TRUE(no_public.HasPrivate());
    EXPECT_EQ(no_public.PrivateKey(reason), fresh_private_);
    EXPECT_TRUE(no_public.IsValid());

    const auto before = id.Bytes();
    EXPECT_FALSE(no_public.Internal().CalculateID(id));
    EXPECT_EQ(id.Bytes(), before);

    // Held in the clear only: written as private, without an encrypted key.
    const auto record = serialize(no_public);
    EXPECT_EQ(record.mode(), protobuf::KEYMODE_PRIVATE);
    EXPECT_FALSE(record.has_encryptedkey());
}

TEST_F(AsymmetricKey, PublicCopyKeepsOnlyThePublicKey)
{
    auto resource = std::pmr::unsynchronized_pool_resource{};
    const auto copy = fresh_->asPublic(util::alloc::Default{&resource});

    EXPECT_EQ(copy.get_allocator().resource(), &resource);
    EXPECT_FALSE(copy.HasPrivate());
    EXPECT_EQ(copy.PublicKey(), fresh_->PublicKey());
    const auto record = serialize(copy);
    EXPECT_EQ(record.mode(), protobuf::KEYMODE_PUBLIC);
    EXPECT_EQ(record.key(), fresh_->PublicKey());
    EXPECT_FALSE(record.has_encryptedkey());
    EXPECT_TRUE(fresh_->HasPrivate());
}

TEST_F(AsymmetricKey, EqualsExactlyItsOwnRecord)
{
    auto record = serialize(*fresh_);
    EXPECT_TRUE(fresh_->Internal() == record);

    record.set_version(record.version() + 1u);
    EXPECT_FALSE(fresh_->Internal() == record);
}

// Between resources a move copies and leaves the source whole; within one resource it exchanges.
TEST_F(AsymmetricKey, MoveAssignmentAcrossResourcesCopies)
{
    auto first = std::pmr::unsynchronized_pool_resource{};
    auto second = std::pmr::unsynchronized_pool_resource{};
    auto source = asymmetric::Key{*fresh_, util::alloc::Default{&first}};
    auto target = asymmetric::Key{util::alloc::Default{&second}};

    target = std::move(source);
    EXPECT_EQ(target.get_allocator().resource(), &second);
    EXPECT_EQ(target.PublicKey(), fresh_->PublicKey());
    EXPECT_TRUE(target.HasPrivate());
    EXPECT_EQ(source.get_allocator().resource(), &first);
    EXPECT_EQ(source.PublicKey(), fresh_->PublicKey());

    auto blank = asymmetric::Key{util::alloc::Default{&first}};
    blank = std::move(source);
    EXPECT_EQ(blank.PublicKey(), fresh_->PublicKey());
    EXPECT_FALSE(source.IsValid());

    // An emptied handle takes whatever it is given as it is.
    auto holder = asymmetric::Key{std::move(blank)};
    blank = std::move(holder);
    EXPECT_EQ(blank.get_allocator().resource(), &first);
    EXPECT_EQ(blank.PublicKey(), fresh_->PublicKey());
}
} // namespace crypto_asymmetric_key_tests
} // namespace
} // namespace kessal::crypto::asymmetric
