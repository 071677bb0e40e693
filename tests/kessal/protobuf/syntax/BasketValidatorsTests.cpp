// checkers of bailment requests and replies, basket parameters and blinded series lists
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/BasketItem.pb.h"
#include "kessal/protobuf/BasketParams.pb.h"
#include "kessal/protobuf/BlindedSeriesList.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_basket_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

auto identifier(char fill, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(32, fill));

    return out;
}

auto bailment(unsigned int version = 1) -> kp::Bailment
{
    auto out = kp::Bailment{};
    out.set_version(version);
    *out.mutable_unitid() = identifier('u');
    *out.mutable_serverid() = identifier('n');

    return out;
}

auto item(const std::string& unit) -> kp::BasketItem
{
    auto out = kp::BasketItem{};
    out.set_version(1);
    out.set_weight(5);
    out.set_unit(unit);
    out.set_account(std::string(20, 'a'));

    return out;
}

const auto unit_a = std::string(20, 'A');
const auto unit_b = std::string(300, 'B');
const auto unit_c = std::string(40, 'C');

auto basket() -> kp::BasketParams
{
    auto out = kp::BasketParams{};
    out.set_version(1);
    out.set_weight(10);
    *out.add_item() = item(unit_a);
    *out.add_item() = item(unit_b);
    *out.add_item() = item(unit_c);

    return out;
}

const auto notary = std::string(40, 'N');

auto series_list() -> kp::BlindedSeriesList
{
    auto out = kp::BlindedSeriesList{};
    out.set_version(1);
    out.set_notary(notary);
    out.set_unit(std::string(40, 'U'));

    for (auto version : {1u, 2u}) {
        auto& hash = *out.add_series();
        hash.set_version(version);
        hash.set_hash(std::string(32, 'h'));

        if (2u == version) { hash.set_type(kp::STORAGEHASH_PROTO); }
    }

    return out;
}

TEST(BasketValidatorsBailment, RequestAndReply)
{
    auto reply = kp::BailmentReply{};
    reply.set_version(1);
    reply.set_instructions("");

    run_cases({
        {"request", checked(bailment()), {}},
        {"request of version 3", checked(bailment(3)), {}},
        {"request without unit, without server",
         checked(with(bailment(),
                      [](auto& r) {
                          r.clear_unitid();
                          r.clear_serverid();
                      })),
         {fails("Bailment", 1, "missing unitid"), dump}},
        {"unit of version 2",
         checked(with(bailment(), [](auto& r) { *r.mutable_unitid() = identifier('u', 2); })),
         {refused("Identifier", 2), dump, fails("Bailment", 1, "invalid unitid"), dump}},
        {"request without server",
         checked(with(bailment(4), [](auto& r) { r.clear_serverid(); })),
         {fails("Bailment", 4, "missing serverid"), dump}},
        {"server hash too long",
         checked(with(bailment(2), [](auto& r) { r.mutable_serverid()->set_hash(std::string(65, 'n')); })),
         {fails("Identifier", 1, "hash too long"), dump, fails("Bailment", 2, "invalid serverid"), dump}},
        {"request of version 5", checked(bailment(5)), {fails("Bailment", 5, "undefined version(5)")}},
        {"reply with empty instructions", checked(reply), {}},
        {"reply of version 4", checked(with(reply, [](auto& r) { r.set_version(4); })), {}},
        {"reply without instructions",
         checked(with(reply,
                      [](auto& r) {
                          r.set_version(2);
                          r.clear_instructions();
                      })),
         {fails("BailmentReply", 2, "missing instructions"), dump}},
        {"reply of version 5",
         checked(with(reply, [](auto& r) { r.set_version(5); })),
         {fails("BailmentReply", 5, "undefined version(5)")}},
    });
}

