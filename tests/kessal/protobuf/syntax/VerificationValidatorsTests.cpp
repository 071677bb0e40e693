// checkers of claim verifications: items, identities, groups, sets and stand-alone verifications
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationGroup.pb.h"
#include "kessal/protobuf/VerificationIdentity.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_verification_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

constexpr auto without_id = ks::VerificationCheckType{0};
constexpr auto with_id = ks::VerificationCheckType{1};

auto fails(const std::string& record, const std::string& reason) -> std::string
{
    return "verify version 1 kessal::protobuf::" + record + " failed: " + reason;
}

auto identifier(char fill, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(32, fill));

    return out;
}

auto item(bool has_id) -> kp::VerificationItem
{
    auto out = kp::VerificationItem{};
    out.set_version(1);

    if (has_id) { *out.mutable_id() = identifier('i'); }

    *out.mutable_claim() = identifier('c');
    out.set_kind(kp::VERIFICATIONKIND_AFFIRM);
    out.set_start(-5);
    out.set_end(100);
    auto& sig = *out.mutable_sig();
    sig.set_version(1);
    sig.set_role(kp::SIGROLE_CLAIM);
    *sig.mutable_credentialid() = identifier('k');
    sig.set_hashtype(kp::HASHTYPE_SHA256);
    sig.set_signature(std::string(64, 's'));
    *out.add_superscedes() = identifier('p');
    *out.add_superscedes() = identifier('q');

    return out;
}

auto identity(char nym) -> kp::VerificationIdentity
{
    auto out = kp::VerificationIdentity{};
    out.set_version(1);
    *out.mutable_nym() = identifier(nym);
    *out.add_verification() = item(false);
    *out.add_verification() = item(false);

    return out;
}

auto group(const std::string& nyms) -> kp::VerificationGroup
{
    auto out = kp::VerificationGroup{};
    out.set_version(1);

    for (const auto nym : nyms) {
        *out.add_identity() = identity(nym);
    }

    return out;
}

auto set() -> kp::VerificationSet
{
    auto out = kp::VerificationSet{};
    out.set_version(1);
    *out.mutable_internal() = group("ab");
    // Each group counts its own nyms: the same nym in both groups is fine.
    *out.mutable_external() = group("ac");
    out.add_repudiated(std::string(20, 'r'));
    out.add_repudiated(std::string(116, 'r'));

    return out;
}

auto verification() -> kp::Verification
{
    auto out = kp::Verification{};
    out.set_version(1);
    *out.mutable_verifier() = identifier('v');
    *out.mutable_item() = item(true);

    return out;
}

