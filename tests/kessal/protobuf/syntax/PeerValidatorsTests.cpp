// checkers of peer requests and replies: kinds, the detail record each kind carries, and the notary field
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Faucet.pb.h"
#include "kessal/protobuf/FaucetReply.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/NoticeAcknowledgement.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/VerificationOffer.pb.h"
#include "kessal/protobuf/VerificationReply.pb.h"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/kessal/protobuf/syntax/PeerDetails.hpp"

namespace
{
namespace protobuf_syntax_peer_validators_tests
{
namespace kp = kessal::protobuf;
using namespace test::syntax;

auto identifier(char fill, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(32, fill));

    return out;
}

auto signature(kp::SignatureRole role) -> kp::Signature
{
    auto out = kp::Signature{};
    out.set_version(1);
    *out.mutable_credentialid() = identifier('c');
    out.set_role(role);
    out.set_hashtype(kp::HASHTYPE_SHA256);
    out.set_signature(std::string(64, 's'));

    return out;
}

auto bailment(unsigned int version) -> kp::Bailment
{
    auto out = kp::Bailment{};
    out.set_version(version);
    *out.mutable_unitid() = identifier('u');
    *out.mutable_serverid() = identifier('n');

    return out;
}

// A bailment request of `version`, with a notary where the version asks for one.
auto request(unsigned int version = 1) -> kp::PeerRequest
{
    auto out = kp::PeerRequest{};
    out.set_version(version);
    *out.mutable_id() = identifier('i');
    *out.mutable_initiator() = identifier('a');
    *out.mutable_recipient() = identifier('b');
    out.set_type(kp::PEERREQUEST_BAILMENT);
    *out.mutable_cookie() = identifier('k');
    *out.mutable_signature() = signature(kp::SIGROLE_PEERREQUEST);
    out.set_memo("any memo");

    if ((2u == version) || (3u == version)) { *out.mutable_server() = identifier('n'); }

    *out.mutable_bailment() = bailment(version);

    return out;
}

auto request_fail(unsigned int version, const std::string& reason) -> Lines
{
    return report("PeerRequest", version, reason);
}

TEST(PeerValidators, RequestFieldsInOrder)
{
    using R = kp::PeerRequest;

    run_mutations(
        request(1),
        std::vector<Mutation<R>>{
            {"any server in version 1", [](R& r) { *r.mutable_server() = identifier('n', 7); }, {}},
            {"no id", [](R& r) { r.clear_id(); }, request_fail(1, "missing id")},
            {"id without fields", [](R& r) { r.mutable_id()->Clear(); },
             chain(
                 {{"missing version for kessal.protobuf.Identifier", dump}, request_fail(1, "invalid id")})},
            {"no type and no cookie",
             [](R& r) {
                 r.clear_type();
                 r.clear_cookie();
             },
             request_fail(1, "missing type")},
            {"type 0 and no cookie",
             [](R& r) {
                 r.set_type(kp::PEERREQUEST_ERROR);
                 r.clear_cookie();
             },
             request_fail(1, "missing cookie")},
            {"type 0", [](R& r) { r.set_type(kp::PEERREQUEST_ERROR); }, request_fail(1, "invalid type")},
            {"reply signature", [](R& r) { *r.mutable_signature() = signature(kp::SIGROLE_PEERREPLY); },
             chain({report_inline("Signature", 1, "incorrect role(8) specified (7)"),
                    request_fail(1, "invalid signature")})},
            {"verified claim in version 1", [](R& r) { r.set_type(kp::PEERREQUEST_VERIFIEDCLAIM); },
             request_fail(1, "invalid type")},
            {"bailment kind holding an out-bailment", [](R& r) { r.mutable_outbailment()->set_version(1); },
             request_fail(1, "unexpected outbailment present")},
            {"bailment kind holding a faucet", [](R& r) { r.mutable_faucet()->set_version(1); },
             request_fail(1, "missing bailment")},
            {"bailment kind holding nothing", [](R& r) { r.clear_bailment(); },
             request_fail(1, "missing bailment")},
            {"bailment of version 2", [](R& r) { *r.mutable_bailment() = bailment(2); },
             chain({gate("Bailment", 2), request_fail(1, "invalid bailment")})},
        });
    run_mutations(request(2),
                  std::vector<Mutation<R>>{
                      {"no server", [](R& r) { r.clear_server(); }, request_fail(2, "missing server")},
                  });
    run_mutations(request(3), std::vector<Mutation<R>>{
                                  {"out-bailment kind holding a verification offer",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_OUTBAILMENT);
                                       r.mutable_verificationoffer()->set_version(3);
                                   },
                                   request_fail(3, "unexpected verificationoffer present")},
                                  {"verified claim",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_VERIFIEDCLAIM);
                                       *r.mutable_verificationoffer() = test::syntax::peer::offer(3);
                                   },
                                   {}},
                                  {"verified claim with an offer that fails its checker",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_VERIFIEDCLAIM);
                                       *r.mutable_verificationoffer() = test::syntax::peer::offer(3);
                                       r.mutable_verificationoffer()->clear_claim();
                                   },
                                   chain({report("VerificationOffer", 3, "missing claim"),
                                          request_fail(3, "invalid verificationoffer")})},
                                  {"faucet", [](R& r) { r.set_type(kp::PEERREQUEST_FAUCET); },
                                   request_fail(3, "invalid type")},
                              });
    run_mutations(request(4), std::vector<Mutation<R>>{
                                  {"with a server", [](R& r) { *r.mutable_server() = identifier('n'); }, {}},
                                  {"type 0 with a bad server",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_ERROR);
                                       *r.mutable_server() = identifier('n', 2);
                                   },
                                   request_fail(4, "invalid type")},
                                  {"a bad server comes before a missing detail",
                                   [](R& r) {
                                       *r.mutable_server() = identifier('n', 2);
                                       r.clear_bailment();
                                   },
                                   chain({gate("Identifier", 2), request_fail(4, "invalid server")})},
                                  {"bailment kind holding an out-bailment",
                                   [](R& r) { r.mutable_outbailment()->set_version(4); },
                                   request_fail(4, "missing bailment")},
                                  {"faucet",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_FAUCET);
                                       r.mutable_faucet()->set_version(4);
                                       r.mutable_faucet()->set_type(kp::CITEMTYPE_BTC);
                                   },
                                   {}},
                                  {"faucet of version 3",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_FAUCET);
                                       r.mutable_faucet()->set_version(3);
                                   },
                                   chain({gate("Faucet", 3), request_fail(4, "invalid faucet")})},
                              });
}

