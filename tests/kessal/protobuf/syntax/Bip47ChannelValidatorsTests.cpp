// checkers of payment-code channels and their directions
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/Bip47Direction.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "tests/kessal/protobuf/syntax/Cases.hpp"

namespace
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
    out.mutable_deterministic()->set_version(1);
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
            {"address of version 2", [](C& r) { r.mutable_incoming()->add_address()->set_version(2); },
             chain({gate("BlockchainAddress", 2), direction_fail("invalid address"),
                    fail("invalid incoming")})},
        });
    expect_undefined(channel(), versions(2, 20), "Bip47Channel");
}
} // namespace