TEST(BasketValidatorsBasket, ItemsAndTheirUnits)
{
    const auto b = [](auto&& change) { return with(basket(), change); };

    run_cases({
        {"basket", checked(basket()), {}},
        {"weights of 0",
         checked(b([](auto& r) {
             r.set_weight(0);
             r.mutable_item(1)->set_weight(0);
         })),
         {}},
        {"no weight",
         checked(b([](auto& r) { r.clear_weight(); })),
         {fails("BasketParams", 1, "missing weight"), dump}},
        {"no item",
         checked(b([](auto& r) { r.clear_item(); })),
         {fails("BasketParams", 1, "missing item"), dump}},
        {"item without weight",
         checked(b([](auto& r) { r.mutable_item(0)->clear_weight(); })),
         {fails("BasketItem", 1, "missing weight"), dump, fails("BasketParams", 1, "invalid item"), dump}},
        {"item without unit",
         checked(b([](auto& r) { r.mutable_item(1)->clear_unit(); })),
         {fails("BasketItem", 1, "missing unit"), dump, fails("BasketParams", 1, "invalid item"), dump}},
        {"item with a unit of 19 bytes",
         checked(b([](auto& r) { r.mutable_item(2)->set_unit(std::string(19, 'c')); })),
         {fails("BasketItem", 1, "invalid unit(" + std::string(19, 'c') + ")"), dump,
          fails("BasketParams", 1, "invalid item"), dump}},
        {"item with an empty unit",
         checked(b([](auto& r) { r.mutable_item(2)->set_unit(""); })),
         {fails("BasketItem", 1, "invalid unit()"), dump, fails("BasketParams", 1, "invalid item"), dump}},
        {"item without account",
         checked(b([](auto& r) { r.mutable_item(0)->clear_account(); })),
         {fails("BasketItem", 1, "missing account"), dump, fails("BasketParams", 1, "invalid item"), dump}},
        {"item with an account of 19 bytes, unprintable",
         checked(b([](auto& r) { r.mutable_item(0)->set_account(std::string(18, 'a') + "\n"); })),
         {fails("BasketItem", 1, "invalid account(" + std::string(18, 'a') + "\\x0a)"), dump,
          fails("BasketParams", 1, "invalid item"), dump}},
        {"item of version 2",
         checked(b([](auto& r) { r.mutable_item(1)->set_version(2); })),
         {refused("BasketItem", 2), dump, fails("BasketParams", 1, "invalid item"), dump}},
        // Duplicates are judged once every item passed; a broken later item is reported first.
        {"same unit twice",
         checked(b([](auto& r) { *r.mutable_item(2) = item(unit_a); })),
         {fails("BasketParams", 1, "duplicate basket"), dump}},
        {"same unit twice, then a broken item",
         checked(b([](auto& r) {
             *r.mutable_item(1) = item(unit_a);
             r.mutable_item(2)->clear_account();
         })),
         {fails("BasketItem", 1, "missing account"), dump, fails("BasketParams", 1, "invalid item"), dump}},
        {"version 2",
         checked(b([](auto& r) { r.set_version(2); })),
         {fails("BasketParams", 2, "undefined version(2)")}},
        {"version_1 on a record of version 2",
         [=] { return ks::version_1(b([](auto& r) { r.set_version(2); }), LogError()); },
         {fails("BasketParams", 2, "allowed item version not defined for version(2)"), dump}},
    });
}

TEST(BasketValidatorsBlindedSeries, BelongsToTheExpectedNotary)
{
    const auto s = [](auto&& change) { return with(series_list(), change); };

    run_cases({
        {"list", checked(series_list(), notary), {}},
        {"no series", checked(s([](auto& r) { r.clear_series(); }), notary), {}},
        {"no notary",
         checked(s([](auto& r) { r.clear_notary(); }), notary),
         {fails("BlindedSeriesList", 1, "missing notary"), dump}},
        {"notary of 10 bytes, expected the same",
         checked(s([](auto& r) { r.set_notary(std::string(10, 'N')); }), std::string(10, 'N')),
         {fails("BlindedSeriesList", 1, "invalid notary size(10)"), dump}},
        {"no unit",
         checked(s([](auto& r) { r.clear_unit(); }), notary),
         {fails("BlindedSeriesList", 1, "missing unit"), dump}},
        {"unit of 117 bytes",
         checked(s([](auto& r) { r.set_unit(std::string(117, 'U')); }), notary),
         {fails("BlindedSeriesList", 1, "invalid unit size(117)"), dump}},
        {"series of version 3",
         checked(s([](auto& r) { r.mutable_series(1)->set_version(3); }), notary),
         {refused("StorageItemHash", 3), dump, fails("BlindedSeriesList", 1, "invalid series"), dump}},
        {"version 2",
         checked(s([](auto& r) { r.set_version(2); }), notary),
         {fails("BlindedSeriesList", 2, "undefined version(2)")}},
    });

    // Another notary, if only in letter case: one entry holds the line and the dump.
    const auto lower = std::string(39, 'N') + "n";
    const auto out = test::capture([&] { return ks::check(LogError(), series_list(), lower); });
    EXPECT_FALSE(out.result);
    ASSERT_EQ(out.entries.size(), 1u);
    const auto expected_line =
        fails("BlindedSeriesList", 1, "Incorrect notary (" + notary + ") expected (" + lower + ")");
    const auto line = out.lines().at(0);
    EXPECT_TRUE(line.starts_with(expected_line + "\ninput object:\n")) << line;
    EXPECT_NE(line.find("\"unit\": \"" + std::string(40, 'U') + "\""), std::string::npos) << line;

    // The notary from the record is printed escaped, and a longer expected notary also differs.
    const auto odd = std::string(19, 'N') + "\x01";
    const auto escaped = test::capture([&] {
        return ks::check(LogError(), with(series_list(), [&](auto& r) { r.set_notary(odd); }), odd + "x");
    });
    EXPECT_FALSE(escaped.result);
    ASSERT_EQ(escaped.entries.size(), 1u);
    EXPECT_TRUE(
        escaped.lines().at(0).starts_with(fails("BlindedSeriesList", 1,
                                                "Incorrect notary (" + std::string(19, 'N') +
                                                    "\\x01) expected (" + std::string(19, 'N') + "\\x01x)")))
        << escaped.lines().at(0);
}
} // namespace protobuf_syntax_basket_validators_tests
} // namespace
