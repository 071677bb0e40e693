// checkers of the storage tree's index records: item hashes, identifier lists, the trunk, credentials,
// issuers, accounts, payment-code channels, blockchain indexes and contacts
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/StorageAccountIndex.pb.h"
#include "kessal/protobuf/StorageAccounts.pb.h"
#include "kessal/protobuf/StorageBip47ChannelList.pb.h"
#include "kessal/protobuf/StorageBip47Contexts.pb.h"
#include "kessal/protobuf/StorageBip47NymAddressIndex.pb.h"
#include "kessal/protobuf/StorageBlockchainAccountList.pb.h"
#include "kessal/protobuf/StorageBlockchainTransactions.pb.h"
#include "kessal/protobuf/StorageContactAddressIndex.pb.h"
#include "kessal/protobuf/StorageContactNymIndex.pb.h"
#include "kessal/protobuf/StorageContacts.pb.h"
#include "kessal/protobuf/StorageCredentials.pb.h"
#include "kessal/protobuf/StorageIDList.pb.h"
#include "kessal/protobuf/StorageIssuers.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageItems.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_storage_index_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

// One check and what it must write: the result is false exactly when lines are expected.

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

auto id_list() -> kp::StorageIDList
{
    auto out = kp::StorageIDList{};
    out.set_version(1);
    out.set_id(text(20, 'o'));
    out.add_list(text(116, 'x'));
    out.add_list(text(20, 'y'));

    return out;
}

TEST(StorageIndexValidators, ItemHash)
{
    const auto h = [](unsigned int version, auto&& change) {
        return checked(with(hash_entry(version), change));
    };
    const auto id = [](unsigned int version, std::size_t size) {
        auto out = kp::Identifier{};
        out.set_version(version);
        out.set_hash(text(size, 'd'));
        return out;
    };

    run_cases({
        {"version 1", checked(hash_entry(1)), {}},
        {"version 2", checked(hash_entry(2)), {}},
        {"version 9", checked(hash_entry(9)), {}},
        {"identifier empty", h(2, [](auto& r) { r.set_item_id_base58(""); }), {}},
        {"identifier 20", h(2, [](auto& r) { r.set_item_id_base58(text(20, 'i')); }), {}},
        {"identifier 116", h(2, [](auto& r) { r.set_item_id_base58(text(116, 'i')); }), {}},
        {"identifier 19",
         h(2, [](auto& r) { r.set_item_id_base58(text(19, 'i')); }),
         {fails("StorageItemHash", 2, "invalid item_id_base58 size(19)"), dump}},
        {"identifier 117 and hash missing",
         h(1,
           [](auto& r) {
               r.set_item_id_base58(text(117, 'i'));
               r.clear_hash();
           }),
         {fails("StorageItemHash", 1, "invalid item_id_base58 size(117)"), dump}},
        {"hash absent",
         h(2, [](auto& r) { r.clear_hash(); }),
         {fails("StorageItemHash", 2, "missing hash"), dump}},
        {"hash empty",
         h(2, [](auto& r) { r.set_hash(""); }),
         {fails("StorageItemHash", 2, "missing hash"), dump}},
        {"hash 19",
         h(1, [](auto& r) { r.set_hash(text(19, 'h')); }),
         {fails("StorageItemHash", 1, "invalid hash size(19)"), dump}},
        {"hash 117",
         h(2, [](auto& r) { r.set_hash(text(117, 'h')); }),
         {fails("StorageItemHash", 2, "invalid hash size(117)"), dump}},
        {"hash 20 and 116",
         [] {
             return ks::check(LogError(), with(hash_entry(), [](auto& r) { r.set_hash(text(20, 'h')); })) &&
                    ks::check(LogError(), with(hash_entry(), [](auto& r) { r.set_hash(text(116, 'h')); }));
         },
         {}},
        {"version 1 with a type of 0",
         h(1, [](auto& r) { r.set_type(kp::STORAGEHASH_ERROR); }),
         {fails("StorageItemHash", 1, "unexpected type present"), dump}},
        {"version 1 ignores id and alias",
         h(1,
           [&](auto& r) {
               *r.mutable_id() = id(7, 200);
               r.set_alias("anything");
           }),
         {}},
        {"version 2 with a type of 0", h(2, [](auto& r) { r.set_type(kp::STORAGEHASH_ERROR); }), {}},
        {"version 2 without type",
         h(2, [](auto& r) { r.clear_type(); }),
         {fails("StorageItemHash", 2, "missing type"), dump}},
        {"version 2 id with a 64-byte hash", h(2, [&](auto& r) { *r.mutable_id() = id(1, 64); }), {}},
        {"version 2 id of version 2",
         h(2, [&](auto& r) { *r.mutable_id() = id(2, 32); }),
         {refused("Identifier", 2), dump, fails("StorageItemHash", 2, "invalid id"), dump}},
        {"version 7 id with a 65-byte hash",
         h(7, [&](auto& r) { *r.mutable_id() = id(1, 65); }),
         {fails("Identifier", 1, "hash too long"), dump, fails("StorageItemHash", 7, "invalid id"), dump}},
        {"version 10", checked(hash_entry(10)), {fails("StorageItemHash", 10, "undefined version(10)")}},
    });
}

