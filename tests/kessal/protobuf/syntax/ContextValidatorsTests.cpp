// checkers of consensus contexts: the context record, a client's server context and its pending command
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/protobuf/ClientContext.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/PendingCommand.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "tests/kessal/protobuf/syntax/Cases.hpp"

namespace
{
namespace protobuf_syntax_context_validators_tests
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

auto signature(kp::SignatureRole role = kp::SIGROLE_CONTEXT) -> kp::Signature
{
    auto out = kp::Signature{};
    out.set_version(2);
    *out.mutable_credentialid() = identifier('c');
    out.set_role(role);
    out.set_hashtype(kp::HASHTYPE_SHA256);
    out.set_signature(std::string(64, 's'));

    return out;
}

auto server_context(unsigned int version) -> kp::ServerContext
{
    auto out = kp::ServerContext{};
    out.set_version(version);
    *out.mutable_serverid() = identifier('n');
    out.set_highesttransactionnumber(7);
    out.add_tentativerequestnumber(3);
    out.add_tentativerequestnumber(4);

    if (3u == version) {
        out.set_state(kp::DELIVERTYSTATE_IDLE);
        out.set_laststatus(kp::LASTREPLYSTATUS_MESSAGESUCCESS);
    }

    return out;
}

auto context(unsigned int version = 2) -> kp::Context
{
    auto out = kp::Context{};
    out.set_version(version);
    out.set_type(kp::CONSENSUSTYPE_SERVER);
    *out.mutable_localnym() = identifier('l');
    *out.mutable_remotenym() = identifier('r');
    out.set_requestnumber(12);
    out.add_acknowledgedrequestnumber(11);
    *out.mutable_servercontext() = server_context(version);
    *out.mutable_signature() = signature();

    return out;
}

auto client(unsigned int version) -> kp::Context
{
    auto out = context(version);
    out.set_type(kp::CONSENSUSTYPE_CLIENT);
    out.mutable_clientcontext()->set_version(version);
    out.mutable_clientcontext()->add_opencronitems(5);

    return out;
}

auto fail(const std::string& reason) -> Lines
{
    return report("Context", 2, reason);
}

TEST(ContextValidators, FieldsTypedPartAndSignature)
{
    using C = kp::Context;
    const auto cases = std::vector<Mutation<C>>{
        {"nymbox hashes",
         [](C& r) {
             *r.mutable_localnymboxhash() = identifier('x');
             *r.mutable_remotenymboxhash() = identifier('y');
         },
         {}},
        {"no localnym", [](C& r) { r.clear_localnym(); }, fail("missing localnym")},
        {"no remotenym", [](C& r) { r.clear_remotenym(); }, fail("missing remotenym")},
        {"remotenym of version 2", [](C& r) { r.mutable_remotenym()->set_version(2); },
         chain({gate("Identifier", 2), fail("invalid remotenym")})},
        {"a faulty nymbox hash comes before a missing type",
         [](C& r) {
             *r.mutable_localnymboxhash() = identifier('x', 2);
             r.clear_type();
         },
         chain({gate("Identifier", 2), fail("invalid localnymboxhash")})},
        {"no type", [](C& r) { r.clear_type(); }, fail("missing type")},
        {"peer type", [](C& r) { r.set_type(kp::CONSENSUSTYPE_PEER); }, fail("invalid type")},
        {"error type", [](C& r) { r.set_type(kp::CONSENSUSTYPE_ERROR); }, fail("invalid type")},
        {"server type without typed part", [](C& r) { r.clear_servercontext(); },
         fail("missing servercontext")},
        {"server type with a client part", [](C& r) { r.mutable_clientcontext()->set_version(2); },
         fail("unexpected clientcontext present")},
        {"client type with a server part", [](C& r) { r.set_type(kp::CONSENSUSTYPE_CLIENT); },
         fail("unexpected servercontext present")},
        {"server part one version behind", [](C& r) { *r.mutable_servercontext() = server_context(1); },
         chain({gate("ServerContext", 1), fail("invalid servercontext")})},
        {"no signature", [](C& r) { r.clear_signature(); }, fail("missing signature")},
        {"signature of version 1", [](C& r) { r.mutable_signature()->set_version(1); },
         chain({gate("Signature", 1), fail("invalid signature")})},
        {"signature of another role",
         [](C& r) { *r.mutable_signature() = signature(kp::SIGROLE_PEERREQUEST); },
         chain(
             {report_inline("Signature", 2, "incorrect role(7) specified (9)"), fail("invalid signature")})},
    };

    run_mutations(context(), cases);
}

TEST(ContextValidators, VersionsPairWithTheirTypedPart)
{
    run_records<kp::Context>({
        {"server context of version 1", context(1), {}},
        {"server context of version 3", context(3), {}},
        {"client context of version 1", client(1), {}},
        // The client part defines version 1 only, so later client contexts never pass.
        {"client context of version 2", client(2),
         chain({undefined("ClientContext", 2), report("Context", 2, "invalid clientcontext")})},
    });
    expect_undefined(context(), versions(4, 20), "Context");
}

auto server_fail(unsigned int version, const std::string& reason) -> Lines
{
    return report("ServerContext", version, reason);
}

TEST(ContextValidators, ServerContextAdmitsMoreFieldsByVersion)
{
    using S = kp::ServerContext;
    const auto admin = [](S& r) {
        r.set_revision(2);
        r.set_adminpassword("opensesame");
        r.set_adminattempted(true);
        r.set_adminsuccess(false);
    };
    const auto pending = [](S& r, unsigned int version, std::size_t label) {
        r.mutable_pending()->set_version(version);
        r.mutable_pending()->set_serialized("command");
        r.mutable_pending()->set_accountlabel(std::string(label, 'l'));
    };

    run_mutations(
        server_context(1),
        std::vector<Mutation<S>>{
            {"no serverid", [](S& r) { r.clear_serverid(); }, server_fail(1, "missing serverid")},
            {"serverid of version 2", [](S& r) { r.mutable_serverid()->set_version(2); },
             chain({gate("Identifier", 2), server_fail(1, "invalid serverid")})},
            {"revision 0", [](S& r) { r.set_revision(0); }, server_fail(1, "unexpected revision present")},
            {"adminattempted false", [](S& r) { r.set_adminattempted(false); },
             server_fail(1, "unexpected adminattempted present")},
            {"state", [](S& r) { r.set_state(kp::DELIVERTYSTATE_IDLE); },
             server_fail(1, "unexpected state present")},
        });
    run_mutations(server_context(2), std::vector<Mutation<S>>{
                                         {"administrator fields", admin, {}},
                                         {"state", [](S& r) { r.set_state(kp::DELIVERTYSTATE_IDLE); },
                                          server_fail(2, "unexpected state present")},
                                         {"pending alone", [&](S& r) { pending(r, 1, 4); },
                                          server_fail(2, "unexpected pending present")},
                                     });
    run_mutations(
        server_context(3),
        std::vector<Mutation<S>>{
            {"administrator fields", admin, {}},
            {"no state", [](S& r) { r.clear_state(); }, server_fail(3, "invalid state(0)")},
            {"pending send without command", [](S& r) { r.set_state(kp::DELIVERTYSTATE_PENDINGSEND); },
             server_fail(3, "missing pending")},
            {"pending send with a label of 512",
             [&](S& r) {
                 r.set_state(kp::DELIVERTYSTATE_PENDINGSEND);
                 pending(r, 1, 512);
             },
             {}},
            {"pending send with a label of 513",
             [&](S& r) {
                 r.set_state(kp::DELIVERTYSTATE_PENDINGSEND);
                 pending(r, 1, 513);
             },
             chain({report("PendingCommand", 1, "invalid accountlabel size(513)"),
                    server_fail(3, "invalid pending")})},
            {"pending command of version 2",
             [&](S& r) {
                 r.set_state(kp::DELIVERTYSTATE_PENDINGSEND);
                 pending(r, 2, 4);
             },
             chain({gate("PendingCommand", 2), server_fail(3, "invalid pending")})},
            {"waiting for the nymbox without command",
             [](S& r) { r.set_state(kp::DELIVERTYSTATE_NEEDNYMBOX); },
             {}},
            {"waiting for box items with a bad command",
             [&](S& r) {
                 r.set_state(kp::DELIVERTYSTATE_NEEDBOXITEMS);
                 pending(r, 1, 513);
             },
             chain({report("PendingCommand", 1, "invalid accountlabel size(513)"),
                    server_fail(3, "invalid pending")})},
            {"idle with a command", [&](S& r) { pending(r, 1, 4); },
             server_fail(3, "unexpected pending present")},
            {"no last status", [](S& r) { r.clear_laststatus(); }, server_fail(3, "invalid laststatus(0)")},
            {"last status 5", [](S& r) { r.set_laststatus(kp::LASTREPLYSTATUS_NOTSENT); }, {}},
        });
    expect_undefined(server_context(3), versions(4, 20), "ServerContext");
}

TEST(ContextValidators, TheAdministratorPasswordNeverReachesTheLog)
{
    auto record = server_context(1);
    record.set_adminpassword("correct horse battery");
    const auto out = test::capture(checked(record));

    EXPECT_FALSE(out.result);
    EXPECT_EQ(reported(out), server_fail(1, "unexpected adminpassword present"));
    EXPECT_EQ(std::string::npos, out.all().find("correct horse")) << out.all();
}
} // namespace protobuf_syntax_context_validators_tests
} // namespace