TEST(VerificationValidatorsItem, RulesInOrder)
{
    const auto v = [](bool has_id, auto&& change) { return with(item(has_id), change); };

    run_cases({
        {"item without id", checked(item(false), without_id), {}},
        {"item with id", checked(item(true), with_id), {}},
        {"any value but 0 asks for the id", checked(item(true), ks::VerificationCheckType{7}), {}},
        {"kind 0, start equal to end, no superseded items",
         checked(v(false,
                   [](auto& r) {
                       r.set_kind(kp::VERIFICATIONKIND_ERROR);
                       r.set_end(-5);
                       r.clear_superscedes();
                   }),
                 without_id),
         {}},
        {"id where none may be",
         checked(item(true), without_id),
         {fails("VerificationItem", "unexpected id present"), dump}},
        {"no id where one must be",
         checked(item(false), with_id),
         {fails("VerificationItem", "missing id"), dump}},
        {"id of version 2",
         checked(v(true, [](auto& r) { *r.mutable_id() = identifier('i', 2); }), with_id),
         {refused("Identifier", 2), dump, fails("VerificationItem", "invalid id"), dump}},
        {"no claim, no kind",
         checked(v(false,
                   [](auto& r) {
                       r.clear_claim();
                       r.clear_kind();
                   }),
                 without_id),
         {fails("VerificationItem", "missing claim"), dump}},
        {"claim hash too long",
         checked(v(false, [](auto& r) { r.mutable_claim()->set_hash(std::string(65, 'c')); }), without_id),
         {fails("Identifier", "hash too long"), dump, fails("VerificationItem", "invalid claim"), dump}},
        {"no kind",
         checked(v(false, [](auto& r) { r.clear_kind(); }), without_id),
         {fails("VerificationItem", "missing kind"), dump}},
        {"ends before it starts",
         checked(v(false, [](auto& r) { r.set_end(-6); }), without_id),
         {fails("VerificationItem", "verification expires before start time"), dump}},
        {"no start, negative end",
         checked(v(false,
                   [](auto& r) {
                       r.clear_start();
                       r.set_end(-1);
                   }),
                 without_id),
         {fails("VerificationItem", "verification expires before start time"), dump}},
        {"no signature",
         checked(v(false, [](auto& r) { r.clear_sig(); }), without_id),
         {fails("VerificationItem", "missing sig"), dump}},
        {"signature of version 4",
         checked(v(false, [](auto& r) { r.mutable_sig()->set_version(4); }), without_id),
         {refused("Signature", 4), dump, fails("VerificationItem", "invalid sig"), dump}},
        {"second superseded item of version 2",
         checked(v(false, [](auto& r) { *r.mutable_superscedes(1) = identifier('q', 2); }), without_id),
         {refused("Identifier", 2), dump, fails("VerificationItem", "invalid superscedes"), dump}},
        {"version 2",
         checked(v(false, [](auto& r) { r.set_version(2); }), without_id),
         {"verify version 2 kessal::protobuf::VerificationItem failed: undefined version(2)"}},
    });

    // A signature made in another role: its own one-entry report, then the item's.
    const auto role = test::capture([] {
        return ks::check(
            LogError(),
            with(item(false), [](auto& r) { r.mutable_sig()->set_role(kp::SIGROLE_PEERREQUEST); }),
            without_id);
    });
    EXPECT_FALSE(role.result);
    ASSERT_EQ(role.entries.size(), 3u);
    EXPECT_TRUE(role.lines()[0].starts_with(fails("Signature", "incorrect role(7) specified (4)")))
        << role.lines()[0];
    EXPECT_EQ(role.lines()[1], fails("VerificationItem", "invalid sig"));
}