// A new nym's children are written before they hold anything: a blank key is written as a 25-byte marker,
// which the entry rules accept, where an empty hash is refused.
TEST(StorageIndexValidators, BlankChildEntry)
{
    auto blank = kp::StorageItemHash{};
    blank.set_version(2);
    blank.set_item_id_base58("");
    blank.set_hash("blankblankblankblankblank");
    blank.set_type(kp::STORAGEHASH_PROTO);
    blank.mutable_id()->set_version(1);

    run_cases({
        {"marker", checked(blank), {}},
        {"empty hash",
         checked(with(blank, [](auto& r) { r.set_hash(""); })),
         {fails("StorageItemHash", 2, "missing hash"), dump}},
    });
}

TEST(StorageIndexValidators, IdentifierList)
{
    const auto l = [](auto&& change) { return checked(with(id_list(), change)); };

    run_cases({
        {"valid", checked(id_list()), {}},
        {"empty list", l([](auto& r) { r.clear_list(); }), {}},
        {"id absent", l([](auto& r) { r.clear_id(); }), {fails("StorageIDList", 1, "missing id"), dump}},
        {"id empty", l([](auto& r) { r.set_id(""); }), {fails("StorageIDList", 1, "invalid id()"), dump}},
        {"id 19",
         l([](auto& r) { r.set_id(text(19, 'o')); }),
         {fails("StorageIDList", 1, "invalid id(" + text(19, 'o') + ")"), dump}},
        {"id 117",
         l([](auto& r) { r.set_id(text(117, 'o')); }),
         {fails("StorageIDList", 1, "invalid id(" + text(117, 'o') + ")"), dump}},
        {"first bad item is reported",
         l([](auto& r) {
             r.add_list(text(19, 'a'));
             r.add_list(text(117, 'b'));
         }),
         {fails("StorageIDList", 1, "invalid list item(" + text(19, 'a') + ")"), dump}},
        {"item 117",
         l([](auto& r) { r.add_list(text(117, 'b')); }),
         {fails("StorageIDList", 1, "invalid list item(" + text(117, 'b') + ")"), dump}},
        {"version 2",
         l([](auto& r) { r.set_version(2); }),
         {fails("StorageIDList", 2, "undefined version(2)")}},
    });
}

auto ciphertext(unsigned int version = 1) -> kp::Ciphertext
{
    auto out = kp::Ciphertext{};
    out.set_version(version);
    out.set_mode(kp::SMODE_CHACHA20POLY1305);
    out.set_iv(text(12, 'v'));
    out.set_tag(text(16, 't'));
    out.set_data("payload");

    return out;
}

auto items(unsigned int version) -> kp::StorageItems
{
    auto out = kp::StorageItems{};
    out.set_version(version);

    return out;
}

// The byte fields in field order, with the version that admits each.
struct Reference
{
    const char* word;
    unsigned int since;
    std::function<void(kp::StorageItems&, const std::string&)> set;
};

auto references() -> std::vector<Reference>
{
    return {
        {"creds", 1, [](auto& r, const auto& v) { r.set_creds(v); }},
        {"nyms", 1, [](auto& r, const auto& v) { r.set_nyms(v); }},
        {"servers", 1, [](auto& r, const auto& v) { r.set_servers(v); }},
        {"units", 1, [](auto& r, const auto& v) { r.set_units(v); }},
        {"seeds", 1, [](auto& r, const auto& v) { r.set_seeds(v); }},
        {"contacts", 2, [](auto& r, const auto& v) { r.set_contacts(v); }},
        {"blockchaintransactions", 3, [](auto& r, const auto& v) { r.set_blockchaintransactions(v); }},
        {"accounts", 4, [](auto& r, const auto& v) { r.set_accounts(v); }},
        {"notary", 5, [](auto& r, const auto& v) { r.set_notary(v); }},
    };
}

