// checkers of the storage tree's node records: root, notary, nym lists, nyms, seed, server, unit and purse
// indexes, payment workflows and threads
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/BlindedSeriesList.pb.h"
#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageNotary.pb.h"
#include "kessal/protobuf/StorageNym.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/StoragePaymentWorkflows.pb.h"
#include "kessal/protobuf/StoragePurse.pb.h"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/protobuf/StorageSeeds.pb.h"
#include "kessal/protobuf/StorageServers.pb.h"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/protobuf/StorageUnits.pb.h"
#include "kessal/protobuf/StorageWorkflowIndex.pb.h"
#include "kessal/protobuf/StorageWorkflowType.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_storage_tree_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

// Compares each report up to the dump it carries in the same entry.
auto run_cases_before_dump(const std::vector<Case>& cases) -> void
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = test::capture(c.run);

        // A report written together with its dump is compared up to the dump.
        auto lines = out.lines();
        for (auto& line : lines) {
            line = line.substr(0, line.find('\n'));
        }

        EXPECT_EQ(out.result, c.lines.empty());
        EXPECT_EQ(lines, c.lines);
    }
}

auto text(std::size_t size, char fill) -> std::string
{
    return std::string(size, fill);
}

auto hash_entry(unsigned int version = 2) -> kp::StorageItemHash
{
    auto out = kp::StorageItemHash{};
    out.set_version(version);
    out.set_item_id_base58(text(44, 'i'));
    out.set_hash(text(32, 'h'));

    if (1u < version) { out.set_type(kp::STORAGEHASH_PROTO); }

    return out;
}

TEST(StorageTreeValidators, Root)
{
    const auto root = [](unsigned int version, auto&& change) {
        auto out = kp::StorageRoot{};
        out.set_version(version);
        out.set_items(text(20, 'r'));
        out.set_altlocation(true);
        out.set_lastgc(-5);
        out.set_gc(true);
        out.set_gcroot("x");
        change(out);
        return checked(out);
    };
    const auto sequence = [](auto& r) { r.set_sequence(0); };

    run_cases_before_dump({
        {"version 1", root(1, [](auto&) {}), {}},
        {"version 1 with a sequence",
         root(1, sequence),
         {fails("StorageRoot", 1, "unexpected sequence present"), dump}},
        {"version 2, items 116",
         root(2,
              [&](auto& r) {
                  sequence(r);
                  r.set_items(text(116, 'r'));
              }),
         {}},
        {"version 2 without sequence",
         root(2, [](auto&) {}),
         {fails("StorageRoot", 2, "missing sequence"), dump}},
        {"version 3", root(3, sequence), {}},
        {"version 3 without sequence",
         root(3, [](auto&) {}),
         {fails("StorageRoot", 3, "missing sequence"), dump}},
        {"items empty",
         root(2, [](auto& r) { r.set_items(""); }),
         {fails("StorageRoot", 2, "missing items"), dump}},
        {"items absent",
         root(1, [](auto& r) { r.clear_items(); }),
         {fails("StorageRoot", 1, "missing items"), dump}},
        {"items 117",
         root(3, [](auto& r) { r.set_items(text(117, 'r')); }),
         {fails("StorageRoot", 3, "invalid items size(117)"), dump}},
        {"items 19",
         root(1, [](auto& r) { r.set_items(text(19, 'r')); }),
         {fails("StorageRoot", 1, "invalid items size(19)"), dump}},
        {"version 4", root(4, sequence), {fails("StorageRoot", 4, "undefined version(4)")}},
    });
}

TEST(StorageTreeValidators, Notary)
{
    const auto id = text(32, 'n');
    const auto series = [&](const std::string& notary) {
        auto out = kp::BlindedSeriesList{};
        out.set_version(1);
        out.set_notary(notary);
        out.set_unit(text(32, 'u'));
        *out.add_series() = hash_entry(2);
        return out;
    };
    const auto notary = [&](unsigned int version, auto&& change) {
        auto out = kp::StorageNotary{};
        out.set_version(version);
        out.set_id(id);
        change(out);
        return checked(out);
    };
    const auto one = [&](auto& r) { *r.add_series() = series(id); };

    run_cases_before_dump({
        {"version 1 without series", notary(1, [](auto&) {}), {}},
        {"version 1 with series",
         notary(1,
                [&](auto& r) {
                    one(r);
                    one(r);
                }),
         {}},
        {"version 2 without series", notary(2, [](auto&) {}), {}},
        {"version 2 with series",
         notary(2, one),
         {fails("StorageNotary", 2, "allowed series version not defined for version(2)"), dump}},
        {"id 19 before the series",
         notary(1,
                [&](auto& r) {
                    r.set_id(text(19, 'n'));
                    *r.add_series() = series("other");
                }),
         {fails("StorageNotary", 1, "invalid id size(19)"), dump}},
        {"id absent",
         notary(1, [](auto& r) { r.clear_id(); }),
         {fails("StorageNotary", 1, "missing id"), dump}},
        {"series of version 2",
         notary(1, [&](auto& r) { *r.add_series() = with(series(id), [](auto& s) { s.set_version(2); }); }),
         {refused("BlindedSeriesList", 2), dump, fails("StorageNotary", 1, "invalid series"), dump}},
        {"series of another notary",
         notary(1, [&](auto& r) { *r.add_series() = series(text(32, 'm')); }),
         {fails("BlindedSeriesList", 1, "Incorrect notary (" + text(32, 'm') + ") expected (" + id + ")"),
          fails("StorageNotary", 1, "invalid series"), dump}},
        {"version 3", notary(3, [](auto&) {}), {fails("StorageNotary", 3, "undefined version(3)")}},
    });
}

