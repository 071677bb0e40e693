// Checkers of contact records (items, sections, data, contacts, contact events), authorities, child
// credential parameters, claims and client contexts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/protobuf/AccountEvent.pb.h"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/ChildCredentialParameters.pb.h"
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ClientContext.pb.h"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactEvent.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_contacts_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using kessal::util::LogError;
using namespace test::syntax;
using SectionKey = std::pair<unsigned int, kp::ContactSectionName>;

// Fixtures: one valid record of each type.

auto identifier(char fill = 'a', std::size_t hash_size = 32, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(hash_size, fill));
    out.set_algorithm(1);

    return out;
}
auto bad_identifier() -> kp::Identifier
{
    return identifier('z', 65);
}
const auto bad_identifier_lines = report("Identifier", 1, "hash too long");

auto item(unsigned int version = 1, kp::ContactItemType type = kp::CITEMTYPE_INDIVIDUAL) -> kp::ContactItem
{
    auto out = kp::ContactItem{};
    out.set_version(version);
    out.set_type(type);
    out.set_value("Alice");
    out.set_start(-5);
    out.set_end(10);
    out.add_attribute(kp::CITEMATTR_ACTIVE);
    out.add_attribute(kp::CITEMATTR_PRIMARY);
    *out.add_superscedes() = identifier('s');

    return out;
}
auto section(unsigned int version = 1, kp::ContactSectionName name = kp::CONTACTSECTION_SCOPE,
             kp::ContactItemType type = kp::CITEMTYPE_INDIVIDUAL) -> kp::ContactSection
{
    auto out = kp::ContactSection{};
    out.set_version(version);
    out.set_name(name);
    *out.add_item() = item(version, type);

    return out;
}
auto data(unsigned int version = 1) -> kp::ContactData
{
    auto out = kp::ContactData{};
    out.set_version(version);
    *out.add_section() = section(version);
    *out.add_section() = section(version, kp::CONTACTSECTION_ADDRESS, kp::CITEMTYPE_BTC);

    return out;
}
const auto id20 = std::string(20, 'c');
const auto id116 = std::string(116, 'c');

auto contact(unsigned int version = 1, unsigned int data_version = 1) -> kp::Contact
{
    auto out = kp::Contact{};
    out.set_version(version);
    out.set_id(id20);
    out.set_revision(7);
    out.set_label(std::string(512, 'l'));
    *out.mutable_contactdata() = data(data_version);
    out.add_merged(id20);
    out.add_merged(id116);

    return out;
}
auto message_event(unsigned int version = 1) -> kp::ContactEvent
{
    auto out = kp::ContactEvent{};
    out.set_version(version);
    out.set_id(id20);
    out.set_type(kp::CONTACTEVENTTYPE_INCOMINGMESSAGE);
    out.set_timestamp(1700000000);
    out.set_message("hello");

    return out;
}
auto payment_event(unsigned int version = 1, unsigned int account_event_version = 1) -> kp::ContactEvent
{
    auto out = kp::ContactEvent{};
    out.set_version(version);
    out.set_id(id116);
    out.set_type(kp::CONTACTEVENTTYPE_OUTGOINGPAYMENT);
    out.set_account(id20);
    out.mutable_accountevent()->set_version(account_event_version);
    out.mutable_accountevent()->set_memo("rent");

    return out;
}
const auto nym_id = identifier('n');

auto index_authority(unsigned int version = 1) -> kp::Authority
{
    auto out = kp::Authority{};
    out.set_version(version);
    *out.mutable_nymid() = nym_id;
    *out.mutable_masterid() = identifier('m');
    out.set_mode(kp::AUTHORITYMODE_INDEX);
    *out.add_activechildids() = identifier('c');
    *out.add_revokedchildids() = identifier('r');

    return out;
}
auto child_parameters() -> kp::ChildCredentialParameters
{
    auto out = kp::ChildCredentialParameters{};
    out.set_version(1);
    *out.mutable_masterid() = identifier('m');

    return out;
}
auto claim(unsigned int version = 1, unsigned int item_version = 1) -> kp::Claim
{
    auto out = kp::Claim{};
    out.set_version(version);
    *out.mutable_nym() = nym_id;
    out.set_section(kp::CONTACTSECTION_IDENTIFIER);
    *out.mutable_item() = item(item_version);

    return out;
}

// Contact items