// Every version admits the fields before it and one more; a field not yet admitted is refused even when
// empty, an admitted one is bounded only when not empty.
TEST(StorageIndexValidators, ItemsFieldsByVersion)
{
    auto cases = std::vector<Case>{};

    for (auto version = 1u; version <= 6u; ++version) {
        cases.push_back({"nothing set, version " + std::to_string(version), checked(items(version)), {}});

        for (const auto& field : references()) {
            const auto name = std::string{field.word} + " in version " + std::to_string(version);
            const auto set = [&](std::size_t size) {
                auto out = items(version);
                field.set(out, text(size, 'k'));
                return checked(out);
            };

            if (version < field.since) {
                const auto line =
                    fails("StorageItems", version, std::string{"unexpected "} + field.word + " present");
                cases.push_back({name + ", empty", set(0), {line, dump}});
                cases.push_back({name + ", 32 bytes", set(32), {line, dump}});
            } else {
                cases.push_back({name + ", empty", set(0), {}});
                cases.push_back({name + ", 20 bytes", set(20), {}});
                cases.push_back({name + ", 116 bytes", set(116), {}});

                for (const auto size : {19u, 117u}) {
                    cases.push_back(
                        {name + ", " + std::to_string(size) + " bytes",
                         set(size),
                         {fails("StorageItems", version,
                                std::string{"invalid "} + field.word + " size(" + std::to_string(size) + ")"),
                          dump}});
                }
            }
        }
    }

    run_cases(cases);
}

TEST(StorageIndexValidators, ItemsMasterSecret)
{
    const auto secret = [](unsigned int version, const kp::Ciphertext& c) {
        auto out = items(version);
        *out.mutable_master_secret() = c;
        return out;
    };
    const auto invalid = fails("StorageItems", 6, "invalid master_secret");

    run_cases({
        {"version 6", checked(secret(6, ciphertext())), {}},
        {"version 6 with all eight references empty",
         checked(with(secret(6, ciphertext()),
                      [](auto& r) {
                          for (const auto& field : references()) {
                              field.set(r, "");
                          }
                      })),
         {}},
        {"version 5",
         checked(secret(5, ciphertext())),
         {fails("StorageItems", 5, "unexpected master_secret present"), dump}},
        {"ciphertext of version 2",
         checked(secret(6, ciphertext(2))),
         {fails("Ciphertext", 2, "undefined version(2)"), invalid, dump}},
        {"ciphertext of version 3",
         checked(secret(6, ciphertext(3))),
         {refused("Ciphertext", 3), dump, invalid, dump}},
        {"ciphertext without version",
         checked(with(secret(6, ciphertext()), [](auto& r) { r.mutable_master_secret()->clear_version(); })),
         {"missing version for kessal.protobuf.Ciphertext", dump, invalid, dump}},
        {"ciphertext without data",
         checked(with(secret(6, ciphertext()), [](auto& r) { r.mutable_master_secret()->clear_data(); })),
         {fails("Ciphertext", 1, "missing data"), dump, invalid, dump}},
        {"only the first bad reference",
         checked(with(secret(6, ciphertext(3)),
                      [](auto& r) {
                          r.set_creds("short");
                          r.set_nyms("short");
                      })),
         {fails("StorageItems", 6, "invalid creds size(5)"), dump}},
        // The checker's own rules, with the record's version as the table key.
        {"version 6 rules on a record of version 5",
         [&] { return ks::version_6(secret(5, ciphertext()), LogError()); },
         {fails("StorageItems", 5, "allowed master_secret version not defined for version(5)"), dump}},
        {"version 7", checked(items(7)), {fails("StorageItems", 7, "undefined version(7)")}},
        {"version 20", checked(items(20)), {fails("StorageItems", 20, "undefined version(20)")}},
    });
}