auto address_index(unsigned int version = 1) -> kp::StorageBip47NymAddressIndex
{
    auto out = kp::StorageBip47NymAddressIndex{};
    out.set_version(version);
    out.set_target(text(20, 't'));
    out.set_nymid(text(20, 'n'));
    out.set_channelid(text(20, 'c'));

    return out;
}

TEST(StorageTreeValidators, NymList)
{
    const auto list = [](unsigned int version, auto&& change) {
        auto out = kp::StorageNymList{};
        out.set_version(version);
        *out.add_nym() = hash_entry(1);
        change(out);
        return checked(out);
    };
    const auto localnym = [](auto& r) { r.add_localnymid(text(32, 'l')); };
    const auto address = [](auto& r) { *r.add_address() = address_index(); };
    const auto transaction = [](auto& r) { *r.add_transaction() = address_index(); };
    const auto nym_entry = [](unsigned int version) {
        return [=](auto& r) { *r.add_nym() = hash_entry(version); };
    };
    const auto default_nym = [](auto& r) { r.mutable_defaultlocalnym()->set_version(1); };
    const auto unexpected = [](unsigned int version, const std::string& field) {
        return Lines{fails("StorageNymList", version, "unexpected " + field + " present"), dump};
    };

    run_cases_before_dump({
        {"version 1", list(1, [](auto&) {}), {}},
        {"version 2 with a nym entry of 2", list(2, nym_entry(2)), {}},
        {"version 1 with a nym entry of 2",
         list(1, nym_entry(2)),
         {refused("StorageItemHash", 2), dump, fails("StorageNymList", 1, "invalid nym"), dump}},
        {"version 1 with a local nym", list(1, localnym), unexpected(1, "localnymid")},
        {"version 2 with a local nym", list(2, localnym), unexpected(2, "localnymid")},
        {"version 3 with a local nym", list(3, localnym), {}},
        {"version 3, empty local nym",
         list(3, [](auto& r) { r.add_localnymid(""); }),
         {fails("StorageNymList", 3, "invalid localnymid size(0)"), dump}},
        {"version 3, local nym 117",
         list(3, [](auto& r) { r.add_localnymid(text(117, 'l')); }),
         {fails("StorageNymList", 3, "invalid localnymid size(117)"), dump}},
        {"version 3 with an address", list(3, address), unexpected(3, "address")},
        {"version 3 with a transaction", list(3, transaction), unexpected(3, "transaction")},
        {"version 4 with address and transaction",
         list(4,
              [&](auto& r) {
                  address(r);
                  transaction(r);
              }),
         {}},
        {"version 4, address of version 2",
         list(4, [](auto& r) { *r.add_address() = address_index(2); }),
         {refused("StorageBip47NymAddressIndex", 2), dump, fails("StorageNymList", 4, "invalid address"),
          dump}},
        {"version 4, bad transaction",
         list(
             4,
             [](auto& r) { *r.add_transaction() = with(address_index(), [](auto& a) { a.clear_nymid(); }); }),
         {fails("StorageBip47NymAddressIndex", 1, "missing nymid"), dump,
          fails("StorageNymList", 4, "invalid transaction"), dump}},
        {"version 4, nym entry of 5",
         list(4, nym_entry(5)),
         {refused("StorageItemHash", 5), dump, fails("StorageNymList", 4, "invalid nym"), dump}},
        {"version 5, nym entry of 5", list(5, nym_entry(5)), {}},
        {"version 4 with a default nym", list(4, default_nym), unexpected(4, "defaultlocalnym")},
        {"version 5 with a default nym", list(5, default_nym), {}},
        {"version 5 without a default nym", list(5, [](auto&) {}), {}},
        {"version 5, default nym of version 2",
         list(5, [](auto& r) { r.mutable_defaultlocalnym()->set_version(2); }),
         {refused("Identifier", 2), dump, fails("StorageNymList", 5, "invalid defaultlocalnym"), dump}},
        {"version 6", list(6, [](auto&) {}), {fails("StorageNymList", 6, "undefined version(6)")}},
    });
}