TEST(ContactsValidatorsItem, ValidItemsPassInEveryDefinedVersion)
{
    for (auto version = 1u; version <= 6u; ++version) {
        SCOPED_TRACE(version);
        auto with_commitment = item(version);
        *with_commitment.mutable_commitment() = identifier('k');
        auto empty_value = item(version);
        empty_value.set_value("");
        auto bare = kp::ContactItem{};
        bare.set_version(version);
        bare.set_type(kp::CITEMTYPE_ERROR); // the item alone judges only that a type is there
        bare.set_value("x");

        for (const auto& record : {item(version), with_commitment, empty_value, bare}) {
            const auto out = test::capture([&] { return ks::check(LogError(), record); });
            EXPECT_TRUE(out.result);
            EXPECT_EQ(out.lines(), Lines{});
        }
    }
}

TEST(ContactsValidatorsItem, OwnRulesReportTheFirstFailure)
{
    using M = Mutation<kp::ContactItem>;
    const auto cases = std::vector<M>{
        {"id of another identifier version", [](auto& r) { *r.mutable_id() = identifier('i', 32, 2); },
         chain({gate("Identifier", 2), report("ContactItem", 1, "invalid id")})},
        {"invalid id", [](auto& r) { *r.mutable_id() = bad_identifier(); },
         chain({bad_identifier_lines, report("ContactItem", 1, "invalid id")})},
        {"valid id", [](auto& r) { *r.mutable_id() = identifier('i'); }, {}},
        {"end before start", [](auto& r) { r.set_end(-6); }, report("ContactItem", 1, "invalid time range")},
        {"end equals start", [](auto& r) { r.set_end(-5); }, {}},
        {"no start, negative end",
         [](auto& r) {
             r.clear_start();
             r.set_end(-1);
         },
         report("ContactItem", 1, "invalid time range")},
        {"no period",
         [](auto& r) {
             r.clear_start();
             r.clear_end();
         },
         {}},
        {"time checked before type",
         [](auto& r) {
             r.set_end(-6);
             r.clear_type();
         },
         report("ContactItem", 1, "invalid time range")},
        {"no type", [](auto& r) { r.clear_type(); }, report("ContactItem", 1, "missing type")},
        {"neither value nor commitment", [](auto& r) { r.clear_value(); },
         report("ContactItem", 1, "missing commitment")},
        {"invalid commitment", [](auto& r) { *r.mutable_commitment() = bad_identifier(); },
         chain({bad_identifier_lines, report("ContactItem", 1, "invalid commitment")})},
        {"local attribute before version 3", [](auto& r) { r.add_attribute(kp::CITEMATTR_LOCAL); },
         report("ContactItem", 1, "invalid attribute")},
        {"local attribute from version 3",
         [](auto& r) {
             r.set_version(3);
             r.add_attribute(kp::CITEMATTR_LOCAL);
         },
         {}},
        {"error attribute",
         [](auto& r) {
             r.set_version(6);
             r.add_attribute(kp::CITEMATTR_ERROR);
         },
         report("ContactItem", 6, "invalid attribute")},
        {"repeated attribute", [](auto& r) { r.add_attribute(kp::CITEMATTR_ACTIVE); }, {}},
        {"subtype in version 2",
         [](auto& r) {
             r.set_version(2);
             r.set_subtype("");
         },
         report("ContactItem", 2, "Subtype present but not allowed")},
        {"subtype in version 3",
         [](auto& r) {
             r.set_version(3);
             r.set_subtype("home");
         },
         {}},
        {"invalid superscedes", [](auto& r) { *r.add_superscedes() = bad_identifier(); },
         chain({bad_identifier_lines, report("ContactItem", 1, "invalid superscedes")})},
        {"forwarded version prints its own",
         [](auto& r) {
             r.set_version(5);
             r.clear_type();
         },
         report("ContactItem", 5, "missing type")},
    };

    run_mutations(item(), cases);
}