TEST(StorageIndexValidators, CredentialsAndIssuers)
{
    const auto credentials = [](unsigned int version, std::vector<kp::StorageItemHash> entries) {
        auto out = kp::StorageCredentials{};
        out.set_version(version);
        for (auto& e : entries) {
            *out.add_cred() = e;
        }
        return checked(out);
    };
    const auto issuers = [](unsigned int version, std::vector<kp::StorageItemHash> entries) {
        auto out = kp::StorageIssuers{};
        out.set_version(version);
        for (auto& e : entries) {
            *out.add_issuer() = e;
        }
        return checked(out);
    };
    const auto no_hash = with(hash_entry(1), [](auto& r) { r.clear_hash(); });

    run_cases({
        {"credentials, empty", credentials(1, {}), {}},
        {"credentials 1, entry 1", credentials(1, {hash_entry(1)}), {}},
        {"credentials 1, entry 2",
         credentials(1, {hash_entry(1), hash_entry(2)}),
         {refused("StorageItemHash", 2), dump, fails("StorageCredentials", 1, "invalid cred"), dump}},
        {"credentials 2, entries 1 and 2", credentials(2, {hash_entry(1), hash_entry(2)}), {}},
        {"credentials 2, second of three fails",
         credentials(2, {hash_entry(1), no_hash, hash_entry(5)}),
         {fails("StorageItemHash", 1, "missing hash"), dump, fails("StorageCredentials", 2, "invalid cred"),
          dump}},
        {"credentials 3", credentials(3, {}), {fails("StorageCredentials", 3, "undefined version(3)")}},
        {"issuers, empty", issuers(1, {}), {}},
        {"issuers, entries 1 and 2", issuers(1, {hash_entry(1), hash_entry(2)}), {}},
        {"issuers, entry 3",
         issuers(1, {hash_entry(3)}),
         {refused("StorageItemHash", 3), dump, fails("StorageIssuers", 1, "invalid issuer"), dump}},
        {"issuers 2", issuers(2, {}), {fails("StorageIssuers", 2, "undefined version(2)")}},
    });
}

// Types that the unit-type, chain and address-index rules accept and refuse.
TEST(StorageIndexValidators, UnitTypes)
{
    const auto index = [](kp::ContactItemType type) {
        auto out = kp::StorageAccountIndex{};
        out.set_version(1);
        out.set_type(type);
        return out;
    };
    const auto channel = [](kp::ContactItemType chain) {
        auto out = kp::StorageBip47ChannelList{};
        out.set_version(1);
        out.set_channelid(text(20, 'c'));
        out.set_chain(chain);
        return out;
    };
    const auto chain_list = [](kp::ContactItemType id) {
        auto out = kp::StorageBlockchainAccountList{};
        out.set_version(1);
        out.set_id(id);
        return out;
    };
    const auto address = [](kp::ContactItemType chain) {
        auto out = kp::StorageContactAddressIndex{};
        out.set_version(1);
        out.set_contact(text(20, 'c'));
        out.set_chain(chain);
        return out;
    };
    auto cases = std::vector<Case>{};

    for (const auto type : {kp::CITEMTYPE_BTC, kp::CITEMTYPE_REGTEST, kp::CITEMTYPE_USD}) {
        const auto name = std::to_string(static_cast<int>(type));
        cases.push_back({"account index " + name, checked(index(type)), {}});
        cases.push_back({"channel " + name, checked(channel(type)), {}});
        cases.push_back({"chain list " + name, checked(chain_list(type)), {}});
        cases.push_back({"address index " + name, checked(address(type)), {}});
    }

    for (const auto type : {kp::CITEMTYPE_ERROR, kp::CITEMTYPE_INDIVIDUAL, kp::CITEMTYPE_CUSTOM}) {
        const auto name = std::to_string(static_cast<int>(type));
        cases.push_back({"account index " + name,
                         checked(index(type)),
                         {fails("StorageAccountIndex", 1, "invalid type"), dump}});
        cases.push_back({"channel " + name,
                         checked(channel(type)),
                         {fails("StorageBip47ChannelList", 1, "invalid chain"), dump}});
        cases.push_back({"chain list " + name,
                         checked(chain_list(type)),
                         {fails("StorageBlockchainAccountList", 1, "invalid chain"), dump}});
        cases.push_back({"address index " + name,
                         checked(address(type)),
                         {fails("StorageContactAddressIndex", 1, "invalid type"), dump}});
    }

    // Unset reads as 0; only the chain list tests presence first.
    cases.push_back({"account index without type",
                     checked(with(index(kp::CITEMTYPE_BTC), [](auto& r) { r.clear_type(); })),
                     {fails("StorageAccountIndex", 1, "invalid type"), dump}});
    cases.push_back({"channel without chain",
                     checked(with(channel(kp::CITEMTYPE_BTC), [](auto& r) { r.clear_chain(); })),
                     {fails("StorageBip47ChannelList", 1, "invalid chain"), dump}});
    cases.push_back({"chain list without id",
                     checked(with(chain_list(kp::CITEMTYPE_BTC),
                                  [](auto& r) {
                                      r.clear_id();
                                      r.add_list("short");
                                  })),
                     {fails("StorageBlockchainAccountList", 1, "missing id"), dump}});
    cases.push_back({"address index without chain",
                     checked(with(address(kp::CITEMTYPE_BTC), [](auto& r) { r.clear_chain(); })),
                     {fails("StorageContactAddressIndex", 1, "invalid type"), dump}});
    run_cases(cases);
}

