#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/crypto/Asymmetric.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
namespace crypto_asymmetric_key_asymmetric_tests
{
using ::test::logged;

constexpr auto H = bip32_hardened_;
constexpr auto seed_ = std::string_view{"000102030405060708090a0b0c0d0e0f"};

auto contains(std::string_view text, std::string_view part) -> bool
{
    return std::string_view::npos != text.find(part);
}

class AsymmetricService : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};

    static std::optional<::test::Session> session_;

    static auto SetUpTestSuite() -> void { session_.emplace(); }
    static auto TearDownTestSuite() -> void { session_.reset(); }

    static auto service() -> const api::crypto::internal::Asymmetric&
    {
        return session_->Crypto().Asymmetric().Internal();
    }
    static auto right() -> PasswordPrompt { return session_->Prompt("service", password_); }
    static auto seed() -> base::Secret { return session_->Factory().SecretFromBytes(::test::bytes(seed_)); }
    static auto seed_id() -> identifier::HDSeed
    {
        return session_->Crypto().BIP32().SeedID(::test::bytes(seed_));
    }
    static auto path(const asymmetric::Key& key) -> protobuf::HDPath
    {
        auto out = protobuf::HDPath{};
        EXPECT_TRUE(key.Internal().Path(out));

        return out;
    }

    const ::test::TestFactory factory_{};
};

std::optional<::test::Session> AsymmetricService::session_{};

// Random keys of the type the parameters name, with the defaults filled in where the caller gives none.
TEST_F(AsymmetricService, NewKeyByParameterType)
{
    const auto secp = service().NewKey(Parameters{factory_, ParameterType::secp256k1}, right());
    EXPECT_TRUE(secp.IsValid());
    EXPECT_EQ(secp.Type(), Algorithm::Secp256k1);
    EXPECT_EQ(secp.Role(), Role::Sign);
    EXPECT_EQ(secp.Version(), 2u);

    const auto ed =
        service().NewKey(Parameters{factory_, ParameterType::ed25519}, Role::Encrypt, 1u, right());
    EXPECT_TRUE(ed.IsValid());
    EXPECT_EQ(ed.Type(), Algorithm::ED25519);
    EXPECT_EQ(ed.Role(), Role::Encrypt);
    EXPECT_EQ(ed.Version(), 1u);

    const struct
    {
        Parameters parameters;
        std::string_view error;
    } cases[] = {
        {Parameters{factory_, ParameterType::invalid}, "Invalid key type: "},
        {Parameters{factory_, ParameterType::rsa}, "Unsupported key type: "},
    };

    for (const auto& c : cases) {
        auto key = std::optional<asymmetric::Key>{};
        const auto log = logged([&] { key.emplace(service().NewKey(c.parameters, right())); });
        EXPECT_TRUE(contains(log, c.error)) << log;
        EXPECT_FALSE(key->IsValid());
    }
}

// Keys derived from a seed carry the path record of the derivation: version 1, the seed and the derived path.
TEST_F(AsymmetricService, DerivedKeysFromASeed)
{
    const auto keyPath = Bip32Path{44 | H, 0 | H, 5};
    const auto hd = service().NewHDKey(seed_id(), seed(), EcdsaCurve::secp256k1, keyPath, right());
    const auto secp = service().NewSecp256k1Key(seed_id(), seed(), keyPath, Role::Auth, right());
    ASSERT_TRUE(hd.IsValid());
    ASSERT_TRUE(secp.IsValid());
    EXPECT_EQ(hd.PublicKey(), secp.PublicKey());
    EXPECT_EQ(hd.Role(), Role::Sign);
    EXPECT_EQ(secp.Role(), Role::Auth);
    EXPECT_EQ(hd.Chaincode(right()), secp.Chaincode(right()));
    const auto record = path(hd);
    EXPECT_EQ(record.SerializeAsString(), path(secp).SerializeAsString());
    EXPECT_EQ(record.version(), 1u);
    EXPECT_EQ(Bip32Path(record.child().begin(), record.child().end()), keyPath);
    auto seedRecord = protobuf::Identifier{};
    ASSERT_TRUE(seed_id().Internal().Serialize(seedRecord));
    EXPECT_EQ(record.seed().SerializeAsString(), seedRecord.SerializeAsString());

    auto invalid = std::optional<key::HD>{};
    const auto log = logged([&] {
        invalid.emplace(service().NewHDKey(seed_id(), seed(), EcdsaCurve::invalid, keyPath, right()));
    });
    EXPECT_TRUE(contains(log, "Invalid key type: ")) << log;
    EXPECT_FALSE(invalid->IsValid());
    EXPECT_THROW(static_cast<void>(
                     service().NewHDKey(seed_id(), seed(), static_cast<EcdsaCurve>(9), keyPath, right())),
                 std::out_of_range);
}