TEST(PeerValidators, RequestVersionsFiveAndSixKeepOnlyTheBailmentKinds)
{
    using R = kp::PeerRequest;

    run_mutations(request(5), std::vector<Mutation<R>>{
                                  {"bailment", [](R& r) { *r.mutable_bailment() = bailment(4); },
                                   request_fail(5, "allowed bailment version not defined for version(5)")},
                                  {"out-bailment of version 5",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_OUTBAILMENT);
                                       *r.mutable_outbailment() = test::syntax::peer::out_bailment(5);
                                   },
                                   {}},
                              });
    run_mutations(request(6), std::vector<Mutation<R>>{
                                  {"out-bailment",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_OUTBAILMENT);
                                       r.mutable_outbailment()->set_version(6);
                                   },
                                   request_fail(6, "allowed outbailment version not defined for version(6)")},
                                  {"pending bailment of version 6",
                                   [](R& r) {
                                       r.set_type(kp::PEERREQUEST_PENDINGBAILMENT);
                                       *r.mutable_pendingbailment() = test::syntax::peer::pending_bailment(6);
                                   },
                                   {}},
                              });
    expect_undefined(request(4), versions(7, 20), "PeerRequest");
}

// A reply to a bailment request, with a notary where the version asks for one.
auto reply(unsigned int version = 1) -> kp::PeerReply
{
    auto out = kp::PeerReply{};
    out.set_version(version);
    *out.mutable_id() = identifier('i');
    *out.mutable_initiator() = identifier('a');
    *out.mutable_recipient() = identifier('b');
    out.set_type(kp::PEERREQUEST_BAILMENT);
    // Only the cookie's presence is asked for.
    out.mutable_cookie();
    *out.mutable_signature() = signature(kp::SIGROLE_PEERREPLY);

    if (1u != version) { *out.mutable_server() = identifier('n'); }

    out.mutable_bailment()->set_version(version);
    out.mutable_bailment()->set_instructions("send to");

    return out;
}

auto reply_fail(unsigned int version, const std::string& reason) -> Lines
{
    return report("PeerReply", version, reason);
}