TEST(VerificationValidatorsSet, IdentitiesGroupsAndSets)
{
    auto bare_set = kp::VerificationSet{};
    bare_set.set_version(1);
    const auto s = [](auto&& change) { return with(set(), change); };

    run_cases({
        {"set", checked(set(), without_id), {}},
        {"set with nothing", checked(bare_set, without_id), {}},
        {"identity without nym, without items",
         [] {
             auto counter = ks::IdentityCounter{};
             return ks::check(LogError(),
                              with(identity('a'),
                                   [](auto& r) {
                                       r.clear_nym();
                                       r.clear_verification();
                                   }),
                              counter, without_id);
         },
         {fails("VerificationIdentity", "missing nym"), dump}},
        {"group without identities",
         checked(group(""), without_id),
         {fails("VerificationGroup", "missing identity"), dump}},
        {"identity without items",
         checked(with(group("ab"), [](auto& r) { r.mutable_identity(1)->clear_verification(); }), without_id),
         {fails("VerificationIdentity", "missing verification"), dump,
          fails("VerificationGroup", "invalid identity"), dump}},
        {"identity with a nym of version 2",
         checked(
             with(group("ab"), [](auto& r) { *r.mutable_identity(0)->mutable_nym() = identifier('a', 2); }),
             without_id),
         {refused("Identifier", 2), dump, fails("VerificationIdentity", "invalid nym"), dump,
          fails("VerificationGroup", "invalid identity"), dump}},
        // The mode reaches every item: in a credential's set no item names itself.
        {"item with id in a set, four levels",
         checked(s([](auto& r) {
                     *r.mutable_internal()->mutable_identity(1)->mutable_verification(1) = item(true);
                 }),
                 without_id),
         {fails("VerificationItem", "unexpected id present"), dump,
          fails("VerificationIdentity", "invalid verification"), dump,
          fails("VerificationGroup", "invalid identity"), dump, fails("VerificationSet", "invalid internal"),
          dump}},
        {"items without id in a set that asks for ids",
         checked(set(), with_id),
         {fails("VerificationItem", "missing id"), dump,
          fails("VerificationIdentity", "invalid verification"), dump,
          fails("VerificationGroup", "invalid identity"), dump, fails("VerificationSet", "invalid internal"),
          dump}},
        {"external group of version 2",
         checked(s([](auto& r) { r.mutable_external()->set_version(2); }), without_id),
         {refused("VerificationGroup", 2), dump, fails("VerificationSet", "invalid external"), dump}},
        // Duplicates are judged after every identity passed; the smallest duplicated nym is named.
        {"nyms named twice",
         checked(group("zbzab"), without_id),
         {fails("VerificationGroup", "duplicate identity(" + std::string(32, 'b') + ")"), dump}},
        {"nym named twice, then a broken identity",
         checked(with(group("aab"), [](auto& r) { r.mutable_identity(2)->clear_nym(); }), without_id),
         {fails("VerificationIdentity", "missing nym"), dump, fails("VerificationGroup", "invalid identity"),
          dump}},
        {"repudiated id of 19 bytes",
         checked(s([](auto& r) { r.add_repudiated(std::string(19, 'r')); }), without_id),
         {fails("VerificationSet", "invalid repudiated size(19)"), dump}},
        {"empty repudiated id",
         checked(s([](auto& r) { r.set_repudiated(0, ""); }), without_id),
         {fails("VerificationSet", "invalid repudiated size(0)"), dump}},
        {"repudiated id of 117 bytes",
         checked(s([](auto& r) { r.set_repudiated(1, std::string(117, 'r')); }), without_id),
         {fails("VerificationSet", "invalid repudiated size(117)"), dump}},
        {"set of version 2",
         checked(s([](auto& r) { r.set_version(2); }), without_id),
         {"verify version 2 kessal::protobuf::VerificationSet failed: undefined version(2)"}},
    });

    // The nym of a duplicate is raw hash bytes: the report shows them escaped, in one entry.
    auto binary = group("ab");
    for (auto i = 0; i < 2; ++i) {
        binary.mutable_identity(i)->mutable_nym()->set_hash(std::string{"\x00\n\xff", 3});
    }
    const auto out = test::capture([&] { return ks::check(LogError(), binary, without_id); });
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.lines(), (Lines{fails("VerificationGroup", "duplicate identity(\\x00\\x0a\\xff)"), dump}));

    // An identity that passes counts its nym once in the counter it is given.
    auto counter = ks::IdentityCounter{};
    EXPECT_TRUE(ks::check(LogError(), identity('a'), counter, without_id));
    EXPECT_TRUE(ks::check(LogError(), identity('a'), counter, without_id));
    EXPECT_EQ(counter, (ks::IdentityCounter{{std::string(32, 'a'), 2u}}));
}

TEST(VerificationValidatorsVerification, ItemNamesItself)
{
    const auto v = [](auto&& change) { return with(verification(), change); };

    run_cases({
        {"verification", checked(verification()), {}},
        {"no verifier, no item",
         checked(v([](auto& r) {
             r.clear_verifier();
             r.clear_item();
         })),
         {fails("Verification", "missing verifier"), dump}},
        {"verifier of version 2",
         checked(v([](auto& r) { *r.mutable_verifier() = identifier('v', 2); })),
         {refused("Identifier", 2), dump, fails("Verification", "invalid verifier"), dump}},
        {"no item",
         checked(v([](auto& r) { r.clear_item(); })),
         {fails("Verification", "missing item"), dump}},
        {"item without id",
         checked(v([](auto& r) { r.mutable_item()->clear_id(); })),
         {fails("VerificationItem", "missing id"), dump, fails("Verification", "invalid item"), dump}},
        {"item of version 2",
         checked(v([](auto& r) { r.mutable_item()->set_version(2); })),
         {refused("VerificationItem", 2), dump, fails("Verification", "invalid item"), dump}},
        {"version 20",
         checked(v([](auto& r) { r.set_version(20); })),
         {"verify version 20 kessal::protobuf::Verification failed: undefined version(20)"}},
    });
}
} // namespace protobuf_syntax_verification_validators_tests
} // namespace
