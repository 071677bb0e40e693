// checkers of the detail records that peer requests and replies carry: connection details, faucets, outgoing
// and pending bailments, notice answers and claim verifications
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ConnectionInfo.pb.h"
#include "kessal/protobuf/ConnectionInfoReply.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Faucet.pb.h"
#include "kessal/protobuf/FaucetReply.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/NoticeAcknowledgement.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/OutBailmentReply.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationOffer.pb.h"
#include "kessal/protobuf/VerificationReply.pb.h"
#include "kessal/protobuf/VerificationRequest.pb.h"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/kessal/protobuf/syntax/PeerDetails.hpp"

namespace
{
namespace protobuf_syntax_peer_detail_validators_tests
{
namespace kp = kessal::protobuf;
using namespace test::syntax;
using namespace test::syntax::peer;

TEST(PeerDetailValidators, ConnectionInfoTypesAndNymByVersion)
{
    using C = kp::ConnectionInfo;
    const auto info = [](unsigned int version) {
        auto out = C{};
        out.set_version(version);
        out.set_type(kp::CONNECTIONINFO_BITMESSAGERPC);

        return out;
    };
    const auto fail = [](unsigned int version, const std::string& reason) {
        return report("ConnectionInfo", version, reason);
    };

    for (const auto version : {1u, 2u}) {
        SCOPED_TRACE(version);
        run_mutations(
            info(version),
            std::vector<Mutation<C>>{
                {"type 4", [](C&) {}, {}},
                {"no type", [](C& r) { r.clear_type(); }, fail(version, "missing type")},
                {"type 0", [](C& r) { r.set_type(kp::CONNECTIONINFO_ERROR); },
                 fail(version, "invalid type(0)")},
                {"ssh", [](C& r) { r.set_type(kp::CONNECTIONINFO_SSH); }, fail(version, "invalid type(5)")},
                {"a nym", [](C& r) { *r.mutable_nym() = identifier('n'); },
                 fail(version, "unexpected nym present")},
            });
    }

    for (const auto version : {3u, 4u}) {
        SCOPED_TRACE(version);
        run_mutations(
            info(version),
            std::vector<Mutation<C>>{
                {"cjdns with a nym",
                 [](C& r) {
                     r.set_type(kp::CONNECTIONINFO_CJDNS);
                     *r.mutable_nym() = identifier('n');
                 },
                 {}},
                // A type this build does not know is kept aside when the record is read: the record has none.
                {"type 7 on the wire",
                 [](C& r) {
                     r.clear_type();
                     ASSERT_TRUE(r.MergeFromString(std::string{"\x10\x07", 2}));
                 },
                 fail(version, "missing type")},
                {"type 0", [](C& r) { r.set_type(kp::CONNECTIONINFO_ERROR); },
                 fail(version, "invalid type(0)")},
                {"nym of version 2", [](C& r) { *r.mutable_nym() = identifier('n', 2); },
                 chain({gate("Identifier", 2), fail(version, "invalid nym")})},
            });
    }

    expect_undefined(info(1), versions(5, 20), "ConnectionInfo");

    using R = kp::ConnectionInfoReply;
    auto refusal = R{};
    refusal.set_version(2);
    refusal.set_success(false);
    run_mutations(refusal, std::vector<Mutation<R>>{
                               {"a refusal alone", [](R&) {}, {}},
                               {"details without the answer",
                                [](R& r) {
                                    r.clear_success();
                                    r.set_url("tcp://example");
                                    r.set_login("me");
                                    r.set_password("secret");
                                    r.set_key("key");
                                },
                                report("ConnectionInfoReply", 2, "missing success")},
                           });
    expect_undefined(refusal, versions(5, 20), "ConnectionInfoReply");
}

TEST(PeerDetailValidators, FaucetChainAddressAndPayment)
{
    using F = kp::Faucet;
    auto faucet = F{};
    faucet.set_version(4);
    faucet.set_type(kp::CITEMTYPE_BTC);
    const auto fail = [](const std::string& reason) { return report("Faucet", 4, reason); };

    run_mutations(
        faucet,
        std::vector<Mutation<F>>{
            {"no address", [](F&) {}, {}},
            {"empty address", [](F& r) { r.set_address(""); }, {}},
            {"ethereum, address of 116",
             [](F& r) {
                 r.set_type(kp::CITEMTYPE_ETHEREUM);
                 r.set_address(std::string(116, 'a'));
             },
             {}},
            {"address of 117", [](F& r) { r.set_address(std::string(117, 'a')); }, fail("invalid address")},
            {"no chain", [](F& r) { r.clear_type(); }, fail("invalid chain")},
            {"email", [](F& r) { r.set_type(kp::CITEMTYPE_EMAIL); }, fail("invalid chain")},
            {"contact", [](F& r) { r.set_type(kp::CITEMTYPE_CONTACT); }, fail("invalid chain")},
            {"custom", [](F& r) { r.set_type(kp::CITEMTYPE_CUSTOM); }, fail("invalid chain")},
            {"the chain is judged first",
             [](F& r) {
                 r.set_type(kp::CITEMTYPE_EMAIL);
                 r.set_address(std::string(117, 'a'));
             },
             fail("invalid chain")},
        });
    expect_undefined(faucet, versions(1, 3), "Faucet");
    expect_undefined(faucet, versions(5, 20), "Faucet");

    using R = kp::FaucetReply;
    const auto reply = [](unsigned int version) {
        auto out = R{};
        out.set_version(version);

        return out;
    };

    // Versions 2 to 4 run the rules of version 1 under their own number.
    for (const auto version : versions(1, 4)) {
        SCOPED_TRACE(version);
        run_mutations(reply(version),
                      std::vector<Mutation<R>>{
                          {"nothing", [](R&) {}, {}},
                          {"empty txid", [](R& r) { r.set_txid(""); }, {}},
                          {"txid of 20", [](R& r) { r.set_txid(std::string(20, 't')); }, {}},
                          {"txid of 116", [](R& r) { r.set_txid(std::string(116, 't')); }, {}},
                          {"txid of 19", [](R& r) { r.set_txid(std::string(19, 't')); },
                           report("FaucetReply", version, "invalid txid size(19)")},
                          {"txid of 117", [](R& r) { r.set_txid(std::string(117, 't')); },
                           report("FaucetReply", version, "invalid txid size(117)")},
                          {"transaction", [](R& r) { r.mutable_transaction()->set_version(1); }, {}},
                          {"transaction of version 2", [](R& r) { r.mutable_transaction()->set_version(2); },
                           chain({gate("BlockchainTransaction", 2),
                                  report("FaucetReply", version, "invalid transaction")})},
                      });
    }

    expect_undefined(reply(1), versions(5, 20), "FaucetReply");
}

TEST(PeerDetailValidators, OutBailmentRequestAndReply)
{
    using O = kp::OutBailment;

    for (const auto version : versions(1, 5)) {
        SCOPED_TRACE(version);
        const auto fail = [&](const std::string& reason) { return report("OutBailment", version, reason); };
        run_mutations(
            out_bailment(version),
            std::vector<Mutation<O>>{
                {"empty amount and instructions",
                 [](O& r) {
                     r.set_amount("");
                     r.set_instructions("");
                 },
                 {}},
                {"a payment entry", [](O& r) { r.add_payment("anything"); },
                 (5u == version) ? Lines{} : fail("unexpected payment present")},
                {"no unit and no notary",
                 [](O& r) {
                     r.clear_unitid();
                     r.clear_serverid();
                 },
                 fail("missing unitid")},
                {"unit of version 2", [](O& r) { *r.mutable_unitid() = identifier('u', 2); },
                 chain({gate("Identifier", 2), fail("invalid unitid")})},
                {"no notary", [](O& r) { r.clear_serverid(); }, fail("missing serverid")},
                {"notary of version 2", [](O& r) { *r.mutable_serverid() = identifier('n', 2); },
                 chain({gate("Identifier", 2), fail("invalid serverid")})},
                {"no amount and no instructions",
                 [](O& r) {
                     r.clear_amount();
                     r.clear_instructions();
                 },
                 fail("missing amount")},
                {"no instructions", [](O& r) { r.clear_instructions(); }, fail("missing instructions")},
            });
    }

    expect_undefined(out_bailment(1), versions(6, 20), "OutBailment");

    using R = kp::OutBailmentReply;
    auto reply = R{};
    reply.set_version(3);
    reply.set_instructions("");
    run_mutations(reply, std::vector<Mutation<R>>{
                             {"empty instructions", [](R&) {}, {}},
                             {"no instructions", [](R& r) { r.clear_instructions(); },
                              report("OutBailmentReply", 3, "missing instructions")},
                         });
    expect_undefined(reply, versions(5, 20), "OutBailmentReply");
}

TEST(PeerDetailValidators, NoticeAnswerMustBeGiven)
{
    using N = kp::NoticeAcknowledgement;
    auto notice = N{};
    notice.set_version(4);
    notice.set_ack(false);

    run_mutations(notice, std::vector<Mutation<N>>{
                              {"refused", [](N&) {}, {}},
                              {"acknowledged", [](N& r) { r.set_ack(true); }, {}},
                              {"no answer", [](N& r) { r.clear_ack(); },
                               report("NoticeAcknowledgement", 4, "missing ack/nack")},
                          });
    expect_undefined(notice, versions(5, 20), "NoticeAcknowledgement");
}

TEST(PeerDetailValidators, PendingBailmentFieldsByVersion)
{
    using P = kp::PendingBailment;

    for (const auto version : versions(1, 6)) {
        SCOPED_TRACE(version);
        const auto fail = [&](const std::string& reason) {
            return report("PendingBailment", version, reason);
        };
        const auto later = (5u <= version);
        run_mutations(
            pending_bailment(version),
            std::vector<Mutation<P>>{
                {"txid of 20", [](P& r) { r.set_txid(std::string(20, 't')); }, {}},
                {"txid of 116", [](P& r) { r.set_txid(std::string(116, 't')); }, {}},
                {"txid of 19", [](P& r) { r.set_txid(std::string(19, 't')); }, fail("invalid txid size(19)")},
                {"txid of 117", [](P& r) { r.set_txid(std::string(117, 't')); },
                 fail("invalid txid size(117)")},
                {"empty txid", [](P& r) { r.set_txid(""); }, fail("missing txid")},
                {"no unit and no txid",
                 [](P& r) {
                     r.clear_unitid();
                     r.clear_txid();
                 },
                 fail("missing unitid")},
                {"unit of version 2", [](P& r) { *r.mutable_unitid() = identifier('u', 2); },
                 chain({gate("Identifier", 2), fail("invalid unitid")})},
                {"no notary", [](P& r) { r.clear_serverid(); }, fail("missing serverid")},
                {"notary of version 2", [](P& r) { *r.mutable_serverid() = identifier('n', 2); },
                 chain({gate("Identifier", 2), fail("invalid serverid")})},
                {"a request", [](P& r) { *r.mutable_requestid() = identifier('r'); },
                 later ? Lines{} : fail("unexpected requestid present")},
                {"a request of version 2", [](P& r) { *r.mutable_requestid() = identifier('r', 2); },
                 later ? chain({gate("Identifier", 2), fail("invalid requestid")})
                       : fail("unexpected requestid present")},
                {"an amount", [](P& r) { r.set_amount("5"); },
                 (6u == version) ? Lines{} : fail("unexpected amount present")},
            });
    }

    expect_undefined(pending_bailment(1), versions(7, 20), "PendingBailment");
}

TEST(PeerDetailValidators, VerificationOfferRequestAndReply)
{
    using O = kp::VerificationOffer;

    for (const auto version : {3u, 4u}) {
        SCOPED_TRACE(version);
        const auto fail = [&](const std::string& reason) {
            return report("VerificationOffer", version, reason);
        };
        run_mutations(
            offer(version),
            std::vector<Mutation<O>>{
                {"offered by the recipient", [](O& r) { *r.mutable_offeringnym() = identifier('r'); }, {}},
                {"recipient with other fields", [](O& r) { r.mutable_recipientnym()->set_algorithm(1); }, {}},
                {"nothing but the version",
                 [](O& r) {
                     const auto v = r.version();
                     r.Clear();
                     r.set_version(v);
                 },
                 fail("missing offeringnym")},
                {"offering nym of version 2", [](O& r) { *r.mutable_offeringnym() = identifier('o', 2); },
                 chain({gate("Identifier", 2), fail("invalid offeringnym")})},
                {"no recipient", [](O& r) { r.clear_recipientnym(); }, fail("missing recipientnym")},
                {"recipient of version 2", [](O& r) { *r.mutable_recipientnym() = identifier('r', 2); },
                 chain({gate("Identifier", 2), fail("invalid recipientnym")})},
                {"no claim", [](O& r) { r.clear_claim(); }, fail("missing claim")},
                {"empty claim", [](O& r) { r.mutable_claim()->Clear(); },
                 chain({{"missing version for kessal.protobuf.Claim", dump}, fail("invalid claim")})},
                {"claim of version 7", [](O& r) { r.mutable_claim()->set_version(7); },
                 chain({gate("Claim", 7), fail("invalid claim")})},
                {"no verification", [](O& r) { r.clear_verification(); }, fail("missing verification")},
                {"an item that names itself",
                 [](O& r) { *r.mutable_verification()->mutable_id() = identifier('i'); },
                 chain(
                     {report("VerificationItem", 1, "unexpected id present"), fail("invalid verification")})},
                {"a claim about another nym", [](O& r) { *r.mutable_claim() = claim('x'); },
                 fail("claim nym does not match recipient nym")},
                {"a recipient hash one byte longer",
                 [](O& r) { r.mutable_recipientnym()->mutable_hash()->push_back('r'); },
                 fail("claim nym does not match recipient nym")},
            });
    }

    expect_undefined(offer(3), versions(1, 2), "VerificationOffer");
    expect_undefined(offer(3), versions(5, 20), "VerificationOffer");

    using Q = kp::VerificationRequest;
    auto request = Q{};
    request.set_version(4);
    *request.mutable_claim() = claim('r');
    run_mutations(
        request,
        std::vector<Mutation<Q>>{
            {"a claim", [](Q&) {}, {}},
            {"no claim", [](Q& r) { r.clear_claim(); }, report("VerificationRequest", 4, "missing claim")},
            {"claim without nym", [](Q& r) { r.mutable_claim()->clear_nym(); },
             chain({report("Claim", 1, "missing nym"), report("VerificationRequest", 4, "invalid claim")})},
        });
    expect_undefined(request, versions(1, 3), "VerificationRequest");
    expect_undefined(request, versions(5, 20), "VerificationRequest");

    using R = kp::VerificationReply;
    auto reply = R{};
    reply.set_version(4);
    run_mutations(reply,
                  std::vector<Mutation<R>>{
                      {"no verification", [](R&) {}, {}},
                      {"a verification",
                       [](R& r) {
                           auto& response = *r.mutable_response();
                           response.set_version(1);
                           *response.mutable_verifier() = identifier('v');
                           *response.mutable_item() = verification_item();
                           *response.mutable_item()->mutable_id() = identifier('i');
                       },
                       {}},
                      {"a verification without verifier", [](R& r) { r.mutable_response()->set_version(1); },
                       chain({report("Verification", 1, "missing verifier"),
                              report("VerificationReply", 4, "invalid response")})},
                      {"a verification of version 2", [](R& r) { r.mutable_response()->set_version(2); },
                       chain({gate("Verification", 2), report("VerificationReply", 4, "invalid response")})},
                  });
    expect_undefined(reply, versions(1, 3), "VerificationReply");
    expect_undefined(reply, versions(5, 20), "VerificationReply");
}
} // namespace protobuf_syntax_peer_detail_validators_tests
} // namespace