TEST(StorageTreeValidators, SeedsServersUnitsAndPurses)
{
    const auto seeds = [](unsigned int version, auto&& change) {
        auto out = kp::StorageSeeds{};
        out.set_version(version);
        out.set_defaultseed(text(20, 's'));
        change(out);
        return checked(out);
    };
    const auto servers = [](unsigned int version, std::vector<kp::StorageItemHash> entries) {
        auto out = kp::StorageServers{};
        out.set_version(version);
        for (auto& e : entries) {
            *out.add_server() = e;
        }
        return checked(out);
    };
    const auto units = [](unsigned int version, std::vector<kp::StorageItemHash> entries) {
        auto out = kp::StorageUnits{};
        out.set_version(version);
        for (auto& e : entries) {
            *out.add_unit() = e;
        }
        return checked(out);
    };
    const auto purse = [](unsigned int version, auto&& change) {
        auto out = kp::StoragePurse{};
        out.set_version(version);
        out.set_notary(text(116, 'n'));
        out.set_unit(text(20, 'u'));
        *out.mutable_purse() = hash_entry(1);
        change(out);
        return checked(out);
    };
    const auto bad = with(hash_entry(1), [](auto& r) { r.set_hash(text(5, 'h')); });
    const auto worse = with(hash_entry(1), [](auto& r) { r.clear_hash(); });

    run_cases_before_dump({
        {"seeds without entries", seeds(1, [](auto&) {}), {}},
        {"seeds, default 116", seeds(1, [](auto& r) { r.set_defaultseed(text(116, 's')); }), {}},
        {"seeds without default",
         seeds(1, [](auto& r) { r.clear_defaultseed(); }),
         {fails("StorageSeeds", 1, "missing defaultseed"), dump}},
        {"seeds, default empty",
         seeds(2, [](auto& r) { r.set_defaultseed(""); }),
         {fails("StorageSeeds", 2, "missing defaultseed"), dump}},
        {"seeds, default 19",
         seeds(1, [](auto& r) { r.set_defaultseed(text(19, 's')); }),
         {fails("StorageSeeds", 1, "invalid defaultseed size(19)"), dump}},
        {"seeds, default 117",
         seeds(1, [](auto& r) { r.set_defaultseed(text(117, 's')); }),
         {fails("StorageSeeds", 1, "invalid defaultseed size(117)"), dump}},
        {"seeds 1, entry of 2",
         seeds(1, [](auto& r) { *r.add_seed() = hash_entry(2); }),
         {refused("StorageItemHash", 2), dump, fails("StorageSeeds", 1, "invalid seed"), dump}},
        {"seeds 2, entry of 2", seeds(2, [](auto& r) { *r.add_seed() = hash_entry(2); }), {}},
        {"seeds 3", seeds(3, [](auto&) {}), {fails("StorageSeeds", 3, "undefined version(3)")}},
        {"servers, empty", servers(1, {}), {}},
        {"servers, two identical", servers(1, {hash_entry(1), hash_entry(1)}), {}},
        {"servers, second of three fails",
         servers(2, {hash_entry(2), bad, worse}),
         {fails("StorageItemHash", 1, "invalid hash size(5)"), dump,
          fails("StorageServers", 2, "invalid server"), dump}},
        {"servers 1, entry of 2",
         servers(1, {hash_entry(2)}),
         {refused("StorageItemHash", 2), dump, fails("StorageServers", 1, "invalid server"), dump}},
        {"servers 3", servers(3, {}), {fails("StorageServers", 3, "undefined version(3)")}},
        {"units, empty", units(2, {}), {}},
        {"units 2, entries 1 and 2", units(2, {hash_entry(1), hash_entry(2)}), {}},
        {"units 1, entry of 2",
         units(1, {hash_entry(2)}),
         {refused("StorageItemHash", 2), dump, fails("StorageUnits", 1, "invalid unit"), dump}},
        {"units 3", units(3, {}), {fails("StorageUnits", 3, "undefined version(3)")}},
        {"purse", purse(1, [](auto&) {}), {}},
        {"purse entry of 2", purse(1, [](auto& r) { *r.mutable_purse() = hash_entry(2); }), {}},
        {"purse entry of 3",
         purse(1, [](auto& r) { *r.mutable_purse() = hash_entry(3); }),
         {refused("StorageItemHash", 3), dump, fails("StoragePurse", 1, "invalid purse"), dump}},
        {"purse without notary and unit",
         purse(1,
               [](auto& r) {
                   r.clear_notary();
                   r.clear_unit();
               }),
         {fails("StoragePurse", 1, "missing notary"), dump}},
        {"purse, notary 19",
         purse(1, [](auto& r) { r.set_notary(text(19, 'n')); }),
         {fails("StoragePurse", 1, "invalid notary size(19)"), dump}},
        {"purse without unit",
         purse(1, [](auto& r) { r.clear_unit(); }),
         {fails("StoragePurse", 1, "missing unit"), dump}},
        {"purse, unit 117",
         purse(1, [](auto& r) { r.set_unit(text(117, 'u')); }),
         {fails("StoragePurse", 1, "invalid unit size(117)"), dump}},
        {"purse without entry",
         purse(1, [](auto& r) { r.clear_purse(); }),
         {fails("StoragePurse", 1, "missing purse"), dump}},
        {"purse 2", purse(2, [](auto&) {}), {fails("StoragePurse", 2, "undefined version(2)")}},
    });
}