TEST(PeerValidators, ReplyFieldsInOrder)
{
    using R = kp::PeerReply;

    run_mutations(
        reply(1),
        std::vector<Mutation<R>>{
            {"a signature of any role",
             [](R& r) { *r.mutable_signature() = signature(kp::SIGROLE_CLAIM); },
             {}},
            {"no id and no type",
             [](R& r) {
                 r.clear_id();
                 r.clear_type();
             },
             reply_fail(1, "missing id")},
            {"no type and no cookie",
             [](R& r) {
                 r.clear_type();
                 r.clear_cookie();
             },
             reply_fail(1, "missing type")},
            {"no cookie", [](R& r) { r.clear_cookie(); }, reply_fail(1, "missing cookie")},
            {"a server", [](R& r) { *r.mutable_server() = identifier('n'); },
             reply_fail(1, "unexpected server present")},
            {"type 0 with a server",
             [](R& r) {
                 r.set_type(kp::PEERREQUEST_ERROR);
                 *r.mutable_server() = identifier('n');
             },
             reply_fail(1, "unexpected server present")},
            {"verified claim", [](R& r) { r.set_type(kp::PEERREQUEST_VERIFIEDCLAIM); },
             reply_fail(1, "invalid type")},
            {"store-secret kind holding a bailment reply",
             [](R& r) { r.set_type(kp::PEERREQUEST_STORESECRET); }, reply_fail(1, "missing notice")},
            {"pending-bailment kind with a notice",
             [](R& r) {
                 r.set_type(kp::PEERREQUEST_PENDINGBAILMENT);
                 r.mutable_notice()->set_version(1);
                 r.mutable_notice()->set_ack(true);
             },
             {}},
            {"pending-bailment kind with an unanswered notice",
             [](R& r) {
                 r.set_type(kp::PEERREQUEST_PENDINGBAILMENT);
                 r.mutable_notice()->set_version(1);
             },
             chain(
                 {report("NoticeAcknowledgement", 1, "missing ack/nack"), reply_fail(1, "invalid notice")})},
            {"bailment reply without instructions", [](R& r) { r.mutable_bailment()->clear_instructions(); },
             chain({report("BailmentReply", 1, "missing instructions"), reply_fail(1, "invalid bailment")})},
        });
    run_mutations(reply(2),
                  std::vector<Mutation<R>>{
                      {"no server", [](R& r) { r.clear_server(); }, reply_fail(2, "missing server")},
                      {"type 0 without server",
                       [](R& r) {
                           r.set_type(kp::PEERREQUEST_ERROR);
                           r.clear_server();
                       },
                       reply_fail(2, "missing server")},
                  });
    run_mutations(
        reply(3),
        std::vector<Mutation<R>>{
            {"bailment reply of version 2", [](R& r) { r.mutable_bailment()->set_version(2); },
             chain({gate("BailmentReply", 2), reply_fail(3, "invalid bailment")})},
            {"verified claim with a notice",
             [](R& r) {
                 r.set_type(kp::PEERREQUEST_VERIFIEDCLAIM);
                 r.mutable_notice()->set_version(3);
                 r.mutable_notice()->set_ack(false);
             },
             {}},
            {"faucet", [](R& r) { r.set_type(kp::PEERREQUEST_FAUCET); }, reply_fail(3, "invalid type")},
        });
    run_mutations(reply(4),
                  std::vector<Mutation<R>>{
                      {"bailment without server", [](R& r) { r.clear_server(); }, {}},
                      {"bailment with a bad server", [](R& r) { r.mutable_server()->set_version(2); },
                       chain({gate("Identifier", 2), reply_fail(4, "invalid server")})},
                      {"faucet without server",
                       [](R& r) {
                           r.set_type(kp::PEERREQUEST_FAUCET);
                           r.clear_server();
                           r.mutable_faucet()->set_version(4);
                       },
                       {}},
                      {"faucet with a server",
                       [](R& r) {
                           r.set_type(kp::PEERREQUEST_FAUCET);
                           r.mutable_faucet()->set_version(4);
                       },
                       reply_fail(4, "unexpected server present")},
                      {"verification of version 3",
                       [](R& r) {
                           r.set_type(kp::PEERREQUEST_VERIFICATION);
                           r.clear_server();
                           r.mutable_verification()->set_version(3);
                       },
                       chain({gate("VerificationReply", 3), reply_fail(4, "invalid verification")})},
                  });
    expect_undefined(reply(4), versions(5, 20), "PeerReply");
}
} // namespace protobuf_syntax_peer_validators_tests
} // namespace
