#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/identity/wot/claim/Group.hpp"
#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/identity/wot/claim/Section.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Declarations.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace identity_wot_claim_data_tests
{
namespace wot = kessal::identity::wot;
namespace pb = kessal::protobuf;
using wot::claim::Attribute;
using wot::claim::ClaimType;
using wot::claim::Data;
using wot::claim::Group;
using wot::claim::Item;
using wot::claim::SectionType;

const auto email = ClaimType{28};
const auto individual = ClaimType{1};
const auto organization = ClaimType{2};

class ContactData : public ::testing::Test
{
protected:
    static std::optional<test::Session> session_;
    static std::string nym_;

    static auto crypto() -> const kessal::api::Crypto& { return session_->Crypto(); }
    static auto empty() -> Data { return Data{crypto(), nym_, 6, 6, {}}; }
    static auto item(std::string_view value, std::vector<Attribute> attributes = {},
                     SectionType section = SectionType::Communication, ClaimType type = email)
        -> std::shared_ptr<Item>
    {
        return std::make_shared<Item>(kessal::factory::ContactItem(
            kessal::factory::Claim(wot::Claimant{kessal::identifier::NymIDFromBase58(crypto(), nym_)},
                                   section, type, value, {}, attributes, {}, {}, 6)));
    }
    /// value -> (active, primary) of each item of the group; empty when there is no such group.
    static auto items(const Data& data, SectionType section, ClaimType type)
        -> std::map<std::string, std::pair<bool, bool>>
    {
        auto out = std::map<std::string, std::pair<bool, bool>>{};
        const auto group = data.Group(section, type);

        if (nullptr == group) { return out; }

        for (const auto& [id, item] : *group) {
            out[std::string{item->Value()}] = {item->HasAttribute(Attribute::Active),
                                               item->HasAttribute(Attribute::Primary)};
        }

        return out;
    }
    static auto valid(const pb::ContactData& record) -> bool
    {
        return pb::syntax::check(kessal::util::LogError(), record, pb::syntax::ClaimCheckType{0});
    }

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        nym_ = kessal::identifier::NymIDFromPreimage("alice").asBase58(crypto());
    }
    static auto TearDownTestSuite() -> void { session_.reset(); }
};

std::optional<test::Session> ContactData::session_{};
std::string ContactData::nym_{};

TEST_F(ContactData, GroupKeepsOnePrimary)
{
    auto items = Group::ItemMap{};

    for (const auto* value : {"a@x", "b@x", "c@x"}) {
        auto i = item(value, {Attribute::Active, Attribute::Primary});
        items.emplace(i->ID(), i);
    }

    const auto group = Group{nym_, SectionType::Communication, email, items};
    auto order = std::vector<std::shared_ptr<Item>>{};

    for (const auto& [id, i] : group) {
        order.emplace_back(i);
    }

    EXPECT_EQ(group.Primary(), order.at(0)->ID());
    EXPECT_FALSE(order.at(1)->HasAttribute(Attribute::Primary));
    EXPECT_TRUE(order.at(1)->HasAttribute(Attribute::Active));

    // Primary moves to a new primary item; the old one keeps active. The group it was made from is a value
    // and stays as it was.
    const auto moved = group.AddItem(item("d@x", {Attribute::Primary}));
    EXPECT_EQ(moved.PrimaryClaim()->Value(), "d@x");
    const auto formerID = order.at(0)->ID();
    const auto former =
        std::find_if(moved.begin(), moved.end(), [&](const auto& e) { return e.first == formerID; });
    ASSERT_NE(former, moved.end());
    EXPECT_TRUE(former->second->HasAttribute(Attribute::Active));
    EXPECT_FALSE(former->second->HasAttribute(Attribute::Primary));
    EXPECT_EQ(group.PrimaryClaim(), order.at(0));
    EXPECT_TRUE(order.at(0)->HasAttribute(Attribute::Primary));

    // Without its primary the best item is the first active one, else the first.
    const auto deleted = moved.Delete(moved.Primary());
    EXPECT_TRUE(deleted.Primary().empty());
    EXPECT_EQ(deleted.Best()->ID(), order.at(0)->ID());
    EXPECT_EQ(Group(nym_, SectionType::Communication, email, {}).Best(), nullptr);
}