auto workflow_type(unsigned int version, kp::PaymentWorkflowType type, kp::PaymentWorkflowState state)
    -> kp::StorageWorkflowType
{
    auto out = kp::StorageWorkflowType{};
    out.set_version(version);
    out.set_workflow(text(32, 'w'));
    out.set_type(type);
    out.set_state(state);

    return out;
}

auto workflow_index() -> kp::StorageWorkflowIndex
{
    auto out = kp::StorageWorkflowIndex{};
    out.set_version(1);
    out.set_workflow(text(32, 'w'));
    out.set_item(text(20, 'i'));

    return out;
}

TEST(StorageTreeValidators, WorkflowTypes)
{
    // Allowed states of each type, in type order, as bits 0 to 10.
    const auto allowed =
        std::vector<unsigned int>{0b1111110, 0b1100100,    0b1111110, 0b1100100,    0b1110110000,
                                  0b100100,  0b1110110100, 0b1000110, 0b10001010100};
    const auto names = std::vector<std::string>{"outgoing cheque",   "incoming cheque",   "outgoing invoice",
                                                "incoming invoice",  "outgoing transfer", "incoming transfer",
                                                "internal transfer", "outgoing cash",     "incoming cash"};
    const auto known = std::vector<int>{0, 4, 7, 9};
    auto cases = std::vector<Case>{};

    for (auto version = 1u; version <= 3u; ++version) {
        for (auto type = 0; type <= 9; ++type) {
            for (auto state = 0; state <= 10; ++state) {
                const auto record = workflow_type(version, static_cast<kp::PaymentWorkflowType>(type),
                                                  static_cast<kp::PaymentWorkflowState>(state));
                const auto name = "version " + std::to_string(version) + " type " + std::to_string(type) +
                                  " state " + std::to_string(state);
                auto lines = Lines{};

                if ((0 == type) || (type > known[version])) {
                    lines = {
                        fails("StorageWorkflowType", version, "invalid type(" + std::to_string(type) + ")"),
                        dump};
                } else if (0u == (allowed[static_cast<std::size_t>(type - 1)] & (1u << state))) {
                    const auto reason =
                        (1u == version) ? std::string{"invalid state"}
                                        : "invalid " + names[static_cast<std::size_t>(type - 1)] + " state";
                    lines = {
                        fails("StorageWorkflowType", version, reason + "(" + std::to_string(state) + ")"),
                        dump};
                }

                cases.push_back({name, checked(record), lines});
            }
        }
    }

    // Hand-picked cases of the same rules.
    cases.push_back(
        {"cash expired, version 3",
         checked(workflow_type(3, kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH, kp::PAYMENTWORKFLOWSTATE_EXPIRED)),
         {}});
    cases.push_back(
        {"cash accepted, version 3",
         checked(workflow_type(3, kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH, kp::PAYMENTWORKFLOWSTATE_ACCEPTED)),
         {fails("StorageWorkflowType", 3, "invalid outgoing cash state(4)"), dump}});
    cases.push_back(
        {"cash, version 2",
         checked(workflow_type(2, kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH, kp::PAYMENTWORKFLOWSTATE_EXPIRED)),
         {fails("StorageWorkflowType", 2, "invalid type(8)"), dump}});
    cases.push_back({"cheque initiated, version 1",
                     checked(workflow_type(1, kp::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE,
                                           kp::PAYMENTWORKFLOWSTATE_INITIATED)),
                     {fails("StorageWorkflowType", 1, "invalid state(7)"), dump}});
    cases.push_back({"without state",
                     checked(with(workflow_type(2, kp::PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER,
                                                kp::PAYMENTWORKFLOWSTATE_COMPLETED),
                                  [](auto& r) { r.clear_state(); })),
                     {fails("StorageWorkflowType", 2, "invalid incoming transfer state(0)"), dump}});
    cases.push_back(
        {"workflow before type",
         checked(with(workflow_type(1, kp::PAYMENTWORKFLOWTYPE_ERROR, kp::PAYMENTWORKFLOWSTATE_ERROR),
                      [](auto& r) { r.clear_workflow(); })),
         {fails("StorageWorkflowType", 1, "missing workflow"), dump}});
    cases.push_back({"workflow 117",
                     checked(with(workflow_type(3, kp::PAYMENTWORKFLOWTYPE_INCOMINGCASH,
                                                kp::PAYMENTWORKFLOWSTATE_REJECTED),
                                  [](auto& r) { r.set_workflow(text(117, 'w')); })),
                     {fails("StorageWorkflowType", 3, "invalid workflow size(117)"), dump}});
    cases.push_back(
        {"version 4",
         checked(workflow_type(4, kp::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, kp::PAYMENTWORKFLOWSTATE_UNSENT)),
         {fails("StorageWorkflowType", 4, "undefined version(4)")}});
    run_cases_before_dump(cases);
}