auto accounts() -> kp::StorageAccounts
{
    auto out = kp::StorageAccounts{};
    out.set_version(1);
    *out.add_account() = hash_entry(1);
    *out.add_account() = hash_entry(2);
    auto& index = *out.add_index();
    index.set_version(1);
    index.set_type(kp::CITEMTYPE_BTC);
    index.add_account(text(20, 'a'));
    index.add_account(text(116, 'a'));
    *out.add_owner() = id_list();
    *out.add_owner() = id_list();
    *out.add_signer() = id_list();
    *out.add_issuer() = id_list();
    *out.add_server() = id_list();
    *out.add_unit() = id_list();

    return out;
}

TEST(StorageIndexValidators, Accounts)
{
    const auto a = [](auto&& change) { return checked(with(accounts(), change)); };
    const auto invalid = [](const char* field) {
        return fails("StorageAccounts", 1, std::string{"invalid "} + field);
    };
    auto empty = kp::StorageAccounts{};
    empty.set_version(1);

    run_cases({
        {"valid, duplicate owners", checked(accounts()), {}},
        {"empty", checked(empty), {}},
        {"account entry of version 3",
         a([](auto& r) { r.mutable_account(1)->set_version(3); }),
         {refused("StorageItemHash", 3), dump, invalid("account"), dump}},
        {"bad account entry stops before the index",
         a([](auto& r) {
             r.mutable_account(0)->clear_hash();
             r.mutable_index(0)->set_version(2);
         }),
         {fails("StorageItemHash", 1, "missing hash"), dump, invalid("account"), dump}},
        {"index of version 2",
         a([](auto& r) { r.mutable_index(0)->set_version(2); }),
         {refused("StorageAccountIndex", 2), dump, invalid("index"), dump}},
        {"index with a refused type",
         a([](auto& r) { r.mutable_index(0)->set_type(kp::CITEMTYPE_CUSTOM); }),
         {fails("StorageAccountIndex", 1, "invalid type"), dump, invalid("index"), dump}},
        {"index account 19 and a refused type",
         a([](auto& r) {
             r.mutable_index(0)->set_type(kp::CITEMTYPE_CUSTOM);
             r.mutable_index(0)->add_account(text(19, 'a'));
         }),
         {fails("StorageAccountIndex", 1, "invalid type"), dump, invalid("index"), dump}},
        {"index account 19",
         a([](auto& r) { r.mutable_index(0)->add_account(text(19, 'a')); }),
         {fails("StorageAccountIndex", 1, "invalid account size(19)"), dump, invalid("index"), dump}},
        {"index account 117",
         a([](auto& r) { r.mutable_index(0)->add_account(text(117, 'a')); }),
         {fails("StorageAccountIndex", 1, "invalid account size(117)"), dump, invalid("index"), dump}},
        {"index account empty",
         a([](auto& r) { r.mutable_index(0)->add_account(""); }),
         {fails("StorageAccountIndex", 1, "invalid account size(0)"), dump, invalid("index"), dump}},
        {"owner of version 2",
         a([](auto& r) { r.mutable_owner(1)->set_version(2); }),
         {refused("StorageIDList", 2), dump, invalid("owner"), dump}},
        {"signer and unit bad: signer reported",
         a([](auto& r) {
             r.mutable_signer(0)->clear_id();
             r.mutable_unit(0)->clear_id();
         }),
         {fails("StorageIDList", 1, "missing id"), dump, invalid("signer"), dump}},
        {"issuer bad",
         a([](auto& r) { r.mutable_issuer(0)->clear_id(); }),
         {fails("StorageIDList", 1, "missing id"), dump, invalid("issuer"), dump}},
        {"server bad",
         a([](auto& r) { r.mutable_server(0)->clear_id(); }),
         {fails("StorageIDList", 1, "missing id"), dump, invalid("server"), dump}},
        {"unit bad",
         a([](auto& r) { r.mutable_unit(0)->clear_id(); }),
         {fails("StorageIDList", 1, "missing id"), dump, invalid("unit"), dump}},
        {"version 2",
         a([](auto& r) { r.set_version(2); }),
         {fails("StorageAccounts", 2, "undefined version(2)")}},
        {"index version 2 checked alone",
         [] {
             auto index = kp::StorageAccountIndex{};
             index.set_version(2);
             return ks::check(LogError(), index);
         },
         {fails("StorageAccountIndex", 2, "undefined version(2)")}},
    });
}

