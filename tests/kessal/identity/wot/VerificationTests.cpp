#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/credential/Primary.hpp"
#include "kessal/identity/credential/Verification.internal.hpp"
#include "kessal/identity/wot/Verification.factory.hpp"
#include "kessal/identity/wot/Verification.internal.hpp"
#include "kessal/identity/wot/VerificationPrivate.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationGroup.pb.h"
#include "kessal/protobuf/VerificationIdentity.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace identity_wot_verification_tests
{
namespace pb = kessal::protobuf;
namespace wot = kessal::identity::wot;
using Time = kessal::util::Time;
using Type = wot::verification::Type;

class Verifications : public test::Identity
{
protected:
    static std::optional<kessal::identity::Nym> verifier_;

    static auto claim() -> kessal::identifier::Generic
    {
        return kessal::identifier::IdentifierFromPreimage("claim");
    }
    static auto make(Time start, Time stop, const std::vector<kessal::identifier::Generic>& superscedes = {})
        -> wot::Verification
    {
        return kessal::factory::Verification(api(), verifier_->ID(), reason(), claim(), Type::Affirm, start,
                                             stop, superscedes);
    }
    static auto record(const wot::Verification& verification) -> pb::Verification
    {
        auto out = pb::Verification{};
        EXPECT_TRUE(verification.Internal().Serialize(out));

        return out;
    }

    static auto SetUpTestSuite() -> void
    {
        Identity::SetUpTestSuite();
        verifier_.emplace(make_nym(parameters()));
    }
    static auto TearDownTestSuite() -> void
    {
        verifier_.reset();
        Identity::TearDownTestSuite();
    }
};

std::optional<kessal::identity::Nym> Verifications::verifier_{};

TEST_F(Verifications, MadeSignedAndRestored)
{
    // Times keep whole seconds: 1.999999 s is written as 1 s and the identifier does not change.
    const auto made = make(Time{std::chrono::microseconds{1999999}}, Time{std::chrono::seconds{10}});
    ASSERT_TRUE(made.IsValid());
    EXPECT_EQ(made.Version(), 1u);
    EXPECT_EQ(made.Value(), Type::Affirm);
    const auto serialized = record(made);
    EXPECT_EQ(serialized.item().sig().role(), pb::SIGROLE_CLAIM);
    EXPECT_EQ(wot::internal::Verification::CalculateID(verifier_->ID(), serialized.item()), made.ID());

    const auto restored = kessal::factory::Verification(api(), serialized);
    ASSERT_TRUE(restored.IsValid());
    EXPECT_EQ(restored.ID(), made.ID());
    EXPECT_EQ(restored.Start(), Time{std::chrono::seconds{1}});

    // The order of the superseded verifications is part of the identifier.
    const auto a = kessal::identifier::IdentifierFromPreimage("a");
    const auto b = kessal::identifier::IdentifierFromPreimage("b");
    const auto id = [&](std::vector<kessal::identifier::Generic> list) {
        return wot::internal::Verification::CalculateID(verifier_->ID(), claim(), 1, Type::Affirm, {}, {},
                                                        list);
    };
    EXPECT_NE(id({a, b}), id({b, a}));
}

TEST_F(Verifications, PublishedInAVerificationCredential)
{
    // The nym publishes the verifications it made itself (its internal group).
    auto nym = make_nym(parameters(), kessal::identity::Type::individual, "Erin");
    ASSERT_TRUE(nym.IsValid());
    const auto own =
        kessal::factory::Verification(api(), nym.ID(), reason(), claim(), Type::Refute,
                                      Time{std::chrono::seconds{5}}, Time{std::chrono::seconds{10}}, {});
    ASSERT_TRUE(own.IsValid());
    // A set holds its items without their identifiers.
    auto item = record(own).item();
    item.clear_id();
    auto set = pb::VerificationSet{};
    set.set_version(1);
    auto& group = *set.mutable_internal();
    group.set_version(1);
    auto& identity = *group.add_identity();
    identity.set_version(1);
    ASSERT_TRUE(
        kessal::identifier::NymIDFromPreimage("claimant").Internal().Serialize(*identity.mutable_nym()));
    *identity.add_verification() = item;

    // The nym offers no operation that publishes verifications yet: its authority is driven directly.
    auto& authority = const_cast<kessal::identity::internal::Authority&>(
        nym.Internal().Authority(*nym.Authorities().begin()).Internal());
    ASSERT_TRUE(authority.AddVerificationCredential(set, reason()));
    ASSERT_EQ(authority.VerificationCredentials().size(), 1u);

    const auto& credential = *authority.VerificationCredentials().begin()->second;
    auto serialized = pb::Credential{};
    ASSERT_TRUE(credential.Serialize(serialized, false, true));
    EXPECT_TRUE(
        pb::syntax::check(kessal::util::LogError(), serialized, pb::KEYMODE_NULL, pb::CREDROLE_VERIFY));
    ASSERT_EQ(serialized.signature_size(), 1);
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(serialized.signature(0).credentialid()),
              authority.PrimaryCredential().ID());
    EXPECT_TRUE(credential.Validate());
    EXPECT_TRUE(nym.VerifyPseudonym());

    // An item is checked against the signatures of this nym: changed, or made by another nym, it fails.
    EXPECT_TRUE(authority.Verify(item));
    auto affirmed = item;
    affirmed.set_kind(pb::VERIFICATIONKIND_AFFIRM);
    EXPECT_FALSE(authority.Verify(affirmed));
    auto foreign = record(make(Time{std::chrono::seconds{5}}, Time{std::chrono::seconds{10}})).item();
    foreign.clear_id();
    EXPECT_FALSE(authority.Verify(foreign));
}

TEST_F(Verifications, RefusedRecords)
{
    const auto good = record(make(Time{std::chrono::seconds{5}}, Time{std::chrono::seconds{10}}));
    struct Case
    {
        const char* what;
        std::function<void(pb::Verification&)> change;
        std::string text;
    };
    const auto cases = std::vector<Case>{
        {"another kind", [](pb::Verification& r) { r.mutable_item()->set_kind(pb::VERIFICATIONKIND_REFUTE); },
         "Calculated id ("},
        {"a flipped signature",
         [](pb::Verification& r) { (*r.mutable_item()->mutable_sig()->mutable_signature())[2] ^= 0x01; },
         "invalid signature"},
        {"an item of version 2",
         [](pb::Verification& r) {
             auto& item = *r.mutable_item();
             item.set_version(2);
             const auto id = wot::internal::Verification::CalculateID(verifier_->ID(), item);
             ASSERT_TRUE(id.Internal().Serialize(*item.mutable_id()));
         },
         "Calculated id ("},
        {"an unknown verifier",
         [](pb::Verification& r) {
             ASSERT_TRUE(
                 kessal::identifier::NymIDFromPreimage("nobody").Internal().Serialize(*r.mutable_verifier()));
         },
         "failed to load verifier nym"},
    };

    for (const auto& test : cases) {
        auto changed = good;
        test.change(changed);
        const auto out =
            test::capture([&] { return kessal::factory::Verification(api(), changed).IsValid(); });
        EXPECT_FALSE(out.result) << test.what;
        EXPECT_NE(out.all().find(test.text), std::string::npos) << test.what << ": " << out.all();
    }
}
} // namespace identity_wot_verification_tests
} // namespace
