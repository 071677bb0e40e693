// checkers of Contracts records: display scales and definitions, currency and equity parameters, unit
// definitions and unit account maps
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/BasketParams.pb.h"
#include "kessal/protobuf/CurrencyParams.pb.h"
#include "kessal/protobuf/DisplayDefinition.pb.h"
#include "kessal/protobuf/DisplayScale.pb.h"
#include "kessal/protobuf/EquityParams.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/ScaleRatio.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/UnitAccountMap.pb.h"
#include "kessal/protobuf/UnitDefinition.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_contracts_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

// One check and what it must write: the result is false exactly when lines are expected.

// Failure lines of the checkers ("::" names) and of the gate (dotted names).

// Valid records of every type, mutated by the tests.

auto ratio(unsigned int version = 1) -> kp::ScaleRatio
{
    auto out = kp::ScaleRatio{};
    out.set_version(version);
    out.set_base(10);
    out.set_power(8);

    return out;
}

auto scale(const char* name = "BTC") -> kp::DisplayScale
{
    auto out = kp::DisplayScale{};
    out.set_version(1);
    out.set_name(name);
    out.set_prefix("\xE2\x82\xBF ");
    out.set_default_minimum_decimals(0);
    out.set_default_maximum_decimals(8);
    *out.add_ratios() = ratio();
    *out.add_ratios() = ratio();

    return out;
}

auto definition() -> kp::DisplayDefinition
{
    auto out = kp::DisplayDefinition{};
    out.set_version(1);
    out.set_short_name("BTC");
    out.set_default_scale(0);
    out.set_atomic_scale(1);
    *out.add_scale() = scale();
    *out.add_scale() = scale("satoshi");

    return out;
}

auto currency() -> kp::CurrencyParams
{
    auto out = kp::CurrencyParams{};
    out.set_version(1);
    out.set_unit_of_account(kp::CITEMTYPE_BTC);
    out.set_short_name("BTC");
    *out.add_scales() = scale();
    *out.add_scales() = scale("satoshi");

    return out;
}

auto equity() -> kp::EquityParams
{
    auto out = kp::EquityParams{};
    out.set_version(1);
    out.set_type(kp::EQUITYTYPE_SHARES);

    return out;
}

auto account_map() -> kp::UnitAccountMap
{
    auto out = kp::UnitAccountMap{};
    out.set_version(1);
    out.set_type(kp::CITEMTYPE_USD);
    out.set_unitdefinitionid(std::string(20, 'u'));
    out.set_accountid(std::string(116, 'a'));

    return out;
}

auto identifier(char fill, unsigned int version = 1, std::size_t hash_size = 32) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(hash_size, fill));
    out.set_algorithm(2);

    return out;
}

auto signature() -> kp::Signature
{
    auto out = kp::Signature{};
    out.set_version(1);
    *out.mutable_credentialid() = identifier('c');
    out.set_role(kp::SIGROLE_UNITDEFINITION);
    out.set_hashtype(kp::HASHTYPE_SHA256);
    out.set_signature(std::string(64, 's'));

    return out;
}

// A public nym whose identifier derives from a payment code; it holds no authorities.
auto nym(const kp::Identifier& id) -> kp::Nym
{
    auto out = kp::Nym{};
    out.set_version(1);
    *out.mutable_id() = id;
    out.set_mode(kp::NYM_PUBLIC);
    out.set_revision(1);
    auto& source = *out.mutable_source();
    source.set_version(1);
    source.set_type(kp::SOURCETYPE_BIP47);
    auto& code = *source.mutable_paymentcode();
    code.set_version(1);
    code.set_key(std::string(33, 'k'));
    code.set_chaincode(std::string(32, 'c'));

    return out;
}