auto channel_list() -> kp::StorageBip47ChannelList
{
    auto out = kp::StorageBip47ChannelList{};
    out.set_version(1);
    out.set_channelid(text(116, 'c'));
    out.set_chain(kp::CITEMTYPE_BTC);

    return out;
}

auto nym_address() -> kp::StorageBip47NymAddressIndex
{
    auto out = kp::StorageBip47NymAddressIndex{};
    out.set_version(1);
    out.set_target(text(20, 't'));
    out.set_nymid(text(116, 'n'));
    out.set_channelid(text(40, 'c'));

    return out;
}

TEST(StorageIndexValidators, PaymentCodeChannels)
{
    const auto contexts = [](auto&& change) {
        auto out = kp::StorageBip47Contexts{};
        out.set_version(1);
        *out.add_context() = hash_entry(1);
        *out.add_context() = hash_entry(2);
        *out.add_index() = channel_list();
        change(out);
        return checked(out);
    };
    const auto c = [](auto&& change) { return checked(with(channel_list(), change)); };
    const auto n = [](auto&& change) { return checked(with(nym_address(), change)); };
    const auto invalid = [](const char* field) {
        return fails("StorageBip47Contexts", 1, std::string{"invalid "} + field);
    };

    run_cases({
        {"channel", checked(channel_list()), {}},
        {"channelid 20", c([](auto& r) { r.set_channelid(text(20, 'c')); }), {}},
        {"channelid absent",
         c([](auto& r) { r.clear_channelid(); }),
         {fails("StorageBip47ChannelList", 1, "missing channelid"), dump}},
        {"channelid empty and chain refused",
         c([](auto& r) {
             r.set_channelid("");
             r.set_chain(kp::CITEMTYPE_CUSTOM);
         }),
         {fails("StorageBip47ChannelList", 1, "missing channelid"), dump}},
        {"channelid 19",
         c([](auto& r) { r.set_channelid(text(19, 'c')); }),
         {fails("StorageBip47ChannelList", 1, "invalid channelid size(19)"), dump}},
        {"channelid 117",
         c([](auto& r) { r.set_channelid(text(117, 'c')); }),
         {fails("StorageBip47ChannelList", 1, "invalid channelid size(117)"), dump}},
        {"contexts", contexts([](auto&) {}), {}},
        {"contexts, empty",
         contexts([](auto& r) {
             r.clear_context();
             r.clear_index();
         }),
         {}},
        {"context entry of version 3",
         contexts([](auto& r) { r.mutable_context(1)->set_version(3); }),
         {refused("StorageItemHash", 3), dump, invalid("context"), dump}},
        {"bad context stops before the index",
         contexts([](auto& r) {
             r.mutable_context(0)->set_hash("");
             r.mutable_index(0)->set_version(2);
         }),
         {fails("StorageItemHash", 1, "missing hash"), dump, invalid("context"), dump}},
        {"index of version 2",
         contexts([](auto& r) { r.mutable_index(0)->set_version(2); }),
         {refused("StorageBip47ChannelList", 2), dump, invalid("index"), dump}},
        {"index with a refused chain",
         contexts([](auto& r) { r.mutable_index(0)->set_chain(kp::CITEMTYPE_ERROR); }),
         {fails("StorageBip47ChannelList", 1, "invalid chain"), dump, invalid("index"), dump}},
        {"contexts version 2",
         contexts([](auto& r) { r.set_version(2); }),
         {fails("StorageBip47Contexts", 2, "undefined version(2)")}},
        {"nym address", checked(nym_address()), {}},
        {"target absent, the rest empty",
         n([](auto& r) {
             r.clear_target();
             r.set_nymid("");
             r.set_channelid("");
         }),
         {fails("StorageBip47NymAddressIndex", 1, "missing target"), dump}},
        {"target 117",
         n([](auto& r) { r.set_target(text(117, 't')); }),
         {fails("StorageBip47NymAddressIndex", 1, "invalid target size(117)"), dump}},
        {"nymid empty",
         n([](auto& r) { r.set_nymid(""); }),
         {fails("StorageBip47NymAddressIndex", 1, "missing nymid"), dump}},
        {"nymid 19",
         n([](auto& r) { r.set_nymid(text(19, 'n')); }),
         {fails("StorageBip47NymAddressIndex", 1, "invalid nymid size(19)"), dump}},
        {"channelid absent",
         n([](auto& r) { r.clear_channelid(); }),
         {fails("StorageBip47NymAddressIndex", 1, "missing channelid"), dump}},
        {"channelid 117",
         n([](auto& r) { r.set_channelid(text(117, 'c')); }),
         {fails("StorageBip47NymAddressIndex", 1, "invalid channelid size(117)"), dump}},
        {"nym address version 3",
         n([](auto& r) { r.set_version(3); }),
         {fails("StorageBip47NymAddressIndex", 3, "undefined version(3)")}},
    });
}