TEST(StorageTreeValidators, PaymentWorkflows)
{
    const auto cheque = [](unsigned int version) {
        return workflow_type(version, kp::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE,
                             kp::PAYMENTWORKFLOWSTATE_CONVEYED);
    };
    const auto workflows = [&](unsigned int version, auto&& change) {
        auto out = kp::StoragePaymentWorkflows{};
        out.set_version(version);
        *out.add_workflow() = hash_entry(1);
        *out.add_workflow() = hash_entry(2);
        *out.add_items() = workflow_index();
        *out.add_items() = workflow_index();
        *out.add_accounts() = workflow_index();
        *out.add_units() = workflow_index();
        out.add_archived(text(20, 'a'));
        out.add_archived(text(116, 'a'));
        *out.add_types() = cheque(version < 3u ? 1u : 3u);
        *out.add_types() = cheque(version < 3u ? 1u : 3u);
        change(out);
        return checked(out);
    };
    const auto invalid = [](unsigned int version, const char* field) {
        return fails("StoragePaymentWorkflows", version, std::string{"invalid "} + field);
    };
    const auto count = [](unsigned int workflows, unsigned int types) {
        return "Wrong number of index objects. Workflows: (" + std::to_string(workflows) +
               ") Index objects: (" + std::to_string(types) + ")";
    };
    auto empty = kp::StoragePaymentWorkflows{};

    auto cases = std::vector<Case>{};

    for (auto version = 1u; version <= 3u; ++version) {
        empty.set_version(version);
        cases.push_back({"empty, version " + std::to_string(version), checked(empty), {}});
        cases.push_back({"valid, version " + std::to_string(version), workflows(version, [](auto&) {}), {}});
    }

    const auto more = std::vector<Case>{
        {"one type short",
         workflows(1, [](auto& r) { r.mutable_types()->RemoveLast(); }),
         {fails("StoragePaymentWorkflows", 1, count(2, 1))}},
        {"one type too many",
         workflows(2, [&](auto& r) { *r.add_types() = cheque(1); }),
         {fails("StoragePaymentWorkflows", 2, count(2, 3))}},
        {"version 2 holds a type entry of 2",
         workflows(2, [&](auto& r) { *r.mutable_types(1) = cheque(2); }),
         {}},
        {"version 3 refuses a type entry of 2",
         workflows(3, [&](auto& r) { *r.mutable_types(0) = cheque(2); }),
         {refused("StorageWorkflowType", 2), dump, invalid(3, "types"), dump}},
        {"version 1 cannot hold a transfer",
         workflows(1,
                   [](auto& r) {
                       *r.mutable_types(0) = workflow_type(1, kp::PAYMENTWORKFLOWTYPE_INTERNALTRANSFER,
                                                           kp::PAYMENTWORKFLOWSTATE_COMPLETED);
                   }),
         {fails("StorageWorkflowType", 1, "invalid type(7)"), dump, invalid(1, "types"), dump}},
        {"workflow entry of 3",
         workflows(1, [](auto& r) { *r.mutable_workflow(1) = hash_entry(3); }),
         {refused("StorageItemHash", 3), dump, invalid(1, "workflow"), dump}},
        {"second of three items fails, later lists unread",
         workflows(1,
                   [](auto& r) {
                       r.mutable_items(1)->set_item("");
                       *r.add_items() = with(workflow_index(), [](auto& i) { i.set_version(2); });
                       r.mutable_units(0)->set_version(2);
                   }),
         {fails("StorageWorkflowIndex", 1, "missing item"), dump, invalid(1, "items"), dump}},
        {"account index, workflow 19",
         workflows(1, [](auto& r) { r.mutable_accounts(0)->set_workflow(text(19, 'w')); }),
         {fails("StorageWorkflowIndex", 1, "invalid workflow size(19)"), dump, invalid(1, "accounts"), dump}},
        {"unit index without workflow",
         workflows(1, [](auto& r) { r.mutable_units(0)->clear_workflow(); }),
         {fails("StorageWorkflowIndex", 1, "missing workflow"), dump, invalid(1, "units"), dump}},
        {"unit index, item 19",
         workflows(1, [](auto& r) { r.mutable_units(0)->set_item(text(19, 'i')); }),
         {fails("StorageWorkflowIndex", 1, "invalid item size(19)"), dump, invalid(1, "units"), dump}},
        {"archived 19",
         workflows(1, [](auto& r) { r.add_archived(text(19, 'a')); }),
         {fails("StoragePaymentWorkflows", 1, "invalid archived size(19)"), dump}},
        {"archived 117",
         workflows(1, [](auto& r) { r.add_archived(text(117, 'a')); }),
         {fails("StoragePaymentWorkflows", 1, "invalid archived size(117)"), dump}},
        {"archived empty",
         workflows(1, [](auto& r) { r.add_archived(""); }),
         {fails("StoragePaymentWorkflows", 1, "invalid archived size(0)"), dump}},
        {"version 4",
         workflows(4, [](auto&) {}),
         {fails("StoragePaymentWorkflows", 4, "undefined version(4)")}},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    run_cases_before_dump(cases);

    // The count report and the record's JSON are one log entry.
    const auto out = test::capture(workflows(1, [](auto& r) { r.clear_types(); }));
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_NE(out.entries[0].find(count(2, 0) + "\ninput object:\n{"), std::string::npos) << out.entries[0];
    EXPECT_NE(out.entries[0].find("\"archived\""), std::string::npos) << out.entries[0];
}

TEST(StorageTreeValidators, Threads)
{
    const auto item = [](auto&& change) {
        auto out = kp::StorageThreadItem{};
        out.set_version(1);
        out.set_id(text(20, 'i'));
        out.set_box(8);
        change(out);
        return out;
    };
    const auto thread = [&](auto&& change) {
        auto out = kp::StorageThread{};
        out.set_version(1);
        out.set_id(text(20, 't'));
        out.add_participant(text(20, 'p'));
        *out.add_item() = item([](auto&) {});
        change(out);
        return checked(out);
    };
    const auto i = [&](auto&& change) { return checked(item(change)); };
    const auto invalid_item = fails("StorageThread", 1, "invalid item");

    run_cases_before_dump({
        {"thread", thread([](auto&) {}), {}},
        {"thread without items", thread([](auto& r) { r.clear_item(); }), {}},
        {"thread id 500", thread([](auto& r) { r.set_id(text(500, 't')); }), {}},
        {"thread id absent",
         thread([](auto& r) { r.clear_id(); }),
         {fails("StorageThread", 1, "missing id"), dump}},
        {"thread id empty",
         thread([](auto& r) { r.set_id(""); }),
         {fails("StorageThread", 1, "invalid id"), dump}},
        {"thread id 19",
         thread([](auto& r) { r.set_id(text(19, 't')); }),
         {fails("StorageThread", 1, "invalid id"), dump}},
        {"participant 19",
         thread([](auto& r) { r.add_participant(text(19, 'p')); }),
         {fails("StorageThread", 1, "invalid participant"), dump}},
        {"participant 500", thread([](auto& r) { r.add_participant(text(500, 'p')); }), {}},
        {"no participants",
         thread([](auto& r) { r.clear_participant(); }),
         {fails("StorageThread", 1, "no patricipants"), dump}},
        {"item of version 2",
         thread([&](auto& r) { *r.add_item() = item([](auto& x) { x.set_version(2); }); }),
         {refused("StorageThreadItem", 2), dump, invalid_item, dump}},
        {"item with box 0",
         thread([&](auto& r) { *r.add_item() = item([](auto& x) { x.set_box(0); }); }),
         {fails("StorageThreadItem", 1, "invalid box"), dump, invalid_item, dump}},
        {"thread version 2",
         thread([](auto& r) { r.set_version(2); }),
         {fails("StorageThread", 2, "undefined version(2)")}},
        {"item", i([](auto&) {}), {}},
        {"item, other fields any value",
         i([](auto& r) {
             r.set_index(7);
             r.set_time(1);
             r.set_unread(true);
             r.set_chain(99);
             r.set_txid("x");
             r.set_account("");
         }),
         {}},
        {"item id absent",
         i([](auto& r) { r.clear_id(); }),
         {fails("StorageThreadItem", 1, "missing id"), dump}},
        {"item id empty",
         i([](auto& r) { r.set_id(""); }),
         {fails("StorageThreadItem", 1, "invalid id"), dump}},
        {"item id 500", i([](auto& r) { r.set_id(text(500, 'i')); }), {}},
        {"item without box",
         i([](auto& r) { r.clear_box(); }),
         {fails("StorageThreadItem", 1, "invalid box"), dump}},
        {"item account 5",
         i([](auto& r) { r.set_account(text(5, 'a')); }),
         {fails("StorageThreadItem", 1, "invalid account"), dump}},
        {"item account 19",
         i([](auto& r) { r.set_account(text(19, 'a')); }),
         {fails("StorageThreadItem", 1, "invalid account"), dump}},
        {"item account 300", i([](auto& r) { r.set_account(text(300, 'a')); }), {}},
        {"item version 2",
         i([](auto& r) { r.set_version(2); }),
         {fails("StorageThreadItem", 2, "undefined version(2)")}},
    });
}

// Each field of a nym record with the first version that examines it; every earlier version refuses it.
// `set` gives the field a value that an examining version refuses for a reason of the field's own.
struct NymField
{
    const char* word;
    unsigned int since;
    std::function<void(kp::StorageNym&)> set;
    bool reference;
};

auto nym_fields() -> std::vector<NymField>
{
    const auto entry = [] {
        auto out = kp::StorageItemHash{};
        out.set_version(99);
        return out;
    };
    const auto ref = std::string(10, 'r');

    return {
        {"credlist", 1, [=](auto& r) { *r.mutable_credlist() = entry(); }, false},
        {"sentpeerrequests", 1, [=](auto& r) { *r.mutable_sentpeerrequests() = entry(); }, false},
        {"incomingpeerrequests", 1, [=](auto& r) { *r.mutable_incomingpeerrequests() = entry(); }, false},
        {"sentpeerreply", 1, [=](auto& r) { *r.mutable_sentpeerreply() = entry(); }, false},
        {"incomingpeerreply", 1, [=](auto& r) { *r.mutable_incomingpeerreply() = entry(); }, false},
        {"finishedpeerrequest", 1, [=](auto& r) { *r.mutable_finishedpeerrequest() = entry(); }, false},
        {"finishedpeerreply", 1, [=](auto& r) { *r.mutable_finishedpeerreply() = entry(); }, false},
        {"processedpeerrequest", 1, [=](auto& r) { *r.mutable_processedpeerrequest() = entry(); }, false},
        {"processedpeerreply", 1, [=](auto& r) { *r.mutable_processedpeerreply() = entry(); }, false},
        {"mailinbox", 2, [=](auto& r) { *r.mutable_mailinbox() = entry(); }, false},
        {"mailoutbox", 2, [=](auto& r) { *r.mutable_mailoutbox() = entry(); }, false},
        {"threads", 2, [=](auto& r) { *r.mutable_threads() = entry(); }, false},
        {"contexts", 3, [=](auto& r) { *r.mutable_contexts() = entry(); }, false},
        {"accounts", 3, [=](auto& r) { *r.mutable_accounts() = entry(); }, false},
        {"bitcoin_hd_index", 4, [](auto& r) { r.add_bitcoin_hd_index()->set_version(99); }, false},
        {"bitcoin_hd", 4, [](auto& r) { r.add_bitcoin_hd()->set_version(99); }, false},
        {"issuers", 5, [=](auto& r) { r.set_issuers(ref); }, true},
        {"paymentworkflow", 6, [=](auto& r) { r.set_paymentworkflow(ref); }, true},
        {"bip47", 7, [=](auto& r) { r.set_bip47(ref); }, true},
        {"purse", 8, [](auto& r) { r.add_purse()->set_version(99); }, false},
        {"ethereum_hd_index", 10, [](auto& r) { r.add_ethereum_hd_index()->set_version(99); }, false},
        {"ethereum_hd", 10, [](auto& r) { r.add_ethereum_hd()->set_version(99); }, false},
    };
}

auto nym(unsigned int version) -> kp::StorageNym
{
    auto out = kp::StorageNym{};
    out.set_version(version);
    out.set_nymid(std::string(44, 'n'));

    return out;
}

TEST(StorageTreeValidators, NymFieldsByVersion)
{
    const auto nested = [](const char* word) {
        const auto w = std::string{word};
        if (w.starts_with("bitcoin_hd_index") || w.starts_with("ethereum_hd_index")) {
            return std::string{"StorageBlockchainAccountList"};
        }
        if ("bitcoin_hd" == w) { return std::string{"HDAccount"}; }
        if ("ethereum_hd" == w) { return std::string{"BlockchainEthereumAccountData"}; }
        if ("purse" == w) { return std::string{"StoragePurse"}; }
        return std::string{"StorageItemHash"};
    };
    auto cases = std::vector<Case>{};

    for (auto version = 1u; version <= 10u; ++version) {
        cases.push_back({"nothing set, version " + std::to_string(version), checked(nym(version)), {}});

        for (const auto& field : nym_fields()) {
            auto record = nym(version);
            field.set(record);
            const auto name = std::string{field.word} + ", version " + std::to_string(version);
            auto lines = Lines{};

            if (version < field.since) {
                lines = {fails("StorageNym", version, std::string{"unexpected "} + field.word + " present"),
                         dump};
            } else if (field.reference) {
                lines = {fails("StorageNym", version, std::string{"invalid "} + field.word + " size(10)"),
                         dump};
            } else {
                lines = {refused(nested(field.word), 99), dump,
                         fails("StorageNym", version, std::string{"invalid "} + field.word), dump};
            }

            cases.push_back({name, checked(record), lines});
        }
    }

    run_cases_before_dump(cases);
}

TEST(StorageTreeValidators, NymRules)
{
    const auto n = [](unsigned int version, auto&& change) { return checked(with(nym(version), change)); };
    const auto size = [&](unsigned int version, std::size_t length) {
        return n(version, [=](auto& r) {
            r.set_issuers(std::string(length, 'i'));
            r.set_paymentworkflow(std::string(length, 'p'));
            r.set_bip47(std::string(length, 'b'));
        });
    };
    const auto eth = [](unsigned int version) {
        auto out = kp::BlockchainEthereumAccountData{};
        out.set_version(version);
        return out;
    };

    run_cases_before_dump({
        {"version 1, empty nymid", n(1, [](auto& r) { r.set_nymid(""); }), {}},
        {"version 1, nymid of 200", n(1, [](auto& r) { r.set_nymid(std::string(200, 'n')); }), {}},
        {"version 1, empty mail inbox",
         n(1, [](auto& r) { r.mutable_mailinbox(); }),
         {fails("StorageNym", 1, "unexpected mailinbox present"), dump}},
        {"version 2, empty mail inbox",
         n(2, [](auto& r) { r.mutable_mailinbox(); }),
         {"missing version for kessal.protobuf.StorageItemHash", dump,
          fails("StorageNym", 2, "invalid mailinbox"), dump}},
        {"version 4, empty issuers",
         n(4, [](auto& r) { r.set_issuers(""); }),
         {fails("StorageNym", 4, "unexpected issuers present"), dump}},
        {"version 5, empty issuers", n(5, [](auto& r) { r.set_issuers(""); }), {}},
        {"references of 20", size(7, 20), {}},
        {"references of 116", size(10, 116), {}},
        {"references of 19", size(8, 19), {fails("StorageNym", 8, "invalid issuers size(19)"), dump}},
        {"references of 117", size(9, 117), {fails("StorageNym", 9, "invalid issuers size(117)"), dump}},
        {"version 1, no purse", n(1, [](auto& r) { r.clear_purse(); }), {}},
        {"version 1, credlist entry of 2",
         n(1, [](auto& r) { *r.mutable_credlist() = hash_entry(2); }),
         {refused("StorageItemHash", 2), dump, fails("StorageNym", 1, "invalid credlist"), dump}},
        {"version 2, entries of 1 and 2",
         n(2,
           [](auto& r) {
               *r.mutable_credlist() = hash_entry(1);
               *r.mutable_threads() = hash_entry(2);
           }),
         {}},
        {"version 3, entry of 1",
         n(3, [](auto& r) { *r.mutable_accounts() = hash_entry(1); }),
         {refused("StorageItemHash", 1), dump, fails("StorageNym", 3, "invalid accounts"), dump}},
        {"version 10, entries of 2 and 9",
         n(10,
           [](auto& r) {
               *r.mutable_credlist() = hash_entry(2);
               *r.mutable_contexts() = hash_entry(9);
           }),
         {}},
        {"version 10, entry of 10",
         n(10, [](auto& r) { *r.mutable_contexts() = hash_entry(10); }),
         {refused("StorageItemHash", 10), dump, fails("StorageNym", 10, "invalid contexts"), dump}},
        {"version 10, second ethereum account fails, third unread",
         n(10,
           [&](auto& r) {
               *r.add_ethereum_hd() = eth(1);
               *r.add_ethereum_hd() = eth(2);
               r.add_ethereum_hd();
           }),
         {refused("BlockchainEthereumAccountData", 2), dump, fails("StorageNym", 10, "invalid ethereum_hd"),
          dump}},
        {"version 1, bad credlist and a mail outbox",
         n(1,
           [](auto& r) {
               *r.mutable_credlist() = with(hash_entry(1), [](auto& h) { h.clear_hash(); });
               *r.mutable_mailoutbox() = hash_entry(1);
           }),
         {fails("StorageItemHash", 1, "missing hash"), dump, fails("StorageNym", 1, "invalid credlist"),
          dump}},
        {"version 7, short payment workflow and a purse",
         n(7,
           [](auto& r) {
               r.set_paymentworkflow(std::string(10, 'p'));
               r.add_purse()->set_version(1);
           }),
         {fails("StorageNym", 7, "invalid paymentworkflow size(10)"), dump}},
        {"version 8, payment workflow and a bad purse",
         n(8,
           [](auto& r) {
               r.set_paymentworkflow(std::string(30, 'p'));
               r.add_purse()->set_version(1);
           }),
         {fails("StoragePurse", 1, "missing notary"), dump, fails("StorageNym", 8, "invalid purse"), dump}},
        {"version 9, payment workflow and a bad purse",
         n(9,
           [](auto& r) {
               r.set_paymentworkflow(std::string(30, 'p'));
               r.add_purse()->set_version(1);
           }),
         {fails("StoragePurse", 1, "missing notary"), dump, fails("StorageNym", 9, "invalid purse"), dump}},
        {"version 11", n(11, [](auto&) {}), {fails("StorageNym", 11, "undefined version(11)")}},
    });
}

// A new nym is saved before any of its children holds anything: every child entry carries the 25-byte blank
// marker, which the nym's rules accept. An empty hash would make the first save of every nym fail.
TEST(StorageTreeValidators, NewNymWithBlankChildren)
{
    auto blank = kp::StorageItemHash{};
    blank.set_version(2);
    blank.set_hash("blankblankblankblankblank");
    blank.set_type(kp::STORAGEHASH_PROTO);
    blank.mutable_id()->set_version(1);
    auto record = nym(10);

    for (auto* child : {record.mutable_credlist(), record.mutable_sentpeerrequests(),
                        record.mutable_incomingpeerrequests(), record.mutable_sentpeerreply(),
                        record.mutable_incomingpeerreply(), record.mutable_finishedpeerrequest(),
                        record.mutable_finishedpeerreply(), record.mutable_processedpeerrequest(),
                        record.mutable_processedpeerreply(), record.mutable_mailinbox(),
                        record.mutable_mailoutbox(), record.mutable_threads(), record.mutable_contexts()}) {
        *child = blank;
    }

    run_cases_before_dump({
        {"blank marker", checked(record), {}},
        {"empty hash",
         checked(with(record, [](auto& r) { r.mutable_credlist()->set_hash(""); })),
         {fails("StorageItemHash", 2, "missing hash"), dump, fails("StorageNym", 10, "invalid credlist"),
          dump}},
    });
}
} // namespace protobuf_syntax_storage_tree_validators_tests
} // namespace