TEST(ContactsValidatorsItem, InsideASectionTheIdFollowsTheCheckTypeAndTheTypeTheSection)
{
    const auto in = [](const kp::ContactItem& record, ks::ClaimCheckType check, SectionKey section) {
        return checked(record, check, section);
    };
    const auto scope = SectionKey{1, kp::CONTACTSECTION_SCOPE};
    auto with_id = item();
    *with_id.mutable_id() = identifier('i');
    auto untyped = item();
    untyped.clear_type();
    run_cases({
        {"no id, none wanted", in(item(), 0, scope), {}},
        {"id, ids wanted", in(with_id, 1, scope), {}},
        {"id, none wanted", in(with_id, 0, scope), report("ContactItem", 1, "unexpected id present")},
        {"no id, ids wanted", in(item(), 1, scope), report("ContactItem", 1, "missing id")},
        {"any non-zero check wants ids", in(item(), 2, scope), report("ContactItem", 1, "missing id")},
        {"type not in the section", in(item(1, kp::CITEMTYPE_BTC), 0, scope),
         report("ContactItem", 1, "invalid type")},
        {"type in the section", in(item(1, kp::CITEMTYPE_BTC), 0, {1, kp::CONTACTSECTION_ADDRESS}), {}},
        {"type allowed from a later section version",
         in(item(1, kp::CITEMTYPE_TNBTC), 0, {1, kp::CONTACTSECTION_ADDRESS}),
         report("ContactItem", 1, "invalid type")},
        {"own rules report alone", in(untyped, 0, scope), report("ContactItem", 1, "missing type")},
    });

    // The item alone does not know its section: any type passes there.
    EXPECT_TRUE(test::capture([&] { return ks::check(LogError(), item(1, kp::CITEMTYPE_TNBTC)); }).result);
}

TEST(ContactsValidatorsItem, UndefinedVersionsFailWithoutDump)
{
    for (const auto version : {7u, 8u, 20u}) {
        SCOPED_TRACE(version);
        const auto record = item(version);
        const auto alone = test::capture([&] { return ks::check(LogError(), record); });
        const auto inside = test::capture([&] {
            return ks::check(LogError(), record, ks::ClaimCheckType{0},
                             SectionKey{6, kp::CONTACTSECTION_SCOPE});
        });

        EXPECT_FALSE(alone.result);
        EXPECT_EQ(alone.lines(), undefined("ContactItem", version));
        EXPECT_FALSE(inside.result);
        EXPECT_EQ(inside.lines(), undefined("ContactItem", version));
    }
}

// Contact sections

TEST(ContactsValidatorsSection, RulesOfEachVersion)
{
    // A section checked inside contact data of `data_version`.
    const auto in = [](const kp::ContactSection& record, unsigned int data_version,
                       ks::ClaimCheckType check) { return checked(record, check, data_version); };
    const auto empty = [](unsigned int version, kp::ContactSectionName name = kp::CONTACTSECTION_SCOPE) {
        auto out = section(version, name);
        out.clear_item();

        return out;
    };
    auto unnamed = section();
    unnamed.clear_name();
    auto item_with_id = section(2);
    *item_with_id.mutable_item(0)->mutable_id() = identifier('i');
    auto newer_item = section(1);
    newer_item.mutable_item(0)->set_version(2);
    auto second_bad = section(3);
    *second_bad.add_item() = item(3);
    second_bad.mutable_item(1)->clear_value();
    auto cases = std::vector<Case>{
        {"no name", in(unnamed, 1, 0), report("ContactSection", 1, "missing name")},
        {"error name", in(empty(1, kp::CONTACTSECTION_ERROR), 6, 0),
         report("ContactSection", 1, "invalid name(0)")},
        {"procedure in data version 2", in(empty(3, kp::CONTACTSECTION_PROCEDURE), 2, 0),
         report("ContactSection", 3, "invalid name(10)")},
        {"procedure in data version 3", in(empty(3, kp::CONTACTSECTION_PROCEDURE), 3, 0), {}},
        {"version 6 without item", in(empty(6), 6, 0), report("ContactSection", 6, "missing item")},
        {"version 6 with item", in(section(6), 6, 0), {}},
        {"item with id, none wanted", in(item_with_id, 2, 0),
         chain({report("ContactItem", 2, "unexpected id present"),
                report("ContactSection", 2, "invalid item")})},
        {"item with id, ids wanted", in(item_with_id, 2, 1), {}},
        {"item newer than the section allows", in(newer_item, 1, 0),
         chain({gate("ContactItem", 2), report("ContactSection", 1, "invalid item")})},
        {"second item fails", in(second_bad, 3, 0),
         chain(
             {report("ContactItem", 3, "missing commitment"), report("ContactSection", 3, "invalid item")})},
        // Item types follow the section's own version, not that of the data around it.
        {"type by section version 1", in(section(1, kp::CONTACTSECTION_ADDRESS, kp::CITEMTYPE_TNBTC), 2, 0),
         chain({report("ContactItem", 1, "invalid type"), report("ContactSection", 1, "invalid item")})},
        {"type by section version 2",
         in(section(2, kp::CONTACTSECTION_ADDRESS, kp::CITEMTYPE_TNBTC), 2, 0),
         {}},
    };

    for (auto version = 1u; version <= 5u; ++version) {
        cases.push_back({"empty section before version 6", in(empty(version), version, 0), {}});
    }

    run_cases(cases);
}