TEST(StorageIndexValidators, BlockchainIndexes)
{
    const auto list = [](auto&& change) {
        auto out = kp::StorageBlockchainAccountList{};
        out.set_version(1);
        out.set_id(kp::CITEMTYPE_BTC);
        out.add_list(text(20, 'a'));
        out.add_list(text(116, 'b'));
        change(out);
        return checked(out);
    };
    const auto transactions = [](auto&& change) {
        auto out = kp::StorageBlockchainTransactions{};
        out.set_version(1);
        out.set_txid(text(32, 't'));
        out.add_thread(text(20, 'a'));
        out.add_thread(text(116, 'b'));
        change(out);
        return checked(out);
    };

    run_cases({
        {"account list", list([](auto&) {}), {}},
        {"account list, empty", list([](auto& r) { r.clear_list(); }), {}},
        {"list item 19",
         list([](auto& r) { r.add_list(text(19, 'c')); }),
         {fails("StorageBlockchainAccountList", 1, "invalid list item(" + text(19, 'c') + ")"), dump}},
        {"list item 117",
         list([](auto& r) { r.add_list(text(117, 'c')); }),
         {fails("StorageBlockchainAccountList", 1, "invalid list item(" + text(117, 'c') + ")"), dump}},
        {"list item empty",
         list([](auto& r) { r.add_list(""); }),
         {fails("StorageBlockchainAccountList", 1, "invalid list item()"), dump}},
        {"account list version 2",
         list([](auto& r) { r.set_version(2); }),
         {fails("StorageBlockchainAccountList", 2, "undefined version(2)")}},
        {"transactions", transactions([](auto&) {}), {}},
        {"transactions without threads", transactions([](auto& r) { r.clear_thread(); }), {}},
        {"txid absent",
         transactions([](auto& r) { r.clear_txid(); }),
         {fails("StorageBlockchainTransactions", 1, "missing txid"), dump}},
        {"txid empty",
         transactions([](auto& r) { r.set_txid(""); }),
         {fails("StorageBlockchainTransactions", 1, "missing txid"), dump}},
        {"txid 19 and a bad thread",
         transactions([](auto& r) {
             r.set_txid(text(19, 't'));
             r.add_thread("");
         }),
         {fails("StorageBlockchainTransactions", 1, "invalid txid size(19)"), dump}},
        {"txid 117",
         transactions([](auto& r) { r.set_txid(text(117, 't')); }),
         {fails("StorageBlockchainTransactions", 1, "invalid txid size(117)"), dump}},
        {"thread empty",
         transactions([](auto& r) { r.add_thread(""); }),
         {fails("StorageBlockchainTransactions", 1, "invalid thread size(0)"), dump}},
        {"thread 19",
         transactions([](auto& r) { r.add_thread(text(19, 'c')); }),
         {fails("StorageBlockchainTransactions", 1, "invalid thread size(19)"), dump}},
        {"thread 117",
         transactions([](auto& r) { r.add_thread(text(117, 'c')); }),
         {fails("StorageBlockchainTransactions", 1, "invalid thread size(117)"), dump}},
        {"transactions version 2",
         transactions([](auto& r) { r.set_version(2); }),
         {fails("StorageBlockchainTransactions", 2, "undefined version(2)")}},
    });
}

auto contacts(unsigned int version) -> kp::StorageContacts
{
    auto out = kp::StorageContacts{};
    out.set_version(version);
    *out.add_merge() = id_list();
    *out.add_contact() = hash_entry(1);
    *out.add_contact() = hash_entry(2);
    auto& address = *out.add_address();
    address.set_version(1);
    address.set_contact(text(20, 'c'));
    address.set_chain(kp::CITEMTYPE_BTC);
    address.add_address(text(34, 'a'));
    address.add_address(text(116, 'a'));

    return out;
}