// Derived material becomes a key of the named type; the path written is the one the material reports.
TEST_F(AsymmetricService, InstantiateFromMaterial)
{
    const auto material = session_->Crypto().BIP32().DeriveKey(EcdsaCurve::ed25519, seed(), Bip32Path{1 | H});
    const auto ed = service().InstantiateKey(Algorithm::ED25519, seed_id(), material, 1u, right());
    ASSERT_TRUE(ed.IsValid());
    EXPECT_EQ(ed.Type(), Algorithm::ED25519);
    EXPECT_EQ(ed.Version(), 1u);
    EXPECT_EQ(ed.PublicKey(), std::get<2>(material).Bytes());
    EXPECT_EQ(path(ed).child_size(), 1);

    auto other = std::optional<key::HD>{};
    const auto log = logged(
        [&] { other.emplace(service().InstantiateKey(Algorithm::Null, seed_id(), material, right())); });
    EXPECT_TRUE(contains(log, "Invalid key type: ")) << log;
    EXPECT_FALSE(other->IsValid());
}

// Secp256k1 keys from a public key alone, or from a private key whose public key the provider computes.
TEST_F(AsymmetricService, InstantiateSecp256k1Keys)
{
    const auto prv = session_->Factory().SecretFromBytes(
        ::test::bytes("0000000000000000000000000000000000000000000000000000000000000001"));
    const auto pair = service().InstantiateSecp256k1Key(prv, right());
    ASSERT_TRUE(pair.IsValid());
    EXPECT_EQ(::test::hex(pair.PublicKey()),
              "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    EXPECT_EQ(pair.PrivateKey(right()), prv.Bytes());

    const auto pub = service().InstantiateSecp256k1Key(pair.PublicKey(), Role::Encrypt, right());
    ASSERT_TRUE(pub.IsValid());
    EXPECT_FALSE(pub.HasPrivate());
    EXPECT_EQ(pub.PublicKey(), pair.PublicKey());
    EXPECT_EQ(pub.Role(), Role::Encrypt);

    auto refused = std::optional<key::Secp256k1>{};
    const auto zero = session_->Factory().SecretFromBytes(std::string(32u, '\0'));
    const auto log = logged([&] { refused.emplace(service().InstantiateSecp256k1Key(zero, right())); });
    EXPECT_TRUE(contains(log, "Failed to calculate public key")) << log;
    EXPECT_FALSE(refused->IsValid());
}

// Keys from their records, by the three loaders; RSA and unknown types give blank keys.
TEST_F(AsymmetricService, InstantiateFromRecords)
{
    const auto original = service().NewSecp256k1Key(seed_id(), seed(), {0 | H}, right());
    auto record = protobuf::AsymmetricKey{};
    ASSERT_TRUE(original.Internal().Serialize(record));

    const auto any = service().InstantiateKey(record);
    const auto ec = service().InstantiateECKey(record);
    const auto hd = service().InstantiateHDKey(record);

    for (const asymmetric::Key* key :
         {&any, static_cast<const asymmetric::Key*>(&ec), static_cast<const asymmetric::Key*>(&hd)}) {
        EXPECT_TRUE(key->IsValid());
        EXPECT_EQ(key->Type(), Algorithm::Secp256k1);
        EXPECT_TRUE(key->Internal() == record);
    }

    EXPECT_EQ(hd.Chaincode(right()), original.Chaincode(right()));

    const struct
    {
        protobuf::AsymmetricKeyType type;
        std::string_view curveError;
        std::string_view anyError;
    } cases[] = {
        {protobuf::AKEYTYPE_LEGACY, "Wrong key type (RSA)", "Unsupported key type: "},
        {protobuf::AKEYTYPE_NULL, {}, "Invalid key type: "},
        {protobuf::AKEYTYPE_ERROR, {}, "Invalid key type: "},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto other = record;
        other.set_type(c.type);
        auto ecKey = std::optional<key::EllipticCurve>{};
        auto hdKey = std::optional<key::HD>{};
        auto anyKey = std::optional<asymmetric::Key>{};
        const auto curveLog = logged([&] {
            ecKey.emplace(service().InstantiateECKey(other));
            hdKey.emplace(service().InstantiateHDKey(other));
        });
        const auto anyLog = logged([&] { anyKey.emplace(service().InstantiateKey(other)); });
        EXPECT_FALSE(ecKey->IsValid());
        EXPECT_FALSE(hdKey->IsValid());
        EXPECT_FALSE(anyKey->IsValid());
        EXPECT_EQ(curveLog.empty(), c.curveError.empty()) << curveLog;
        EXPECT_TRUE(contains(curveLog, c.curveError)) << curveLog;
        EXPECT_TRUE(contains(anyLog, c.anyError)) << anyLog;
    }

    EXPECT_EQ(&service().API(), &session_->Self());
}
} // namespace crypto_asymmetric_key_asymmetric_tests
} // namespace
} // namespace kessal::crypto::asymmetric
