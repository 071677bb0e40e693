// checkers of HD records: derivation paths and HD subaccounts
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/BlockchainRecords.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_hdvalidators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

auto seed(unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(32, 's'));

    return out;
}

auto path(std::size_t children) -> kp::HDPath
{
    auto out = kp::HDPath{};
    out.set_version(1);
    *out.mutable_seed() = seed();

    for (auto i = std::size_t{}; i < children; ++i) {
        out.add_child(0x80000000u | static_cast<std::uint32_t>(i));
    }

    return out;
}

// An account with every optional part; the nested records are valid for their versions.
auto account() -> kp::HDAccount
{
    auto out = kp::HDAccount{};
    out.set_version(1);
    *out.mutable_deterministic() = deterministic_account();

    for (auto i = 0u; i < 3u; ++i) {
        *out.add_internaladdress() = blockchain_address(i);
        *out.add_externaladdress() = blockchain_address(i);
    }

    out.mutable_hd()->set_version(1);

    return out;
}

TEST(HDValidatorsPath, SeedThenDepth)
{
    auto mixed = path(0);
    mixed.add_child(0u);
    mixed.add_child(0xFFFFFFFFu);
    mixed.add_child(0u);

    run_cases({
        {"root", checked(path(0)), {}},
        {"255 children", checked(path(255)), {}},
        {"any indices, repeated, in any order", checked(mixed), {}},
        {"256 children", checked(path(256)), {fails("HDPath", 1, "path too long"), dump}},
        {"no seed, 300 children",
         checked(with(path(300), [](auto& r) { r.clear_seed(); })),
         {fails("HDPath", 1, "missing seed"), dump}},
        {"seed of version 2",
         checked(with(path(1), [](auto& r) { *r.mutable_seed() = seed(2); })),
         {refused("Identifier", 2), dump, fails("HDPath", 1, "invalid seed"), dump}},
        {"seed hash too long",
         checked(with(path(1), [](auto& r) { r.mutable_seed()->set_hash(std::string(65, 'h')); })),
         {fails("Identifier", 1, "hash too long"), dump, fails("HDPath", 1, "invalid seed"), dump}},
        {"version 2",
         checked(with(path(1), [](auto& r) { r.set_version(2); })),
         {fails("HDPath", 2, "undefined version(2)")}},
        {"version 20",
         checked(with(path(1), [](auto& r) { r.set_version(20); })),
         {fails("HDPath", 20, "undefined version(20)")}},
        // The version 1 rules applied to another version find no row for the seed.
        {"version_1 on a record of version 2",
         [] { return ks::version_1(with(path(1), [](auto& r) { r.set_version(2); }), LogError()); },
         {fails("HDPath", 2, "allowed seed version not defined for version(2)"), dump}},
    });
}

TEST(HDValidatorsAccount, NestedRecordsInOrder)
{
    auto bare = kp::HDAccount{};
    bare.set_version(1);

    run_cases({
        {"full account", checked(account()), {}},
        {"version only", checked(bare), {}},
        {"deterministic of version 2",
         checked(with(account(), [](auto& r) { r.mutable_deterministic()->set_version(2); })),
         {refused("BlockchainDeterministicAccountData", 2), dump,
          fails("HDAccount", 1, "invalid deterministic"), dump}},
        // The first failing address ends the check: nothing after it is looked at.
        {"third internal address bad, hd bad too",
         checked(with(account(),
                      [](auto& r) {
                          r.mutable_internaladdress(2)->set_version(2);
                          r.mutable_externaladdress(0)->set_version(2);
                          r.mutable_hd()->set_version(2);
                      })),
         {refused("BlockchainAddress", 2), dump, fails("HDAccount", 1, "invalid internaladdress"), dump}},
        {"external address bad, hd bad too",
         checked(with(account(),
                      [](auto& r) {
                          r.mutable_externaladdress(1)->clear_version();
                          r.mutable_hd()->set_version(2);
                      })),
         {"missing version for kessal.protobuf.BlockchainAddress", dump,
          fails("HDAccount", 1, "invalid externaladdress"), dump}},
        {"hd of version 2",
         checked(with(account(), [](auto& r) { r.mutable_hd()->set_version(2); })),
         {refused("BlockchainHDAccountData", 2), dump, fails("HDAccount", 1, "invalid hd"), dump}},
        {"version 2",
         checked(with(bare, [](auto& r) { r.set_version(2); })),
         {fails("HDAccount", 2, "undefined version(2)")}},
        // Tables are consulted only for what is there.
        {"version_1 on an empty record of version 2",
         [=] { return ks::version_1(with(bare, [](auto& r) { r.set_version(2); }), LogError()); },
         {}},
        {"version_1 on a record of version 2 with hd only",
         [=] {
             return ks::version_1(with(bare,
                                       [](auto& r) {
                                           r.set_version(2);
                                           r.mutable_hd()->set_version(1);
                                       }),
                                  LogError());
         },
         {fails("HDAccount", 2, "allowed hd version not defined for version(2)"), dump}},
    });
}
} // namespace protobuf_syntax_hdvalidators_tests
} // namespace
