#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/Verification.factory.hpp"
#include "kessal/identity/wot/Verification.internal.hpp"
#include "kessal/identity/wot/VerificationPrivate.hpp"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/identity/Fixture.hpp"
#include "tests/kessal/protobuf/syntax/LogCapture.hpp"

namespace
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
} // namespace