TEST_F(ContactData, ScopeSectionHoldsOneItemPerType)
{
    const auto first = empty().SetScope(individual, "Alice");
    EXPECT_EQ(first.Type(), individual);
    EXPECT_EQ(first.Name(), "Alice");
    const auto& group = *first.Group(SectionType::Scope, individual);
    EXPECT_TRUE(group.Best()->HasAttribute(Attribute::Primary));

    // A second scope item of the type replaces the first; another type makes the scope ambiguous.
    const auto renamed = first.SetName("Alicia");
    EXPECT_EQ(renamed.Name(), "Alicia");
    EXPECT_EQ(renamed.Group(SectionType::Scope, individual)->Size(), 1u);
    const auto both = renamed.AddItem(item("Acme", {}, SectionType::Scope, organization));
    EXPECT_EQ(both.Type(), ClaimType::Error);
    EXPECT_EQ(empty().Type(), ClaimType{180});

    const auto again = test::capture([&] { return first.SetScope(organization, "Other") == first; });
    EXPECT_TRUE(again.result);
    EXPECT_NE(again.all().find("Scope already set."), std::string::npos);
}

TEST_F(ContactData, EmailsAndTheirList)
{
    const auto one = empty().AddEmail("a@x", false, false);
    const auto two = one.AddEmail("b@x", false, false);
    const auto three = two.AddEmail("c@x", false, true);
    EXPECT_EQ(two.BestEmail(), "a@x");
    EXPECT_TRUE(two.Group(SectionType::Communication, email)->Best()->HasAttribute(Attribute::Primary));
    // The list follows identifier order; the inactive address is left out of the active list.
    auto active = std::vector<std::string>{};
    auto all = std::vector<std::string>{};

    for (const auto& [id, i] : *three.Group(SectionType::Communication, email)) {
        all.emplace_back(i->Value());

        if (i->HasAttribute(Attribute::Active)) { active.emplace_back(i->Value()); }
    }

    const auto join = [](const std::vector<std::string>& values) {
        auto out = std::string{};

        for (const auto& v : values) {
            out.append(out.empty() ? "" : ",").append(v);
        }

        return out;
    };
    EXPECT_EQ(three.EmailAddresses(false), join(all));
    EXPECT_EQ(three.EmailAddresses(true), join(active));
    EXPECT_EQ(active.size(), 2u);
    EXPECT_EQ(empty().EmailAddresses(false), "");

    const auto moved = three.AddEmail("d@x", true, false);
    EXPECT_EQ(moved.BestEmail(), "d@x");
}

TEST_F(ContactData, RecordRoundTripAndVersions)
{
    const auto data = empty()
                          .SetScope(individual, "Alice")
                          .AddEmail("a@x", false, false)
                          .AddPhoneNumber("+1 555", false, false)
                          .SetCommonName("Alice A");
    auto record = pb::ContactData{};
    ASSERT_TRUE(data.Serialize(record));
    EXPECT_TRUE(valid(record));
    EXPECT_EQ(record.section_size(), 3);
    EXPECT_TRUE(Data(crypto(), nym_, 6, record) == data);

    // Older data read for a newer nym takes the newer version, keeping the items' identifiers.
    auto old = pb::ContactData{};
    old.set_version(3);
    auto& section = *old.add_section();
    section.set_version(3);
    section.set_name(pb::CONTACTSECTION_COMMUNICATION);
    ASSERT_TRUE(item("a@x")->Serialize(*section.add_item(), false));
    section.mutable_item(0)->set_version(3);
    const auto read = Data(crypto(), nym_, 6, old);
    EXPECT_EQ(read.Version(), 6u);
    const auto& stored = *read.Group(SectionType::Communication, email)->begin()->second;
    EXPECT_EQ(stored.Version(), 6u);
    EXPECT_NE(stored.ID(), item("a@x")->ID());

    // A record without version gives the target version with a warning; empty sections are dropped.
    auto bare = pb::ContactData{};
    bare.add_section()->set_name(pb::CONTACTSECTION_PROFILE);
    const auto warned = test::capture([&] { return Data(crypto(), nym_, 6, bare).Version() == 6u; });
    EXPECT_TRUE(warned.result);
    EXPECT_NE(warned.all().find("Warning: malformed version. Setting to 6."), std::string::npos);
    EXPECT_EQ(Data(crypto(), nym_, 6, bare).Section(SectionType::Profile), nullptr);

    // Deleting the only claim of a section drops the section.
    const auto lone = empty().AddEmail("a@x", false, false);
    const auto gone = lone.Delete(lone.Group(SectionType::Communication, email)->Primary());
    EXPECT_EQ(gone.Section(SectionType::Communication), nullptr);
}

TEST_F(ContactData, MergeKeepsTheLeftPrimary)
{
    const auto left = empty().AddEmail("a@x", true, true);
    const auto right = Data{crypto(), nym_, 5, 5, {}}.AddEmail("b@x", true, true);
    const auto merged = left + right;
    EXPECT_EQ(merged.Version(), 6u);
    EXPECT_EQ(merged.BestEmail(), "a@x");
    EXPECT_EQ(merged.Group(SectionType::Communication, email)->Size(), 2u);
}

