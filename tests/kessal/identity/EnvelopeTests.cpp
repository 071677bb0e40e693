#include <gtest/gtest.h>

#include <string>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Envelope.factory.hpp"
#include "kessal/crypto/Envelope.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Envelope.pb.h"
#include "kessal/protobuf/TaggedKey.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/log/Buffer.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace identity_envelope_tests
{
namespace pb = kessal::protobuf;
using kessal::crypto::ParameterType;

constexpr auto plaintext = std::string_view{"a sealed message"};

class Envelopes : public test::Identity
{
protected:
    static std::optional<kessal::identity::Nym> secp256k1_;
    static std::optional<kessal::identity::Nym> ed25519_;
    static std::optional<kessal::identity::Nym> stranger_;

    static auto open(const kessal::crypto::Envelope& envelope, const kessal::identity::Nym& nym)
        -> std::string
    {
        auto out = std::string{};

        return envelope.Open(nym, kessal::util::writer(out), reason()) ? out : std::string{"<not opened>"};
    }
    static auto record(const kessal::crypto::Envelope& envelope) -> pb::Envelope
    {
        auto out = pb::Envelope{};
        EXPECT_TRUE(envelope.Serialize(out));

        return out;
    }

    static auto SetUpTestSuite() -> void
    {
        Identity::SetUpTestSuite();
        secp256k1_.emplace(make_nym(parameters(ParameterType::secp256k1)));
        ed25519_.emplace(make_nym(parameters(ParameterType::ed25519)));
        stranger_.emplace(make_nym(parameters()));
    }
    static auto TearDownTestSuite() -> void
    {
        stranger_.reset();
        ed25519_.reset();
        secp256k1_.reset();
        Identity::TearDownTestSuite();
    }
};

std::optional<kessal::identity::Nym> Envelopes::secp256k1_{};
std::optional<kessal::identity::Nym> Envelopes::ed25519_{};
std::optional<kessal::identity::Nym> Envelopes::stranger_{};

TEST_F(Envelopes, SealedToTwoCurvesOpensForEach)
{
    ASSERT_TRUE(secp256k1_->IsValid());
    ASSERT_TRUE(ed25519_->IsValid());
    auto envelope = kessal::factory::Envelope(api());
    // A new envelope holds nothing but its version until it is sealed.
    const auto blank = record(*envelope);
    EXPECT_EQ(blank.version(), 2u);
    EXPECT_EQ(blank.dhkey_size(), 0);
    EXPECT_EQ(blank.sessionkey_size(), 0);
    EXPECT_FALSE(blank.has_ciphertext());
    ASSERT_TRUE(envelope->Seal({*secp256k1_, *ed25519_}, plaintext, reason()));

    // One ephemeral key per curve, one locked session key per recipient authority.
    const auto sealed = record(*envelope);
    ASSERT_EQ(sealed.dhkey_size(), 2);
    EXPECT_EQ(sealed.dhkey(0).type(), pb::AKEYTYPE_SECP256K1);
    EXPECT_EQ(sealed.dhkey(1).type(), pb::AKEYTYPE_ED25519);
    ASSERT_EQ(sealed.sessionkey_size(), 2);

    // Armoured and read back, it opens for both recipients and nobody else.
    auto armored = kessal::factory::Armored(api().Crypto());
    ASSERT_TRUE(envelope->Armored(*armored));
    auto bytes = kessal::base::ByteArray{};
    ASSERT_TRUE(armored->GetData(bytes));
    const auto restored = kessal::factory::Envelope(api(), bytes.Bytes());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(open(*restored, *secp256k1_), plaintext);
    EXPECT_EQ(open(*restored, *ed25519_), plaintext);

    // The armour factory makes the same armour from the envelope.
    const auto made = kessal::factory::Armored(api().Crypto(), *envelope);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::string{made->Get()}, std::string{armored->Get()});

    const auto previous = kessal::util::log::Buffer::SetVerbosity(2);
    const auto refused = test::capture([&] { return open(*restored, *stranger_) == "<not opened>"; });
    kessal::util::log::Buffer::SetVerbosity(previous);
    EXPECT_TRUE(refused.result);
    EXPECT_NE(refused.all().find("No session keys for this nym"), std::string::npos);
}

TEST_F(Envelopes, SealsOnceAndRefusesTampering)
{
    auto envelope = kessal::factory::Envelope(api());
    const auto empty = test::capture([&] { return open(*envelope, *secp256k1_) == "<not opened>"; });
    EXPECT_TRUE(empty.result);
    EXPECT_NE(empty.all().find("Nothing to decrypt"), std::string::npos);

    ASSERT_TRUE(envelope->Seal(*secp256k1_, plaintext, reason()));
    const auto sealed = record(*envelope);
    EXPECT_EQ(sealed.dhkey_size(), 1);
    EXPECT_EQ(sealed.sessionkey(0).type(), pb::AKEYTYPE_SECP256K1);
    const auto again = test::capture([&] { return envelope->Seal(*ed25519_, "other", reason()); });
    EXPECT_FALSE(again.result);
    EXPECT_NE(again.all().find("Envelope has already been sealed"), std::string::npos);
    EXPECT_EQ(open(*envelope, *secp256k1_), plaintext);

    auto tampered = sealed;
    (*tampered.mutable_ciphertext()->mutable_data())[0] ^= 0x01;
    const auto restored = kessal::factory::Envelope(api(), tampered);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(open(*restored, *secp256k1_), "<not opened>");

    const auto garbage =
        test::capture([&] { return nullptr == kessal::factory::Envelope(api(), "not an envelope"); });
    EXPECT_TRUE(garbage.result);
    EXPECT_NE(garbage.all().find("Invalid serialized envelope"), std::string::npos);
}
} // namespace identity_envelope_tests
} // namespace
