#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace identity_wot_claim_tests
{
namespace wot = kessal::identity::wot;
namespace pb = kessal::protobuf;
using wot::claim::Attribute;
using wot::claim::ClaimType;
using wot::claim::SectionType;
using Time = kessal::util::Time;

const auto email = ClaimType{28};

auto seconds(long long value) -> Time
{
    return Time{std::chrono::seconds{value}};
}

auto claimant() -> wot::Claimant
{
    return wot::Claimant{kessal::identifier::NymIDFromPreimage("alice")};
}

auto make(std::vector<Attribute> attributes, Time start = {}, Time end = {}, std::uint32_t version = 6)
    -> wot::Claim
{
    return kessal::factory::Claim(claimant(), SectionType::Communication, email, "alice@example.com", "sub",
                                  attributes, start, end, version);
}

auto attributes(const wot::Claim& claim) -> std::set<Attribute>
{
    auto out = std::set<Attribute>{};
    claim.for_each_attribute([&](Attribute a) { out.emplace(a); });

    return out;
}

TEST(Claims, IdentifierCoversContentNotAttributesOrLaterVersion)
{
    auto plain = make({});
    const auto flagged = make({Attribute::Active, Attribute::Primary});
    ASSERT_TRUE(plain.IsValid());
    EXPECT_EQ(plain.ID(), flagged.ID());
    EXPECT_NE(plain.ID(), make({}, seconds(100)).ID());

    const auto id = plain.ID();
    plain.SetVersion(5);
    EXPECT_EQ(plain.ID(), id);
    EXPECT_EQ(plain.Version(), 5u);
    // A modified claim gets a preimage of its own, built with the version it now has.
    const auto modified = plain.CreateModified();
    EXPECT_NE(modified.ID(), id);
    EXPECT_EQ(modified.ID(), make({}, {}, {}, 5).ID());
}

TEST(Claims, AttributeRules)
{
    using Set = std::set<Attribute>;
    const auto a = Attribute::Active;
    const auto p = Attribute::Primary;
    const auto l = Attribute::Local;
    struct Case
    {
        std::vector<Attribute> start;
        bool add;
        Attribute attribute;
        Set expected;
    };
    const auto cases = std::vector<Case>{
        {{}, true, p, {a, p}},
        {{a, p, l}, false, a, {l}},
        {{a, p}, false, p, {a}},
        {{l}, true, a, {a, l}},
    };

    for (const auto& test : cases) {
        auto claim = make(test.start);

        if (test.add) {
            claim.Add(test.attribute);
        } else {
            claim.Remove(test.attribute);
        }

        EXPECT_EQ(attributes(claim), test.expected);
    }

    // The implication belongs to Add alone.
    EXPECT_EQ(attributes(make({p})), Set{p});
}

TEST(Claims, ValidForTime)
{
    struct Case
    {
        Time start;
        Time end;
        Time at;
        bool valid;
    };
    const auto cases = std::vector<Case>{
        {seconds(100), {}, {}, true},
        {seconds(100), {}, seconds(99), false},
        {seconds(100), {}, seconds(100), true},
        {{}, seconds(200), seconds(201), false},
        {{}, seconds(200), seconds(5), true},
        {seconds(100), seconds(200), seconds(150), true},
        {seconds(100), seconds(200), seconds(201), false},
        {{}, {}, seconds(1), true},
    };

    for (const auto& test : cases) {
        EXPECT_EQ(make({}, test.start, test.end).ValidForTime(test.at), test.valid);
    }
}

TEST(Claims, RecordRoundTrip)
{
    const auto original = make({Attribute::Active}, seconds(1600000000), seconds(1700000000));
    auto bytes = std::string{};
    ASSERT_TRUE(original.Serialize(kessal::util::writer(bytes)));
    auto record = pb::Claim{};
    ASSERT_TRUE(record.ParseFromString(bytes));
    EXPECT_EQ(record.item().attribute_size(), 1);

    const auto restored = kessal::factory::Claim(record);
    ASSERT_TRUE(restored.IsValid());
    EXPECT_TRUE(attributes(restored).empty());
    EXPECT_EQ(restored.Start(), seconds(1600000000));
    EXPECT_EQ(restored.Subtype(), "sub");
    // The record read is the preimage: written again it gives the same bytes, and its identifier is the
    // one of what was written, attributes included.
    auto again = pb::Claim{};
    restored.Serialize(again);
    EXPECT_EQ(again.SerializeAsString(), bytes);
    EXPECT_NE(restored.ID(), original.ID());
    EXPECT_EQ(restored.ID(), kessal::identifier::IdentifierFromPreimage(bytes));
}

TEST(Claims, BadRecordsGiveBlankClaims)
{
    auto record = pb::Claim{};
    make({}).Serialize(record);
    const auto notary = kessal::identifier::NotaryIDFromPreimage("not a nym");
    ASSERT_TRUE(notary.Internal().Serialize(*record.mutable_nym()));
    const auto wrongType = test::capture([&] { return kessal::factory::Claim(record).IsValid(); });
    EXPECT_FALSE(wrongType.result);
    EXPECT_NE(wrongType.all().find("invalid identifier type: notary"), std::string::npos);

    auto truncated = record;
    truncated.clear_item();
    const auto noItem = test::capture([&] { return kessal::factory::Claim(truncated).IsValid(); });
    EXPECT_FALSE(noItem.result);
    EXPECT_NE(noItem.all().find("Invalid serialized claim"), std::string::npos);

    auto item = pb::ContactItem{};
    item.set_version(6);
    item.set_type(pb::CITEMTYPE_EMAIL);
    item.set_value("x");
    item.set_start(-1);
    const auto negative = test::capture(
        [&] { return kessal::factory::Claim(claimant(), SectionType::Communication, item).IsValid(); });
    EXPECT_FALSE(negative.result);
    EXPECT_FALSE(negative.entries.empty());
}

TEST(Claims, ItemRecordsAndEquality)
{
    const auto item = kessal::factory::ContactItem(make({Attribute::Primary}));
    auto withIDs = pb::ContactItem{};
    auto without = pb::ContactItem{};
    ASSERT_TRUE(item.Serialize(withIDs, true));
    ASSERT_TRUE(item.Serialize(without, false));
    EXPECT_TRUE(withIDs.has_id());
    EXPECT_FALSE(without.has_id());
    EXPECT_FALSE(withIDs.has_subtype());
    EXPECT_FALSE(without.has_subtype());

    const auto other = kessal::factory::ContactItem(make({Attribute::Local}));
    EXPECT_TRUE(item == other);
    EXPECT_FALSE(item.CompareExact(other));
    EXPECT_TRUE(item.CompareExact(kessal::factory::ContactItem(make({Attribute::Primary}))));
}
} // namespace identity_wot_claim_tests
} // namespace