// A currency unit: the issuer is nym 'i', the unit's own id 'd'.
auto unit(unsigned int version = 1) -> kp::UnitDefinition
{
    auto out = kp::UnitDefinition{};
    out.set_version(version);
    *out.mutable_id() = identifier('d');
    *out.mutable_issuer() = identifier('i');
    out.set_terms("Redeemable at the issuer's counter");
    out.set_name("Issuer dollars");
    out.set_redemption_increment("\x01");
    out.set_type(kp::UNITTYPE_CURRENCY);
    *out.mutable_params() = currency();
    *out.mutable_signature() = signature();

    return out;
}

auto security_unit() -> kp::UnitDefinition
{
    auto out = unit();
    out.set_type(kp::UNITTYPE_SECURITY);
    out.clear_params();
    *out.mutable_security() = equity();

    return out;
}

auto basket_unit() -> kp::UnitDefinition
{
    auto out = unit();
    out.set_type(kp::UNITTYPE_BASKET);
    out.clear_params();
    out.mutable_basket()->set_version(1);
    out.mutable_basket()->set_weight(1);
    auto& item = *out.mutable_basket()->add_item();
    item.set_version(1);
    item.set_weight(1);
    item.set_unit(std::string(32, 'm'));
    item.set_account(std::string(32, 'a'));

    return out;
}

TEST(ContractsValidatorsDisplay, ValidRecordsPass)
{
    auto bare_currency = kp::CurrencyParams{};
    bare_currency.set_version(1);
    bare_currency.set_unit_of_account(kp::CITEMTYPE_ERROR);
    bare_currency.set_short_name("");
    auto bare_definition = kp::DisplayDefinition{};
    bare_definition.set_version(1);
    bare_definition.set_short_name("X");
    bare_definition.set_atomic_scale(7);
    bare_definition.set_default_scale(7);
    auto bare_scale = kp::DisplayScale{};
    bare_scale.set_version(1);
    bare_scale.set_name("");

    run_cases({
        {"scale", checked(scale()), {}},
        {"scale with only a name", checked(bare_scale), {}},
        {"scale with minimum above maximum",
         checked(with(scale(), [](auto& r) { r.set_default_minimum_decimals(9); })),
         {}},
        {"definition", checked(definition()), {}},
        {"definition without scales, indexes out of range", checked(bare_definition), {}},
        {"currency", checked(currency()), {}},
        {"currency of account 0, empty short name, no scales", checked(bare_currency), {}},
        {"equity", checked(equity()), {}},
    });
}

TEST(ContractsValidatorsDisplay, FirstBrokenRuleIsReported)
{
    run_cases({
        {"scale without name",
         checked(with(scale(), [](auto& r) { r.clear_name(); })),
         {fails("DisplayScale", 1, "missing name"), dump}},
        {"second ratio of version 2",
         checked(with(scale(), [](auto& r) { *r.mutable_ratios(1) = ratio(2); })),
         {refused("ScaleRatio", 2), dump, fails("DisplayScale", 1, "invalid ratios"), dump}},
        {"ratio without version",
         checked(with(scale(), [](auto& r) { r.mutable_ratios(0)->clear_version(); })),
         {"missing version for kessal.protobuf.ScaleRatio", dump, fails("DisplayScale", 1, "invalid ratios"),
          dump}},
        {"definition without short_name",
         checked(with(definition(), [](auto& r) { r.clear_short_name(); })),
         {fails("DisplayDefinition", 1, "missing short_name"), dump}},
        {"definition with a scale of version 2",
         checked(with(definition(), [](auto& r) { r.mutable_scale(0)->set_version(2); })),
         {refused("DisplayScale", 2), dump, fails("DisplayDefinition", 1, "invalid scale"), dump}},
        {"definition whose second scale has no name",
         checked(with(definition(), [](auto& r) { r.mutable_scale(1)->clear_name(); })),
         {fails("DisplayScale", 1, "missing name"), dump, fails("DisplayDefinition", 1, "invalid scale"),
          dump}},
        {"currency without account and short name",
         checked(with(currency(),
                      [](auto& r) {
                          r.clear_unit_of_account();
                          r.clear_short_name();
                      })),
         {fails("CurrencyParams", 1, "missing unit of account"), dump}},
        {"currency without short name",
         checked(with(currency(), [](auto& r) { r.clear_short_name(); })),
         {fails("CurrencyParams", 1, "missing short name"), dump}},
        {"currency with a scale of version 2",
         checked(with(currency(), [](auto& r) { r.mutable_scales(1)->set_version(2); })),
         {refused("DisplayScale", 2), dump, fails("CurrencyParams", 1, "invalid scales"), dump}},
        {"currency with a bad ratio, three levels",
         checked(with(currency(), [](auto& r) { *r.mutable_scales(1)->mutable_ratios(0) = ratio(3); })),
         {refused("ScaleRatio", 3), dump, fails("DisplayScale", 1, "invalid ratios"), dump,
          fails("CurrencyParams", 1, "invalid scales"), dump}},
        {"equity without type",
         checked(with(equity(), [](auto& r) { r.clear_type(); })),
         {fails("EquityParams", 1, "missing type"), dump}},
        {"equity of type 0",
         checked(with(equity(), [](auto& r) { r.set_type(kp::EQUITYTYPE_ERROR); })),
         {fails("EquityParams", 1, "invalid type"), dump}},
    });
}

