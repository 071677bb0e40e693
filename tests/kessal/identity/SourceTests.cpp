#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/core/crypto/PaymentCode.internal.hpp"
#include "kessal/crypto/Parameters.internal.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/Source.imp.hpp"
#include "kessal/identity/credential/Credential.factory.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace identity_source_tests
{
namespace pb = kessal::protobuf;
namespace identity = kessal::identity;
using Role = kessal::crypto::asymmetric::Role;

constexpr auto H = std::uint32_t{0x80000000};

class Sources : public test::Identity
{
protected:
    static auto master(const identity::Nym& nym) -> const identity::credential::internal::Primary&
    {
        const auto& authority = nym.Internal().Authority(*nym.Authorities().begin());

        return dynamic_cast<const identity::credential::internal::Primary&>(
            authority.PrimaryCredential().Internal());
    }
};

TEST_F(Sources, PublicKeySource)
{
    const auto nym = make_nym(parameters(), identity::Type::invalid, {});
    ASSERT_TRUE(nym.IsValid());
    const auto claims = nym.Claims();
    EXPECT_TRUE(claims.begin() == claims.end());

    // The identifier is the hash of the source record, whose key is written in the signing role.
    auto source = pb::NymIDSource{};
    ASSERT_TRUE(nym.Source().Internal().Serialize(source));
    EXPECT_EQ(source.type(), pb::SOURCETYPE_PUBKEY);
    EXPECT_EQ(source.key().role(), pb::KEYROLE_SIGN);
    EXPECT_EQ(kessal::identifier::NymIDFromPreimage(pb::to_string(source)), nym.ID());
    EXPECT_FALSE(nym.Internal().PaymentCodePublic().Valid());
    EXPECT_FALSE(nym.Source().Internal().Description().empty());

    // The master's signing key is the source key.
    auto signing = pb::AsymmetricKey{};
    ASSERT_TRUE(master(nym).GetKeypair(Role::Sign).Serialize(signing, false));
    EXPECT_EQ(signing.key(), source.key().key());
}

TEST_F(Sources, PaymentCodeSource)
{
    const auto nym =
        make_nym(parameters(kessal::crypto::ParameterType::secp256k1, identity::SourceType::Bip47));
    ASSERT_TRUE(nym.IsValid());
    ASSERT_EQ(nym.Source().Type(), identity::SourceType::Bip47);
    const auto code = nym.Internal().PaymentCodePublic();
    ASSERT_TRUE(code.Valid());
    EXPECT_EQ(code.ID(), nym.ID());
    EXPECT_EQ(code.Version(), 3u);
    EXPECT_TRUE(nym.VerifyPseudonym());

    // The payment code signed the master; the signature holds for this code alone and only untouched.
    const auto& primary = master(nym);
    const auto signature = primary.SourceSignature();
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->role(), pb::SIGROLE_NYMIDSOURCE);
    auto record = pb::Credential{};
    ASSERT_TRUE(primary.Serialize(record, false, false));
    EXPECT_TRUE(code.Internal().Verify(record, *signature));
    auto tampered = *signature;
    (*tampered.mutable_signature())[5] ^= 0x01;
    EXPECT_FALSE(code.Internal().Verify(record, tampered));
    const auto other =
        make_nym(parameters(kessal::crypto::ParameterType::secp256k1, identity::SourceType::Bip47));
    ASSERT_TRUE(other.IsValid());
    const auto foreign = test::capture(
        [&] { return other.Internal().PaymentCodePublic().Internal().Verify(record, *signature); });
    EXPECT_FALSE(foreign.result);
    EXPECT_NE(foreign.all().find("Master credential was not derived from this source."), std::string::npos);

    // The code's path is the nym's BIP-47 path; from it the code takes its private key back.
    auto path = pb::HDPath{};
    auto nymPath = pb::HDPath{};
    ASSERT_TRUE(nym.Internal().PaymentCodePath(path));
    ASSERT_TRUE(nym.Internal().Path(nymPath));
    EXPECT_EQ(std::vector<std::uint32_t>(path.child().begin(), path.child().end()),
              (std::vector<std::uint32_t>{47u | H, H, nymPath.child(1)}));
    auto signed_ = kessal::base::ByteArray{};
    const auto data = kessal::base::ByteArray{std::string_view{"data"}};
    EXPECT_FALSE(code.Sign(data, signed_, reason()));
    const auto secret = nym.Internal().PaymentCodeSecret(reason());
    EXPECT_TRUE(secret.Sign(data, signed_, reason()));
    auto stranger = kessal::factory::PaymentCode(api(), record.masterdata().source().paymentcode());
    EXPECT_FALSE(stranger.Internal().AddPrivateKeys(*seed_, 0x7FFFFFF0, reason()));

    // A restored nym checks its master against the code again.
    auto serialized = pb::Nym{};
    ASSERT_TRUE(nym.Internal().Serialize(serialized));
    const auto restored = kessal::factory::nym(api(), serialized, {});
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->VerifyPseudonym());
}

TEST_F(Sources, FailedSelfSignatureFailsTheCredentialOnly)
{
    const auto nym = make_nym(parameters());
    ASSERT_TRUE(nym.IsValid());
    auto publicKey = pb::AsymmetricKey{};
    ASSERT_TRUE(master(nym).GetKeypair(Role::Sign).Serialize(publicKey, false));

    // A signing key pair without its private key cannot sign the new master.
    auto params = parameters();
    params.Internal().Keypair() = kessal::factory::Keypair(api(), publicKey);
    ASSERT_TRUE(static_cast<bool>(params.Keypair()));
    const auto source = identity::implementation::Source{api(), params};
    const auto made = test::capture([&] {
        return nullptr != kessal::factory::PrimaryCredential(api(), identity::Authority::Blank().Internal(),
                                                             source, params, 6, reason());
    });
    EXPECT_FALSE(made.result);
    EXPECT_NE(made.all().find("Failed to create credential: Failed to obtain self signature"),
              std::string::npos);
}
} // namespace identity_source_tests
} // namespace