auto nym_index() -> kp::StorageContactNymIndex
{
    auto out = kp::StorageContactNymIndex{};
    out.set_version(1);
    out.set_contact(text(116, 'c'));
    out.add_nym(text(20, 'n'));

    return out;
}

TEST(StorageIndexValidators, Contacts)
{
    const auto c = [](unsigned int version, auto&& change) {
        return checked(with(contacts(version), change));
    };
    const auto invalid = [](unsigned int version, const char* field) {
        return fails("StorageContacts", version, std::string{"invalid "} + field);
    };
    const auto with_nym = [](auto& r) { *r.add_nym() = nym_index(); };
    auto empty1 = kp::StorageContacts{};
    empty1.set_version(1);
    auto empty2 = empty1;
    empty2.set_version(2);

    run_cases({
        {"version 1", checked(contacts(1)), {}},
        {"version 2 with a nym index", c(2, with_nym), {}},
        {"empty version 1", checked(empty1), {}},
        {"empty version 2", checked(empty2), {}},
        {"version 1 with a nym index",
         c(1, with_nym),
         {fails("StorageContacts", 1, "nym index not allowed for version(1)"), dump}},
        {"nym index of version 2",
         c(2,
           [&](auto& r) {
               with_nym(r);
               r.mutable_nym(0)->set_version(2);
           }),
         {refused("StorageContactNymIndex", 2), dump, invalid(2, "nym"), dump}},
        {"hash entry of version 3",
         c(2, [](auto& r) { r.mutable_contact(0)->set_version(3); }),
         {refused("StorageItemHash", 3), dump, invalid(2, "contact"), dump}},
        {"merge walked first",
         c(1,
           [](auto& r) {
               r.mutable_contact(0)->set_version(3);
               r.mutable_merge(0)->clear_id();
           }),
         {fails("StorageIDList", 1, "missing id"), dump, invalid(1, "merge"), dump}},
        {"address contact absent",
         c(1, [](auto& r) { r.mutable_address(0)->clear_contact(); }),
         {fails("StorageContactAddressIndex", 1, "missing contact"), dump, invalid(1, "address"), dump}},
        {"address contact empty",
         c(1, [](auto& r) { r.mutable_address(0)->set_contact(""); }),
         {fails("StorageContactAddressIndex", 1, "invalid contact()"), dump, invalid(1, "address"), dump}},
        {"address contact 117",
         c(1, [](auto& r) { r.mutable_address(0)->set_contact(text(117, 'c')); }),
         {fails("StorageContactAddressIndex", 1, "invalid contact(" + text(117, 'c') + ")"), dump,
          invalid(1, "address"), dump}},
        {"first bad address reported",
         c(1,
           [](auto& r) {
               r.mutable_address(0)->add_address(text(117, 'x'));
               r.mutable_address(0)->add_address(text(19, 'y'));
           }),
         {fails("StorageContactAddressIndex", 1, "invalid address(" + text(117, 'x') + ")"), dump,
          invalid(1, "address"), dump}},
        {"address 19",
         c(1, [](auto& r) { r.mutable_address(0)->add_address(text(19, 'y')); }),
         {fails("StorageContactAddressIndex", 1, "invalid address(" + text(19, 'y') + ")"), dump,
          invalid(1, "address"), dump}},
        {"nym index contact 19",
         c(2,
           [&](auto& r) {
               with_nym(r);
               r.mutable_nym(0)->set_contact(text(19, 'c'));
           }),
         {fails("StorageContactNymIndex", 1, "invalid contact(" + text(19, 'c') + ")"), dump,
          invalid(2, "nym"), dump}},
        {"nym index without contact",
         c(2,
           [&](auto& r) {
               with_nym(r);
               r.mutable_nym(0)->clear_contact();
           }),
         {fails("StorageContactNymIndex", 1, "missing contact"), dump, invalid(2, "nym"), dump}},
        {"nym 117",
         c(2,
           [&](auto& r) {
               with_nym(r);
               r.mutable_nym(0)->add_nym(text(117, 'n'));
           }),
         {fails("StorageContactNymIndex", 1, "invalid nym(" + text(117, 'n') + ")"), dump, invalid(2, "nym"),
          dump}},
        {"version 3", c(3, [](auto&) {}), {fails("StorageContacts", 3, "undefined version(3)")}},
    });
}
} // namespace protobuf_syntax_storage_index_validators_tests
} // namespace