TEST_F(ContactData, PaymentCodeNeedsAnAllowedUnit)
{
    const auto data = empty();
    const auto refused = test::capture([&] {
        return data.AddPaymentCode("PM8T...", kessal::contract::unittype::UnitType::Error, true, true) ==
               data;
    });
    EXPECT_TRUE(refused.result);
    EXPECT_NE(refused.all().find("This currency is not allowed to set a procedure"), std::string::npos);
    const auto added = data.AddPaymentCode("PM8T...", kessal::contract::unittype::UnitType::Btc, true, true);
    EXPECT_NE(added.Section(SectionType::Procedure), nullptr);
}

TEST_F(ContactData, SocialProfilesGoToEverySectionThatAllowsTheirType)
{
    using Items = std::map<std::string, std::pair<bool, bool>>;
    struct Case
    {
        const char* name;
        ClaimType type;
        bool communication;
        bool identifier;
    };
    const auto cases = std::vector<Case>{
        {"twitter", ClaimType{45}, true, true},
        {"facebook", ClaimType{39}, true, false},
        {"tumblr", ClaimType{47}, false, true},
    };

    for (const auto& [name, type, communication, identifier] : cases) {
        const auto first = empty().AddSocialMediaProfile("first", type, false, false);
        const auto second = first.AddSocialMediaProfile("second", type, false, false);
        // A primary profile is active even when the active flag is clear, and takes primary from the first.
        const auto third = second.AddSocialMediaProfile("third", type, true, false);
        const auto expected =
            Items{{"first", {true, false}}, {"second", {false, false}}, {"third", {true, true}}};

        EXPECT_EQ(items(first, SectionType::Profile, type), (Items{{"first", {true, true}}})) << name;
        EXPECT_EQ(items(third, SectionType::Profile, type), expected) << name;
        EXPECT_EQ(items(third, SectionType::Communication, type), communication ? expected : Items{}) << name;
        EXPECT_EQ(items(third, SectionType::Identifier, type), identifier ? expected : Items{}) << name;
        EXPECT_EQ(third.BestSocialMediaProfile(type), "third") << name;
        // Listed in identifier order, inactive ones left out.
        const auto listed = third.SocialMediaProfiles(type, true);
        EXPECT_TRUE(("first,third" == listed) || ("third,first" == listed)) << name << ": " << listed;
        EXPECT_EQ(third.Version(), 6u) << name;
        EXPECT_TRUE(third.SocialMediaProfileTypes().contains(type)) << name;
    }
}

TEST_F(ContactData, ContractsAndThePreferredNotary)
{
    using kessal::contract::unittype::UnitType;
    using Items = std::map<std::string, std::pair<bool, bool>>;
    const auto btc = ClaimType{115};
    const auto notary = ClaimType{26};

    // The first contract of a unit is primary and active; later ones only as their flags say.
    const auto contracts = empty()
                               .AddContract("unit one", UnitType::Btc, false, false)
                               .AddContract("unit two", UnitType::Btc, false, false);
    EXPECT_EQ(items(contracts, SectionType::Contract, btc),
              (Items{{"unit one", {true, true}}, {"unit two", {false, false}}}));
    const auto all = contracts.Contracts(UnitType::Btc, false);
    const auto active = contracts.Contracts(UnitType::Btc, true);
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(contracts.Group(SectionType::Contract, btc)->Primary(), *active.begin());
    EXPECT_TRUE(contracts.Contracts(UnitType::Ltc, false).empty());

    // A notary is always active, primary when first or asked for; its text is the Base58 identifier.
    const auto one = kessal::identifier::NotaryIDFromPreimage("notary one");
    const auto two = kessal::identifier::NotaryIDFromPreimage("notary two");
    const auto first = empty().AddPreferredVQServer(one, false);
    const auto second = first.AddPreferredVQServer(two, false);
    EXPECT_EQ(items(second, SectionType::Communication, notary),
              (Items{{one.asBase58(crypto()), {true, true}}, {two.asBase58(crypto()), {true, false}}}));
    EXPECT_EQ(second.PreferredVQServer(), one);
    const auto moved = second.AddPreferredVQServer(two, true);
    EXPECT_EQ(moved.PreferredVQServer(), two);
    EXPECT_EQ(empty().PreferredVQServer(), kessal::identifier::Notary{});
}

TEST_F(ContactData, PrintedLines)
{
    const auto text = std::string{empty().AddEmail("alice@example.com", false, false)};
    EXPECT_EQ(text, "Version 6 contact data\n"
                    "Sections found: 1\n"
                    "- Section: Communication, version: 6 containing 1 item(s).\n"
                    "-- Item type: \"Email\", value: \"alice@example.com\", start: 0, end: 0, version: 6\n"
                    "--- Attributes: Active Primary \n");
}
} // namespace identity_wot_claim_data_tests
} // namespace