TEST(ContactsValidatorsSection, UndefinedVersionsFailWithoutDump)
{
    for (const auto version : {7u, 20u}) {
        const auto out =
            test::capture([&] { return ks::check(LogError(), section(version), ks::ClaimCheckType{0}, 6u); });

        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.lines(), undefined("ContactSection", version));
    }
}

// Contact data

TEST(ContactsValidatorsData, ValidDataPassesInEveryDefinedVersion)
{
    for (auto version = 1u; version <= 6u; ++version) {
        SCOPED_TRACE(version);
        auto empty = kp::ContactData{};
        empty.set_version(version);
        auto with_ids = data(version);

        for (auto& s : *with_ids.mutable_section()) {
            for (auto& i : *s.mutable_item()) {
                *i.mutable_id() = identifier('i');
            }
        }

        for (const ks::ClaimCheckType check : {0, 1}) {
            EXPECT_TRUE(test::capture([&] { return ks::check(LogError(), empty, check); }).result);
        }

        const auto plain =
            test::capture([&] { return ks::check(LogError(), data(version), ks::ClaimCheckType{0}); });
        EXPECT_TRUE(plain.result);
        EXPECT_EQ(plain.lines(), Lines{});
        EXPECT_TRUE(
            test::capture([&] { return ks::check(LogError(), with_ids, ks::ClaimCheckType{1}); }).result);
    }
}

TEST(ContactsValidatorsData, FailuresAreReportedAtEveryLevel)
{
    using M = Mutation<kp::ContactData>;
    const auto cases = std::vector<M>{
        {"duplicate section", [](auto& r) { *r.add_section() = section(2); },
         report("ContactData", 2, "duplicate section")},
        {"duplicate after a failing section",
         [](auto& r) {
             *r.add_section() = section(2);
             r.mutable_section(2)->mutable_item(0)->clear_type();
         },
         chain({report("ContactItem", 2, "missing type"), report("ContactSection", 2, "invalid item"),
                report("ContactData", 2, "invalid section")})},
        {"sections in another order", [](auto& r) { r.mutable_section()->SwapElements(0, 1); }, {}},
        {"older section", [](auto& r) { *r.mutable_section(0) = section(1); }, {}},
        {"newer section",
         [](auto& r) { *r.mutable_section(1) = section(3, kp::CONTACTSECTION_ADDRESS, kp::CITEMTYPE_BTC); },
         chain({gate("ContactSection", 3), report("ContactData", 2, "invalid section")})},
        {"procedure section",
         [](auto& r) { *r.add_section() = section(2, kp::CONTACTSECTION_PROCEDURE, kp::CITEMTYPE_BTC); },
         chain(
             {report("ContactSection", 2, "invalid name(10)"), report("ContactData", 2, "invalid section")})},
        {"bad identifier deep in the tree",
         [](auto& r) { *r.mutable_section(1)->mutable_item(0)->mutable_id() = bad_identifier(); },
         chain({bad_identifier_lines, report("ContactItem", 2, "invalid id"),
                report("ContactSection", 2, "invalid item"), report("ContactData", 2, "invalid section")})},
    };

    run_mutations(data(2), cases, ks::ClaimCheckType{0});
    run_mutations(
        data(4),
        std::vector<M>{{"version 4 takes version 4 sections only",
                        [](auto& r) { *r.mutable_section(0) = section(3); },
                        chain({gate("ContactSection", 3), report("ContactData", 4, "invalid section")})}},
        ks::ClaimCheckType{0});
}