TEST(ContractsValidatorsDisplay, NestedDumpsComeInnermostFirst)
{
    auto record = currency();
    record.mutable_scales(1)->mutable_ratios(0)->set_version(3);
    const auto out = test::capture([&] { return ks::check(LogError(), record); });
    const auto dumps = out.dumps();

    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_NE(dumps[0].find("\"base\": 10"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("\"name\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("\"name\": \"satoshi\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("\"short_name\""), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[2].find("\"unit_of_account\": \"CITEMTYPE_BTC\""), std::string::npos) << dumps[2];
}

TEST(ContractsValidatorsDisplay, VersionsWithoutRules)
{
    const auto v = [](auto record, unsigned int version) {
        record.set_version(version);
        return record;
    };
    run_cases({
        {"scale 2", checked(v(scale(), 2)), {fails("DisplayScale", 2, "undefined version(2)")}},
        {"definition 20",
         checked(v(definition(), 20)),
         {fails("DisplayDefinition", 20, "undefined version(20)")}},
        {"currency 2 in a range admitting 2",
         [=] { return ks::check_version(v(currency(), 2), LogError(), 1, 2); },
         {fails("CurrencyParams", 2, "undefined version(2)")}},
        {"equity 20", checked(v(equity(), 20)), {fails("EquityParams", 20, "undefined version(20)")}},
        // A checker called directly prints the record's version and its own number.
        {"equity version_5 on a record without version",
         [] { return ks::version_5(kp::EquityParams{}, LogError()); },
         {fails("EquityParams", 0, "undefined version(5)")}},
        {"equity version_1 on an empty record",
         [] { return ks::version_1(kp::EquityParams{}, LogError()); },
         {fails("EquityParams", 0, "missing type"), dump}},
        // The tables know version 1 only: the rules of version 1 cannot judge the scales of another version.
        {"currency rules on version 2",
         [=] { return ks::version_1(v(currency(), 2), LogError()); },
         {fails("CurrencyParams", 2, "allowed scales version not defined for version(2)"), dump}},
        {"currency rules on version 2 without scales",
         [=] { return ks::version_1(with(v(currency(), 2), [](auto& r) { r.clear_scales(); }), LogError()); },
         {}},
    });
}

TEST(ContractsValidatorsUnitAccountMap, IdentifierRules)
{
    run_cases({
        {"valid (20 and 116 bytes)", checked(account_map()), {}},
        {"no type", checked(with(account_map(), [](auto& r) { r.clear_type(); })), {}},
        {"unitdefinitionid absent",
         checked(with(account_map(), [](auto& r) { r.clear_unitdefinitionid(); })),
         {fails("UnitAccountMap", 1, "missing unitdefinitionid"), dump}},
        {"unitdefinitionid empty",
         checked(with(account_map(), [](auto& r) { r.set_unitdefinitionid(""); })),
         {fails("UnitAccountMap", 1, "missing unitdefinitionid"), dump}},
        {"unitdefinitionid 19 bytes, accountid absent",
         checked(with(account_map(),
                      [](auto& r) {
                          r.set_unitdefinitionid(std::string(19, 'u'));
                          r.clear_accountid();
                      })),
         {fails("UnitAccountMap", 1, "invalid unitdefinitionid size(19)"), dump}},
        {"unitdefinitionid 117 bytes",
         checked(with(account_map(), [](auto& r) { r.set_unitdefinitionid(std::string(117, 'u')); })),
         {fails("UnitAccountMap", 1, "invalid unitdefinitionid size(117)"), dump}},
        {"accountid absent",
         checked(with(account_map(), [](auto& r) { r.clear_accountid(); })),
         {fails("UnitAccountMap", 1, "missing accountid"), dump}},
        {"accountid empty",
         checked(with(account_map(), [](auto& r) { r.set_accountid(""); })),
         {fails("UnitAccountMap", 1, "missing accountid"), dump}},
        {"accountid 19 bytes",
         checked(with(account_map(), [](auto& r) { r.set_accountid(std::string(19, 'a')); })),
         {fails("UnitAccountMap", 1, "invalid accountid size(19)"), dump}},
        {"accountid 117 bytes",
         checked(with(account_map(), [](auto& r) { r.set_accountid(std::string(117, 'a')); })),
         {fails("UnitAccountMap", 1, "invalid accountid size(117)"), dump}},
        {"version 2",
         checked(with(account_map(), [](auto& r) { r.set_version(2); })),
         {fails("UnitAccountMap", 2, "undefined version(2)")}},
        {"version 20",
         checked(with(account_map(), [](auto& r) { r.set_version(20); })),
         {fails("UnitAccountMap", 20, "undefined version(20)")}},
    });

    const auto out = test::capture(
        [] { return ks::check(LogError(), with(account_map(), [](auto& r) { r.set_accountid("short"); })); });
    ASSERT_EQ(out.dumps().size(), 1u);
    EXPECT_NE(out.dumps()[0].find("\"accountid\": \"short\""), std::string::npos) << out.dumps()[0];
    EXPECT_NE(out.dumps()[0].find("\"type\": \"CITEMTYPE_USD\""), std::string::npos) << out.dumps()[0];
}

// Everything up to the signature, which is not asked for here: these rules need no signature checker.
TEST(ContractsValidatorsUnitDefinition, RulesBeforeTheSignature)
{
    const auto unsigned_check = [](kp::UnitDefinition record) { return checked(record, false); };
    const auto u = [](auto&& change) { return with(unit(), change); };

    run_cases({
        {"currency", unsigned_check(unit()), {}},
        {"security", unsigned_check(security_unit()), {}},
        {"basket", unsigned_check(basket_unit()), {}},
        {"version 2", unsigned_check(unit(2)), {}},
        {"empty terms and name",
         unsigned_check(u([](auto& r) {
             r.set_terms("");
             r.set_name("");
         })),
         {}},
        {"security with broken params and basket",
         unsigned_check(with(security_unit(),
                             [](auto& r) {
                                 r.mutable_params()->clear_unit_of_account();
                                 r.mutable_basket()->set_version(9);
                             })),
         {}},
        {"id absent",
         unsigned_check(u([](auto& r) { r.clear_id(); })),
         {fails("UnitDefinition", 1, "missing id"), dump}},
        {"id of version 2",
         unsigned_check(u([](auto& r) { *r.mutable_id() = identifier('d', 2); })),
         {refused("Identifier", 2), dump, fails("UnitDefinition", 1, "invalid id"), dump}},
        {"issuer absent",
         unsigned_check(u([](auto& r) { r.clear_issuer(); })),
         {fails("UnitDefinition", 1, "missing issuer"), dump}},
        {"issuer hash too long",
         unsigned_check(u([](auto& r) { *r.mutable_issuer() = identifier('i', 1, 65); })),
         {fails("Identifier", 1, "hash too long"), dump, fails("UnitDefinition", 1, "invalid issuer"), dump}},
        {"terms absent, name and type too",
         unsigned_check(u([](auto& r) {
             r.clear_terms();
             r.clear_name();
             r.clear_type();
         })),
         {fails("UnitDefinition", 1, "missing terms"), dump}},
        {"name absent",
         unsigned_check(u([](auto& r) { r.clear_name(); })),
         {fails("UnitDefinition", 1, "missing name"), dump}},
        {"type absent",
         unsigned_check(u([](auto& r) { r.clear_type(); })),
         {fails("UnitDefinition", 1, "missing type"), dump}},
        {"type 0",
         unsigned_check(u([](auto& r) { r.set_type(kp::UNITTYPE_ERROR); })),
         {fails("UnitDefinition", 1, "invalid type"), dump}},
        {"currency without params, with the other two",
         unsigned_check(u([](auto& r) {
             r.clear_params();
             *r.mutable_security() = equity();
             r.mutable_basket()->set_version(1);
         })),
         {fails("UnitDefinition", 1, "missing params"), dump}},
        {"currency with broken params",
         unsigned_check(u([](auto& r) { r.mutable_params()->clear_short_name(); })),
         {fails("CurrencyParams", 1, "missing short name"), dump,
          fails("UnitDefinition", 1, "invalid params"), dump}},
        {"currency with params of version 2",
         unsigned_check(u([](auto& r) { r.mutable_params()->set_version(2); })),
         {refused("CurrencyParams", 2), dump, fails("UnitDefinition", 1, "invalid params"), dump}},
        {"security without security",
         unsigned_check(with(security_unit(), [](auto& r) { r.clear_security(); })),
         {fails("UnitDefinition", 1, "missing security"), dump}},
        {"security of type 0",
         unsigned_check(
             with(security_unit(), [](auto& r) { r.mutable_security()->set_type(kp::EQUITYTYPE_ERROR); })),
         {fails("EquityParams", 1, "invalid type"), dump, fails("UnitDefinition", 1, "invalid security"),
          dump}},
        {"basket without basket",
         unsigned_check(with(basket_unit(), [](auto& r) { r.clear_basket(); })),
         {fails("UnitDefinition", 1, "missing basket"), dump}},
        {"basket of version 2",
         unsigned_check(with(basket_unit(), [](auto& r) { r.mutable_basket()->set_version(2); })),
         {refused("BasketParams", 2), dump, fails("UnitDefinition", 1, "invalid basket"), dump}},
        {"issuer nym of version 7",
         unsigned_check(u([](auto& r) {
             *r.mutable_issuer_nym() = nym(identifier('i'));
             r.mutable_issuer_nym()->set_version(7);
         })),
         {refused("Nym", 7), dump, fails("UnitDefinition", 1, "invalid issuer_nym"), dump}},
        {"no signature when none is asked for", unsigned_check(u([](auto& r) { r.clear_signature(); })), {}},
        {"broken signature when none is asked for",
         unsigned_check(u([](auto& r) { r.mutable_signature()->set_version(5); })),
         {}},
        {"version 2 prints its own version",
         unsigned_check(with(unit(2), [](auto& r) { r.clear_name(); })),
         {fails("UnitDefinition", 2, "missing name"), dump}},
        {"version 3", unsigned_check(unit(3)), {fails("UnitDefinition", 3, "undefined version(3)")}},
        {"version 20", checked(unit(20)), {fails("UnitDefinition", 20, "undefined version(20)")}},
        {"version_1 on a record of version 3",
         [] { return ks::version_1(unit(3), LogError(), false); },
         {fails("UnitDefinition", 3, "allowed id version not defined for version(3)"), dump}},
    });

    const auto out = test::capture([] {
        return ks::check(LogError(), with(unit(), [](auto& r) { r.set_type(kp::UNITTYPE_ERROR); }), false);
    });
    ASSERT_EQ(out.dumps().size(), 1u);
    EXPECT_NE(out.dumps()[0].find("\"type\": \"UNITTYPE_ERROR\""), std::string::npos) << out.dumps()[0];
    EXPECT_NE(out.dumps()[0].find("\"short_name\": \"BTC\""), std::string::npos) << out.dumps()[0];
}

// The signature is asked for by default, in the unit-definition role.
TEST(ContractsValidatorsUnitDefinition, SignatureIsRequiredByDefault)
{
    const auto u = [](auto&& change) { return with(unit(), change); };

    run_cases({
        {"signed currency", checked(unit()), {}},
        {"signed, flag given", checked(unit(), true), {}},
        {"signed version 2", checked(unit(2)), {}},
        {"signed security", checked(security_unit()), {}},
        {"no signature",
         checked(u([](auto& r) { r.clear_signature(); })),
         {fails("UnitDefinition", 1, "missing signature"), dump}},
        {"no signature, version 2",
         checked(with(unit(2), [](auto& r) { r.clear_signature(); })),
         {fails("UnitDefinition", 2, "missing signature"), dump}},
        {"signature of version 2",
         checked(u([](auto& r) { r.mutable_signature()->set_version(2); })),
         {refused("Signature", 2), dump, fails("UnitDefinition", 1, "invalid signature"), dump}},
        {"signature too short",
         checked(u([](auto& r) { r.mutable_signature()->set_signature(std::string(31, 's')); })),
         {fails("Signature", 1, "invalid signature"), dump, fails("UnitDefinition", 1, "invalid signature"),
          dump}},
    });

    // A signature made in another role is refused: one entry holds the line and the signature's dump.
    const auto role = test::capture([] {
        return ks::check(LogError(), with(unit(), [](auto& r) {
                             r.mutable_signature()->set_role(kp::SIGROLE_PEERREQUEST);
                         }));
    });
    EXPECT_FALSE(role.result);
    ASSERT_EQ(role.entries.size(), 3u);
    EXPECT_TRUE(role.lines()[0].starts_with(fails("Signature", 1, "incorrect role(7) specified (6)")))
        << role.lines()[0];
    EXPECT_EQ(role.lines()[1], fails("UnitDefinition", 1, "invalid signature"));
}

// The issuer nym, when it comes along, must be valid and be the issuer.
TEST(ContractsValidatorsUnitDefinition, IssuerNymMustBeTheIssuer)
{
    auto other_fields = identifier('i');
    other_fields.set_algorithm(9);
    other_fields.set_type(4);
    const auto u = [](const kp::Nym& issuer_nym) {
        return with(unit(), [&](auto& r) { *r.mutable_issuer_nym() = issuer_nym; });
    };

    run_cases({
        {"the issuer's nym", checked(u(nym(identifier('i')))), {}},
        {"nym of version 6", checked(u(with(nym(identifier('i')), [](auto& r) { r.set_version(6); }))), {}},
        {"same hash, other fields", checked(u(nym(other_fields))), {}},
        {"another nym", checked(u(nym(identifier('x')))), {fails("UnitDefinition", 1, "wrong nym"), dump}},
        {"another nym, no signature asked for",
         checked(u(nym(identifier('x'))), false),
         {fails("UnitDefinition", 1, "wrong nym"), dump}},
        {"a broken nym",
         checked(u(with(nym(identifier('i')), [](auto& r) { r.clear_revision(); }))),
         {fails("Nym", 1, "missing revision"), dump, fails("UnitDefinition", 1, "invalid issuer_nym"), dump}},
        // The nym is judged before the signature is looked at.
        {"another nym, no signature",
         checked(with(u(nym(identifier('x'))), [](auto& r) { r.clear_signature(); })),
         {fails("UnitDefinition", 1, "wrong nym"), dump}},
    });
}
} // namespace protobuf_syntax_contracts_validators_tests
} // namespace
