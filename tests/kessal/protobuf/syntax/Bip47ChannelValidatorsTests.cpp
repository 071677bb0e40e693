// checkers of payment-code channels, their directions, and the subaccount parts they hold: the deterministic
// account data, its common part and the address elements
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/Bip47Direction.pb.h"
#include "kessal/protobuf/BlockchainAccountBirthDate.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainActivity.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "tests/kessal/protobuf/syntax/BlockchainRecords.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"

namespace
{
namespace protobuf_syntax_bip47_channel_validators_tests
{
namespace kp = kessal::protobuf;
using namespace test::syntax;

auto payment_code(unsigned int version) -> kp::PaymentCode
{
    auto out = kp::PaymentCode{};
    out.set_version(version);
    out.set_key(std::string(33, '\x02'));
    out.set_chaincode(std::string(32, 'c'));
    out.set_bitmessageversion(0);
    out.set_bitmessagestream(0);

    return out;
}

auto direction() -> kp::Bip47Direction
{
    auto out = kp::Bip47Direction{};
    out.set_version(1);

    return out;
}

auto channel() -> kp::Bip47Channel
{
    auto out = kp::Bip47Channel{};
    out.set_version(1);
    *out.mutable_deterministic() = deterministic_account();
    *out.mutable_local() = payment_code(1);
    *out.mutable_remote() = payment_code(3);
    *out.mutable_incoming() = direction();
    *out.mutable_outgoing() = direction();

    return out;
}

auto fail(const std::string& reason) -> Lines
{
    return report("Bip47Channel", 1, reason);
}

TEST(Bip47ChannelValidators, ChannelAndDirections)
{
    using C = kp::Bip47Channel;
    const auto direction_fail = [](const std::string& reason) { return report("Bip47Direction", 1, reason); };

    run_mutations(
        channel(),
        std::vector<Mutation<C>>{
            {"empty contact", [](C& r) { r.set_contact(""); }, {}},
            {"contact of 20", [](C& r) { r.set_contact(std::string(20, 'c')); }, {}},
            {"contact of 116", [](C& r) { r.set_contact(std::string(116, 'c')); }, {}},
            {"contact of 19", [](C& r) { r.set_contact(std::string(19, 'c')); },
             fail("invalid contact size(19)")},
            {"contact of 117", [](C& r) { r.set_contact(std::string(117, 'c')); },
             fail("invalid contact size(117)")},
            {"no deterministic part", [](C& r) { r.clear_deterministic(); }, fail("missing deterministic")},
            {"deterministic part of version 2", [](C& r) { r.mutable_deterministic()->set_version(2); },
             chain({gate("BlockchainDeterministicAccountData", 2), fail("invalid deterministic")})},
            {"no remote, incoming or outgoing",
             [](C& r) {
                 r.clear_remote();
                 r.clear_incoming();
                 r.clear_outgoing();
             },
             fail("missing remote")},
            {"remote code of version 4", [](C& r) { *r.mutable_remote() = payment_code(4); },
             chain({gate("PaymentCode", 4), fail("invalid remote")})},
            {"local code without chain code", [](C& r) { r.mutable_local()->clear_chaincode(); },
             chain({report("PaymentCode", 1, "missing chaincode"), fail("invalid local")})},
            {"incoming without version", [](C& r) { r.mutable_incoming()->clear_version(); },
             chain({{"missing version for kessal.protobuf.Bip47Direction", dump}, fail("invalid incoming")})},
            {"outgoing of version 2", [](C& r) { r.mutable_outgoing()->set_version(2); },
             chain({gate("Bip47Direction", 2), fail("invalid outgoing")})},
            {"notification ids of 32 bytes",
             [](C& r) { r.mutable_incoming()->add_notification(std::string(32, 'x')); },
             {}},
            {"empty notification id", [](C& r) { r.mutable_outgoing()->add_notification(""); },
             chain({direction_fail("invalid notification size(0)"), fail("invalid outgoing")})},
            {"a short notification id is reported before a bad address",
             [](C& r) {
                 auto& d = *r.mutable_incoming();
                 d.add_notification(std::string(32, 'x'));
                 d.add_notification(std::string(5, 'x'));
                 d.add_address()->set_version(2);
             },
             chain({direction_fail("invalid notification size(5)"), fail("invalid incoming")})},
            {"addresses", [](C& r) { *r.mutable_incoming()->add_address() = blockchain_address(); }, {}},
            {"an address without key",
             [](C& r) {
                 *r.mutable_outgoing()->add_address() = blockchain_address(0);
                 r.mutable_outgoing()->mutable_address(0)->clear_key();
             },
             chain({report("BlockchainAddress", 1, "missing key"), direction_fail("invalid address"),
                    fail("invalid outgoing")})},
            {"address of version 2", [](C& r) { r.mutable_incoming()->add_address()->set_version(2); },
             chain({gate("BlockchainAddress", 2), direction_fail("invalid address"),
                    fail("invalid incoming")})},
        });
    expect_undefined(channel(), versions(2, 20), "Bip47Channel");
}

TEST(Bip47ChannelValidators, DeterministicAccountData)
{
    using D = kp::BlockchainDeterministicAccountData;
    const auto fail = [](const std::string& reason) {
        return report("BlockchainDeterministicAccountData", 1, reason);
    };

    run_mutations(deterministic_account(),
                  std::vector<Mutation<D>>{
                      {"any key indexes",
                       [](D& r) {
                           r.clear_internalindex();
                           r.set_externalindex(0xffffffffu);
                       },
                       {}},
                      {"no common part and no path",
                       [](D& r) {
                           r.clear_common();
                           r.clear_path();
                       },
                       fail("missing common")},
                      {"empty common part", [](D& r) { r.mutable_common()->Clear(); },
                       chain({{"missing version for kessal.protobuf.BlockchainAccountData", dump},
                              fail("invalid common")})},
                      {"common part of version 2", [](D& r) { r.mutable_common()->set_version(2); },
                       chain({gate("BlockchainAccountData", 2), fail("invalid common")})},
                      {"no path", [](D& r) { r.clear_path(); }, fail("missing path")},
                      {"path without seed", [](D& r) { r.mutable_path()->clear_seed(); },
                       chain({report("HDPath", 1, "missing seed"), fail("invalid path")})},
                      {"path of version 2", [](D& r) { r.mutable_path()->set_version(2); },
                       chain({gate("HDPath", 2), fail("invalid path")})},
                  });
    expect_undefined(deterministic_account(), versions(2, 20), "BlockchainDeterministicAccountData");
}

TEST(Bip47ChannelValidators, AccountCommonPart)
{
    using A = kp::BlockchainAccountData;
    const auto fail = [](const std::string& reason) { return report("BlockchainAccountData", 1, reason); };
    const auto birth = [](std::uint32_t subchain, std::int64_t height) {
        auto out = kp::BlockchainAccountBirthDate{};
        out.set_version(1);
        out.set_subchain(subchain);
        out.set_height(height);

        return out;
    };
    const auto birth_fail = [&](const std::string& reason) {
        return chain({report("BlockchainAccountBirthDate", 1, reason), fail("invalid birth_dates")});
    };

    run_mutations(deterministic_account().common(),
                  std::vector<Mutation<A>>{
                      {"any revision", [](A& r) { r.set_revision(~std::uint64_t{}); }, {}},
                      {"no id", [](A& r) { r.clear_id(); }, fail("missing id")},
                      {"empty id", [](A& r) { r.set_id(""); }, fail("missing id")},
                      {"id of 19", [](A& r) { r.set_id(std::string(19, 'a')); }, fail("invalid id size(19)")},
                      {"id of 117, no chain",
                       [](A& r) {
                           r.set_id(std::string(117, 'a'));
                           r.clear_chain();
                       },
                       fail("invalid id size(117)")},
                      {"no chain", [](A& r) { r.clear_chain(); }, fail("invalid type")},
                      {"a chain outside the contract section", [](A& r) { r.set_chain(kp::CITEMTYPE_PHONE); },
                       fail("invalid type")},
                      {"regtest", [](A& r) { r.set_chain(kp::CITEMTYPE_REGTEST); }, {}},
                      {"legacy activity of version 1",
                       [](A& r) {
                           r.add_unspent()->set_version(1);
                           r.add_spent()->set_version(1);
                       },
                       {}},
                      {"spent activity of version 2, then a bad birth date",
                       [&](A& r) {
                           r.add_spent()->set_version(2);
                           *r.add_birth_dates() = birth(0, 1);
                       },
                       chain({gate("BlockchainActivity", 2), fail("invalid spent")})},
                      {"birth dates of every subchain",
                       [&](A& r) {
                           for (const auto subchain : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 255u}) {
                               *r.add_birth_dates() = birth(subchain, 0);
                           }
                       },
                       {}},
                      // The first failing entry ends the check.
                      {"birth date of subchain 0 before a negative height",
                       [&](A& r) {
                           *r.add_birth_dates() = birth(2, 700000);
                           *r.add_birth_dates() = birth(0, 1);
                           *r.add_birth_dates() = birth(2, -1);
                       },
                       birth_fail("invalid subchain")},
                      {"birth date of subchain 9", [&](A& r) { *r.add_birth_dates() = birth(9, 1); },
                       birth_fail("invalid subchain")},
                      {"birth date with a negative height",
                       [&](A& r) { *r.add_birth_dates() = birth(1, -1); }, birth_fail("invalid height")},
                      {"birth date of version 2",
                       [&](A& r) {
                           *r.add_birth_dates() = birth(1, 1);
                           r.mutable_birth_dates(0)->set_version(2);
                       },
                       chain({gate("BlockchainAccountBirthDate", 2), fail("invalid birth_dates")})},
                  });
    expect_undefined(deterministic_account().common(), versions(2, 20), "BlockchainAccountData");
    expect_undefined(kp::BlockchainAccountBirthDate{}, versions(2, 20), "BlockchainAccountBirthDate");
}

TEST(Bip47ChannelValidators, AddressElements)
{
    using A = kp::BlockchainAddress;
    const auto fail = [](const std::string& reason) { return report("BlockchainAddress", 1, reason); };
    const auto key_fail = [](const std::string& reason) { return report_inline("AsymmetricKey", 2, reason); };

    run_mutations(
        blockchain_address(),
        std::vector<Mutation<A>>{
            {"bare but for the key",
             [](A& r) {
                 const auto key = r.key();
                 r.Clear();
                 r.set_version(1);
                 *r.mutable_key() = key;
             },
             {}},
            {"label of 512", [](A& r) { r.set_label(std::string(512, 'l')); }, {}},
            {"label of 513", [](A& r) { r.set_label(std::string(513, 'l')); }, fail("invalid label")},
            {"contact of 20", [](A& r) { r.set_contact(std::string(20, 'c')); }, {}},
            {"contact of 116", [](A& r) { r.set_contact(std::string(116, 'c')); }, {}},
            {"contact of 19", [](A& r) { r.set_contact(std::string(19, 'c')); },
             fail("invalid contact size(19)")},
            {"contact of 117", [](A& r) { r.set_contact(std::string(117, 'c')); },
             fail("invalid contact size(117)")},
            {"the label is judged before the key",
             [](A& r) {
                 r.set_label(std::string(513, 'l'));
                 r.clear_key();
             },
             fail("invalid label")},
            {"no key", [](A& r) { r.clear_key(); }, fail("missing key")},
            {"key of version 1", [](A& r) { *r.mutable_key() = element_key(1); },
             chain({gate("AsymmetricKey", 1), fail("invalid key")})},
            {"private key", [](A& r) { r.mutable_key()->set_mode(kp::KEYMODE_PRIVATE); },
             chain({key_fail("invalid mode(3) expected (2)"), fail("invalid key")})},
            {"encryption key", [](A& r) { r.mutable_key()->set_role(kp::KEYROLE_ENCRYPT); },
             chain({key_fail("invalid role(2) expected (3)"), fail("invalid key")})},
            {"key with a derivation path", [](A& r) { r.mutable_key()->mutable_path()->set_version(1); },
             chain({report("AsymmetricKey", 2, "unexpected path present"), fail("invalid key")})},
        });
    expect_undefined(blockchain_address(), versions(2, 20), "BlockchainAddress");

    // The flagged form, as imported subaccounts use it: (false, true) asks for the private key of an HD
    // credential, which carries its private half and chain code encrypted, and its path.
    const auto sealed = [] {
        auto out = kp::Ciphertext{};
        out.set_version(1);
        out.set_mode(kp::SMODE_CHACHA20POLY1305);
        out.set_iv(std::string(12, 'i'));
        out.set_tag(std::string(16, 't'));
        out.set_data("sealed");

        return out;
    };
    auto imported = blockchain_address();
    auto& key = *imported.mutable_key();
    key.set_mode(kp::KEYMODE_PRIVATE);
    *key.mutable_encryptedkey() = sealed();
    *key.mutable_chaincode() = sealed();
    *key.mutable_path() = deterministic_account().path();
    run_records<A>({{"a private key of an HD credential", imported, {}},
                    {"a public key", blockchain_address(),
                     chain({key_fail("invalid mode(2) expected (3)"), fail("invalid key")})},
                    {"a private key without chain code",
                     with(imported, [](A& r) { r.mutable_key()->clear_chaincode(); }),
                     chain({report("AsymmetricKey", 2, "missing chaincode"), fail("invalid key")})}},
                   false, true);
    expect_undefined(blockchain_address(), versions(2, 20), "BlockchainAddress", false, true);
}
} // namespace protobuf_syntax_bip47_channel_validators_tests
} // namespace