TEST(ContactsValidatorsData, DumpsShowEachLevelsRecord)
{
    auto record = data(6);
    record.mutable_section(1)->mutable_item(0)->set_value("bc1-address");
    record.mutable_section(1)->mutable_item(0)->set_end(-100);

    const auto out = test::capture([&] { return ks::check(LogError(), record, ks::ClaimCheckType{0}); });
    const auto dumps = out.dumps();

    ASSERT_FALSE(out.result);
    ASSERT_EQ(dumps.size(), 3u);
    // The item's own dump: its period and type, without the section around it.
    EXPECT_NE(dumps[0].find("\"end\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("CITEMTYPE_BTC"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("CONTACTSECTION_ADDRESS"), std::string::npos) << dumps[0];
    // The section's dump names it; the data's holds both sections.
    EXPECT_NE(dumps[1].find("CONTACTSECTION_ADDRESS"), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("CONTACTSECTION_SCOPE"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[2].find("CONTACTSECTION_SCOPE"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("CONTACTSECTION_ADDRESS"), std::string::npos) << dumps[2];
}

TEST(ContactsValidatorsData, UndefinedVersionsFailWithoutDump)
{
    expect_undefined(kp::ContactData{}, {7u, 20u}, "ContactData", ks::ClaimCheckType{0});
}

// Contacts

TEST(ContactsValidatorsContact, ValidContactsPass)
{
    auto bare = kp::Contact{};
    bare.set_version(1);
    bare.set_id(id116);
    auto merged_away = contact(3, 6);
    merged_away.clear_merged();
    merged_away.set_mergedto(id116);
    auto empty_target = contact();
    empty_target.set_mergedto("");
    auto empty_label = contact();
    empty_label.set_label("");
    run_records<kp::Contact>({
        {"version 1, data 1", contact(1, 1), {}},
        {"version 1, data 4", contact(1, 4), {}},
        {"version 2, data 5", contact(2, 5), {}},
        {"version 3, data 6", contact(3, 6), {}},
        {"id only", bare, {}},
        {"merged into another", merged_away, {}},
        {"empty merge target", empty_target, {}},
        {"empty label", empty_label, {}},
    });
}

TEST(ContactsValidatorsContact, MutationsFailWithTheirReason)
{
    using M = Mutation<kp::Contact>;
    const auto cases = std::vector<M>{
        {"no id", [](auto& r) { r.clear_id(); }, report("Contact", 1, "missing id")},
        {"empty id", [](auto& r) { r.set_id(""); }, report("Contact", 1, "invalid id()")},
        {"short id", [](auto& r) { r.set_id(std::string(19, 'x')); },
         report("Contact", 1, "invalid id(" + std::string(19, 'x') + ")")},
        {"long id", [](auto& r) { r.set_id(std::string(117, 'x')); },
         report("Contact", 1, "invalid id(" + std::string(117, 'x') + ")")},
        {"long label names the contact", [](auto& r) { r.set_label(std::string(513, 'l')); },
         report("Contact", 1, "invalid label(" + id20 + ")")},
        {"contact data of a later version", [](auto& r) { *r.mutable_contactdata() = data(5); },
         chain({gate("ContactData", 5), report("Contact", 1, "invalid contactdata")})},
        {"item with an id",
         [](auto& r) {
             *r.mutable_contactdata()->mutable_section(0)->mutable_item(0)->mutable_id() = identifier('i');
         },
         chain({report("ContactItem", 1, "unexpected id present"),
                report("ContactSection", 1, "invalid item"), report("ContactData", 1, "invalid section"),
                report("Contact", 1, "invalid contactdata")})},
        {"merge target with merges", [](auto& r) { r.set_mergedto(std::string(3, 'm')); },
         report("Contact", 1, "merged contact may not contain child merges")},
        {"short merge target",
         [](auto& r) {
             r.clear_merged();
             r.set_mergedto(std::string(19, 'm'));
         },
         report("Contact", 1, "invalid mergedto size(19)")},
        {"long merge target",
         [](auto& r) {
             r.clear_merged();
             r.set_mergedto(std::string(117, 'm'));
         },
         report("Contact", 1, "invalid mergedto size(117)")},
        {"short merged entry", [](auto& r) { r.add_merged(std::string(19, 'm')); },
         report("Contact", 1, "invalid merged size(19)")},
        {"empty merged entry", [](auto& r) { r.add_merged(""); },
         report("Contact", 1, "invalid merged size(0)")},
    };

    run_mutations(contact(), cases);
    run_mutations(
        contact(2, 5),
        std::vector<M>{{"version 2 takes data of version 5 only",
                        [](auto& r) { *r.mutable_contactdata() = data(4); },
                        chain({gate("ContactData", 4), report("Contact", 2, "invalid contactdata")})},
                       {"forwarded version prints its own", [](auto& r) { r.clear_id(); },
                        report("Contact", 2, "missing id")}});
}

TEST(ContactsValidatorsContact, UndefinedVersionsFailWithoutDump)
{
    expect_undefined(contact(), {4u, 20u}, "Contact");
}

// Contact events

TEST(ContactsValidatorsEvent, ValidEventsPass)
{
    auto outgoing = message_event(2);
    outgoing.set_type(kp::CONTACTEVENTTYPE_OUTGOINGMESSAGE);
    outgoing.clear_timestamp();
    auto incoming = payment_event(2, 2);
    incoming.set_type(kp::CONTACTEVENTTYPE_INCOMINGPAYMENT);

    for (const auto& record :
         {message_event(1), outgoing, payment_event(1, 1), payment_event(2, 1), incoming}) {
        const auto out = test::capture([&] { return ks::check(LogError(), record); });
        EXPECT_TRUE(out.result) << record.DebugString();
        EXPECT_EQ(out.lines(), Lines{});
    }
}

TEST(ContactsValidatorsEvent, MessageMutationsFail)
{
    using M = Mutation<kp::ContactEvent>;
    const auto cases = std::vector<M>{
        {"no id", [](auto& r) { r.clear_id(); }, report("ContactEvent", 1, "missing id")},
        {"empty id", [](auto& r) { r.set_id(""); }, report("ContactEvent", 1, "missing id")},
        {"short id", [](auto& r) { r.set_id(std::string(12, 'x')); },
         report("ContactEvent", 1, "invalid id size(12)")},
        {"long id", [](auto& r) { r.set_id(std::string(117, 'x')); },
         report("ContactEvent", 1, "invalid id size(117)")},
        {"no message", [](auto& r) { r.clear_message(); }, report("ContactEvent", 1, "missing message")},
        {"empty message", [](auto& r) { r.set_message(""); }, report("ContactEvent", 1, "missing message")},
        {"account", [](auto& r) { r.set_account(""); },
         report("ContactEvent", 1, "unexpected account present")},
        {"account event", [](auto& r) { r.mutable_accountevent()->set_version(1); },
         report("ContactEvent", 1, "unexpected accountevent present")},
        {"error type", [](auto& r) { r.set_type(kp::CONTACTEVENTTYPE_ERROR); },
         report("ContactEvent", 1, "Invalid type(0)")},
        {"no type", [](auto& r) { r.clear_type(); }, report("ContactEvent", 1, "Invalid type(0)")},
        {"id checked before type",
         [](auto& r) {
             r.clear_type();
             r.set_id("short");
         },
         report("ContactEvent", 1, "invalid id size(5)")},
    };

    run_mutations(message_event(), cases);
}

TEST(ContactsValidatorsEvent, PaymentMutationsFail)
{
    using M = Mutation<kp::ContactEvent>;
    const auto cases = std::vector<M>{
        {"timestamp first",
         [](auto& r) {
             r.set_timestamp(0);
             r.set_message("");
             r.clear_account();
         },
         report("ContactEvent", 1, "unexpected timestamp present")},
        {"empty message", [](auto& r) { r.set_message(""); },
         report("ContactEvent", 1, "unexpected message present")},
        {"no account", [](auto& r) { r.clear_account(); }, report("ContactEvent", 1, "missing account")},
        {"empty account", [](auto& r) { r.set_account(""); }, report("ContactEvent", 1, "missing account")},
        {"short account", [](auto& r) { r.set_account(std::string(12, 'a')); },
         report("ContactEvent", 1, "invalid account size(12)")},
        {"no account event", [](auto& r) { r.clear_accountevent(); },
         report("ContactEvent", 1, "missing accountevent")},
        {"newer account event", [](auto& r) { r.mutable_accountevent()->set_version(2); },
         chain({gate("AccountEvent", 2), report("ContactEvent", 1, "invalid accountevent")})},
    };

    run_mutations(payment_event(), cases);
    run_mutations(payment_event(2, 2),
                  std::vector<M>{
                      {"version 2 allows account events up to 2",
                       [](auto& r) { r.mutable_accountevent()->set_version(3); },
                       chain({gate("AccountEvent", 3), report("ContactEvent", 2, "invalid accountevent")})}});
}

TEST(ContactsValidatorsEvent, UnknownTypeNumberReadsAsNone)
{
    // A type number the schema does not know is kept aside by the parser: the event has no type.
    auto record = message_event();
    record.clear_type();
    auto bytes = record.SerializeAsString();
    bytes.append("\x18\x05", 2);
    auto parsed = kp::ContactEvent{};
    ASSERT_TRUE(parsed.ParseFromString(bytes));

    const auto out = test::capture([&] { return ks::check(LogError(), parsed); });

    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.lines(), report("ContactEvent", 1, "Invalid type(0)"));
}

TEST(ContactsValidatorsEvent, UndefinedVersionsFailWithoutDump)
{
    expect_undefined(message_event(), {3u, 20u}, "ContactEvent");
}

// Authorities

TEST(ContactsValidatorsAuthority, IndexFormPassesInEveryDefinedVersion)
{
    for (auto version = 1u; version <= 6u; ++version) {
        SCOPED_TRACE(version);
        auto hd = false;
        auto bare = index_authority(version);
        bare.clear_activechildids();
        bare.clear_revokedchildids();
        auto private_form = index_authority(version);
        private_form.set_index(5);
        auto other_algorithm = index_authority(version);
        other_algorithm.mutable_nymid()->set_algorithm(9); // only the hash names a nym

        for (const auto& record : {index_authority(version), bare, other_algorithm}) {
            EXPECT_TRUE(test::capture([&] {
                            return ks::check(LogError(), record, nym_id, kp::KEYMODE_PUBLIC, hd);
                        }).result);
        }

        EXPECT_TRUE(test::capture([&] {
                        return ks::check(LogError(), private_form, nym_id, kp::KEYMODE_PRIVATE, hd);
                    }).result);
        EXPECT_TRUE(test::capture([&] {
                        return ks::check(LogError(), private_form, nym_id, kp::KEYMODE_PRIVATE, hd,
                                         kp::AUTHORITYMODE_INDEX);
                    }).result);
        EXPECT_FALSE(hd); // set only by HD credentials, never cleared
    }
}

TEST(ContactsValidatorsAuthority, IndexFormMutationsFail)
{
    using M = Mutation<kp::Authority>;
    const auto cases = std::vector<M>{
        {"no nym id", [](auto& r) { r.clear_nymid(); }, report("Authority", 4, "missing nymid")},
        {"nym id of another version", [](auto& r) { r.mutable_nymid()->set_version(2); },
         chain({gate("Identifier", 2), report("Authority", 4, "invalid nymid")})},
        {"another nym", [](auto& r) { *r.mutable_nymid() = identifier('o'); },
         report("Authority", 4, "wrong nym id")},
        {"no master id", [](auto& r) { r.clear_masterid(); }, report("Authority", 4, "missing masterid")},
        {"invalid master id", [](auto& r) { *r.mutable_masterid() = bad_identifier(); },
         chain({bad_identifier_lines, report("Authority", 4, "invalid masterid")})},
        {"no mode", [](auto& r) { r.clear_mode(); }, report("Authority", 4, "missing mode")},
        {"error mode", [](auto& r) { r.set_mode(kp::AUTHORITYMODE_ERROR); },
         report("Authority", 4, "unknown mode(0)")},
        {"index in public mode", [](auto& r) { r.set_index(5); },
         report("Authority", 4, "index present in public mode")},
        {"master credential", [](auto& r) { r.mutable_mastercredential(); },
         report("Authority", 4, "unexpected mastercredential present")},
        {"active child", [](auto& r) { r.add_activechildren(); },
         report("Authority", 4, "unexpected activechildren present")},
        {"revoked child", [](auto& r) { r.add_revokedchildren(); },
         report("Authority", 4, "unexpected revokedchildren present")},
        {"invalid active child id", [](auto& r) { *r.add_activechildids() = bad_identifier(); },
         chain({bad_identifier_lines, report("Authority", 4, "invalid activechildids")})},
        {"invalid revoked child id", [](auto& r) { *r.add_revokedchildids() = identifier('r', 32, 3); },
         chain({gate("Identifier", 3), report("Authority", 4, "invalid revokedchildids")})},
    };
    auto hd = false;
    const auto mode = kp::KEYMODE_PUBLIC;

    run_mutations(index_authority(4), cases, nym_id, mode, hd);

    const auto private_mode = kp::KEYMODE_PRIVATE;
    run_mutations(
        index_authority(),
        std::vector<M>{{"no index in private mode", [](auto&) {}, report("Authority", 1, "missing index")}},
        nym_id, private_mode, hd);
}

TEST(ContactsValidatorsAuthority, ExpectedModeAndFullFormBeforeItsCredentials)
{
    struct Case
    {
        const char* name;
        kp::Authority record;
        kp::AuthorityMode expected;
        Lines lines;
    };
    auto full = index_authority();
    full.set_mode(kp::AUTHORITYMODE_FULL);
    full.clear_activechildids();
    full.clear_revokedchildids();
    auto newer_master = full;
    newer_master.mutable_mastercredential()->set_version(2);
    const auto cases = std::vector<Case>{
        {"full where index expected, before any credential", full, kp::AUTHORITYMODE_INDEX,
         report("Authority", 1, "incorrect mode(2)")},
        {"index where full expected", index_authority(), kp::AUTHORITYMODE_FULL,
         report("Authority", 1, "incorrect mode(1)")},
        {"no master credential", full, kp::AUTHORITYMODE_FULL,
         report("Authority", 1, "missing mastercredential")},
        {"no master credential, any mode", full, kp::AUTHORITYMODE_ERROR,
         report("Authority", 1, "missing mastercredential")},
        {"master credential of a later version", newer_master, kp::AUTHORITYMODE_ERROR,
         chain({gate("Credential", 2), report("Authority", 1, "invalid mastercredential")})},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hd = false;
        const auto out = test::capture(
            [&] { return ks::check(LogError(), c.record, nym_id, kp::KEYMODE_PUBLIC, hd, c.expected); });
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.lines(), c.lines);
        EXPECT_FALSE(hd);
    }
}

TEST(ContactsValidatorsAuthority, UndefinedVersionsFailWithoutDump)
{
    for (const auto version : {7u, 20u}) {
        auto hd = false;
        const auto out = test::capture(
            [&] { return ks::check(LogError(), index_authority(version), nym_id, kp::KEYMODE_PUBLIC, hd); });

        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.lines(), undefined("Authority", version));
    }
}

// Child credential parameters, claims, client contexts

TEST(ContactsValidatorsChildCredentialParameters, MasterIdIsRequiredAndValid)
{
    using M = Mutation<kp::ChildCredentialParameters>;
    const auto cases = std::vector<M>{
        {"valid", [](auto&) {}, {}},
        {"no master id", [](auto& r) { r.clear_masterid(); },
         report("ChildCredentialParameters", 1, "missing masterid")},
        {"invalid master id", [](auto& r) { *r.mutable_masterid() = bad_identifier(); },
         chain({bad_identifier_lines, report("ChildCredentialParameters", 1, "invalid masterid")})},
        {"master id of another version", [](auto& r) { r.mutable_masterid()->set_version(2); },
         chain({gate("Identifier", 2), report("ChildCredentialParameters", 1, "invalid masterid")})},
        {"version 2 is undefined", [](auto& r) { r.set_version(2); },
         undefined("ChildCredentialParameters", 2)},
        {"version 20 is undefined", [](auto& r) { r.set_version(20); },
         undefined("ChildCredentialParameters", 20)},
    };

    run_mutations(child_parameters(), cases);
}

TEST(ContactsValidatorsClaim, RulesOfEveryVersion)
{
    for (auto version = 1u; version <= 6u; ++version) {
        for (auto item_version = 1u; item_version <= 6u; ++item_version) {
            EXPECT_TRUE(
                test::capture([&] { return ks::check(LogError(), claim(version, item_version)); }).result)
                << version << " " << item_version;
        }
    }

    using M = Mutation<kp::Claim>;
    const auto cases = std::vector<M>{
        {"section never examined", [](auto& r) { r.set_section(kp::CONTACTSECTION_ERROR); }, {}},
        {"no nym", [](auto& r) { r.clear_nym(); }, report("Claim", 3, "missing nym")},
        {"invalid nym", [](auto& r) { *r.mutable_nym() = bad_identifier(); },
         chain({bad_identifier_lines, report("Claim", 3, "invalid nym")})},
        {"no item", [](auto& r) { r.clear_item(); }, report("Claim", 3, "missing item")},
        {"invalid item", [](auto& r) { r.mutable_item()->clear_type(); },
         chain({report("ContactItem", 1, "missing type"), report("Claim", 3, "invalid item")})},
        {"item of an undefined version", [](auto& r) { r.mutable_item()->set_version(7); },
         chain({gate("ContactItem", 7), report("Claim", 3, "invalid item")})},
        {"version 7 is undefined", [](auto& r) { r.set_version(7); }, undefined("Claim", 7)},
        {"version 20 is undefined", [](auto& r) { r.set_version(20); }, undefined("Claim", 20)},
    };

    run_mutations(claim(3), cases);
}

TEST(ContactsValidatorsClientContext, VersionOneAcceptsEveryList)
{
    auto record = kp::ClientContext{};
    record.set_version(1);
    EXPECT_TRUE(test::capture([&] { return ks::check(LogError(), record); }).result);
    record.add_opencronitems(0);
    record.add_opencronitems(UINT64_MAX);
    record.add_opencronitems(0);
    expect_valid(record);
    expect_undefined(record, {2u, 20u}, "ClientContext");
}
} // namespace protobuf_syntax_contacts_validators_tests
} // namespace
