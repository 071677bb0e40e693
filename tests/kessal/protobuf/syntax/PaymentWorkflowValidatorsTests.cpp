// checkers of payment workflows, their events and instrument revisions
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/protobuf/ActivityEnums.pb.h"
#include "kessal/protobuf/InstrumentRevision.pb.h"
#include "kessal/protobuf/PaymentEvent.pb.h"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"

namespace
{
namespace protobuf_syntax_payment_workflow_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;

auto event(kp::PaymentEventType type, kp::EventTransportMethod method, unsigned int version = 1)
    -> kp::PaymentEvent
{
    auto out = kp::PaymentEvent{};
    out.set_version(version);
    out.set_type(type);
    out.set_method(method);
    out.set_time(1700000000);

    if (kp::EVENTTRANSPORTMETHOD_VQ == method) { out.set_transport(std::string(20, 't')); }

    return out;
}

// An outgoing cheque not yet sent, of rule `version`.
auto cheque(unsigned int version = 1) -> kp::PaymentWorkflow
{
    auto out = kp::PaymentWorkflow{};
    out.set_version(version);
    out.set_id(std::string(20, 'w'));
    out.set_type(kp::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE);
    out.set_state(kp::PAYMENTWORKFLOWSTATE_UNSENT);
    auto& source = *out.add_source();
    source.set_version(1);
    source.set_id(std::string(20, 's'));
    source.set_revision(0);
    source.set_item("");
    out.set_notary(std::string(20, 'n'));
    out.add_party(std::string(20, 'p'));
    *out.add_event() =
        event(kp::PAYMENTEVENTTYPE_CREATE, kp::EVENTTRANSPORTMETHOD_NONE, (3u == version) ? 3u : 1u);
    out.add_unit(std::string(20, 'u'));
    out.add_account(std::string(20, 'a'));

    return out;
}

// A cheque received and not yet deposited: no account, no notary needed.
auto received(unsigned int version = 1) -> kp::PaymentWorkflow
{
    auto out = cheque(version);
    out.set_type(kp::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE);
    out.set_state(kp::PAYMENTWORKFLOWSTATE_CONVEYED);
    out.clear_notary();
    out.clear_account();
    out.clear_event();
    *out.add_event() = event(kp::PAYMENTEVENTTYPE_CONVEY, kp::EVENTTRANSPORTMETHOD_VQ);

    return out;
}

auto cash(unsigned int event_version = 3) -> kp::PaymentWorkflow
{
    auto out = cheque(3);
    out.set_type(kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH);
    out.clear_party();
    out.clear_unit();
    out.clear_account();
    out.mutable_event(0)->set_version(event_version);

    return out;
}

auto fail(unsigned int version, const std::string& reason) -> Lines
{
    return report("PaymentWorkflow", version, reason);
}

// A count the state does not allow: one entry with the type, the state and the dump.
auto counted(unsigned int version, const std::string& reason) -> Lines
{
    return report_inline("PaymentWorkflow", version, reason);
}

using W = kp::PaymentWorkflow;

auto add(kp::PaymentEventType type, kp::EventTransportMethod method, unsigned int version = 1)
{
    return [=](W& r) { *r.add_event() = event(type, method, version); };
}

TEST(PaymentWorkflowValidators, FieldsInOrder)
{
    run_mutations(
        cheque(),
        std::vector<Mutation<W>>{
            {"id of 116", [](W& r) { r.set_id(std::string(116, 'w')); }, {}},
            {"empty id", [](W& r) { r.set_id(""); }, fail(1, "missing id")},
            {"id of 117", [](W& r) { r.set_id(std::string(117, 'w')); }, fail(1, "invalid id size(117)")},
            {"two sources and no party",
             [](W& r) {
                 *r.add_source() = r.source(0);
                 r.clear_party();
             },
             fail(1, "Incorrect number of source objects(2)")},
            {"no party", [](W& r) { r.clear_party(); }, fail(1, "Incorrect number of parties(0)")},
            {"source without revision", [](W& r) { r.mutable_source(0)->clear_revision(); },
             chain({report("InstrumentRevision", 1, "missing revision"), fail(1, "invalid source")})},
            {"source id of 19", [](W& r) { r.mutable_source(0)->set_id(std::string(19, 's')); },
             chain({report("InstrumentRevision", 1, "invalid id size(19)"), fail(1, "invalid source")})},
            {"short party before a bad event",
             [](W& r) {
                 r.set_party(0, std::string(19, 'p'));
                 r.mutable_event(0)->set_version(2);
             },
             fail(1, "invalid party size(19)")},
            {"event of version 2", [](W& r) { r.mutable_event(0)->set_version(2); },
             chain({gate("PaymentEvent", 2), fail(1, "invalid event")})},
            {"bad unit and bad account",
             [](W& r) {
                 r.set_unit(0, std::string(10, 'u'));
                 r.set_account(0, std::string(10, 'a'));
             },
             fail(1, "invalid unit size(10)")},
            {"no notary and two accounts",
             [](W& r) {
                 r.clear_notary();
                 r.add_account(std::string(20, 'b'));
             },
             fail(1, "missing notary")},
            {"two accounts", [](W& r) { r.add_account(std::string(20, 'b')); },
             fail(1, "Wrong number of accounts(2)")},
            {"two units", [](W& r) { r.add_unit(std::string(20, 'v')); }, fail(1, "Missing unit")},
            {"no unit", [](W& r) { r.clear_unit(); }, fail(1, "Missing unit")},
        });
}

TEST(PaymentWorkflowValidators, EventCountsFollowTheState)
{
    const auto conveyed = [](W& r) { r.set_state(kp::PAYMENTWORKFLOWSTATE_CONVEYED); };

    run_mutations(cheque(1),
                  std::vector<Mutation<W>>{
                      {"a convey event is not examined while unsent",
                       add(kp::PAYMENTEVENTTYPE_CONVEY, kp::EVENTTRANSPORTMETHOD_OOB),
                       {}},
                      {"second create", add(kp::PAYMENTEVENTTYPE_CREATE, kp::EVENTTRANSPORTMETHOD_NONE),
                       counted(1, "Wrong number of create events(2) Type: (1) State: (1)")},
                      {"conveyed without convey", conveyed,
                       counted(1, "Wrong number of convey events(0) Type: (1) State: (2)")},
                  });
    run_mutations(cheque(2), std::vector<Mutation<W>>{
                                 {"conveyed without convey", conveyed,
                                  counted(2, "Wrong number of convey events (0) Type: (1) State: (2)")},
                                 {"two accounts", [](W& r) { r.add_account(std::string(20, 'b')); },
                                  fail(2, "Wrong number of accounts (2)")},
                                 {"event of version 2", [](W& r) { r.mutable_event(0)->set_version(2); }, {}},
                             });
    run_mutations(received(1), std::vector<Mutation<W>>{
                                   {"empty notary", [](W& r) { r.set_notary(""); }, {}},
                                   {"notary of 117", [](W& r) { r.set_notary(std::string(117, 'n')); },
                                    fail(1, "invalid notary size(117)")},
                                   {"one account", [](W& r) { r.add_account(std::string(20, 'a')); },
                                    counted(1, "Wrong number of accounts(1) Type: (2) State: (2)")},
                                   {"expired with one account",
                                    [](W& r) {
                                        r.set_state(kp::PAYMENTWORKFLOWSTATE_EXPIRED);
                                        r.add_account(std::string(20, 'a'));
                                    },
                                    {}},
                                   {"deposited without notary",
                                    [](W& r) {
                                        r.set_state(kp::PAYMENTWORKFLOWSTATE_COMPLETED);
                                        r.add_account(std::string(20, 'a'));
                                        *r.add_event() =
                                            event(kp::PAYMENTEVENTTYPE_ACCEPT, kp::EVENTTRANSPORTMETHOD_VQ);
                                    },
                                    fail(1, "missing notary")},
                               });
}

TEST(PaymentWorkflowValidators, TransfersAndCash)
{
    const auto transfer = [](kp::PaymentWorkflowType type, kp::PaymentWorkflowState state) {
        return [=](W& r) {
            r.set_type(type);
            r.set_state(state);
        };
    };
    const auto internal = [&](W& r) {
        transfer(kp::PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, kp::PAYMENTWORKFLOWSTATE_CONVEYED)(r);
        r.clear_party();
        r.add_account(std::string(20, 'b'));
        *r.add_event() = event(kp::PAYMENTEVENTTYPE_CONVEY, kp::EVENTTRANSPORTMETHOD_VQ);
        *r.add_event() = event(kp::PAYMENTEVENTTYPE_ACKNOWLEDGE, kp::EVENTTRANSPORTMETHOD_VQ, 2);
    };
    const auto completed = [&](W& r) {
        transfer(kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, kp::PAYMENTWORKFLOWSTATE_COMPLETED)(r);
        *r.add_event() = event(kp::PAYMENTEVENTTYPE_ACCEPT, kp::EVENTTRANSPORTMETHOD_VQ);
        *r.add_event() = event(kp::PAYMENTEVENTTYPE_COMPLETE, kp::EVENTTRANSPORTMETHOD_VQ);
    };

    run_mutations(
        cheque(2),
        std::vector<Mutation<W>>{
            {"internal transfer", internal, {}},
            {"internal transfer with a party",
             [&](W& r) {
                 internal(r);
                 r.add_party(std::string(20, 'p'));
             },
             fail(2, "Incorrect number of parties(1)")},
            {"internal transfer with one account",
             [&](W& r) {
                 internal(r);
                 r.mutable_account()->RemoveLast();
             },
             fail(2, "Wrong number of accounts (1)")},
            {"internal transfer acknowledged twice",
             [&](W& r) {
                 internal(r);
                 *r.add_event() = event(kp::PAYMENTEVENTTYPE_ACKNOWLEDGE, kp::EVENTTRANSPORTMETHOD_VQ, 2);
             },
             counted(2, "Wrong number of acknowledge events (2) Type: (7) State: (2)")},
            {"outgoing transfer initiated without party",
             [&](W& r) {
                 transfer(kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, kp::PAYMENTWORKFLOWSTATE_INITIATED)(r);
                 r.clear_party();
             },
             {}},
            {"outgoing transfer accepted without party",
             [&](W& r) {
                 transfer(kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, kp::PAYMENTWORKFLOWSTATE_ACCEPTED)(r);
                 r.clear_party();
             },
             fail(2, "Incorrect number of parties(0)")},
            {"outgoing transfer completed", completed, {}},
            {"outgoing transfer with two parties",
             [&](W& r) {
                 completed(r);
                 r.add_party(std::string(20, 'q'));
             },
             fail(2, "Incorrect number of parties(2)")},
            {"outgoing transfer acknowledged twice",
             [&](W& r) {
                 completed(r);
                 *r.add_event() = event(kp::PAYMENTEVENTTYPE_ACKNOWLEDGE, kp::EVENTTRANSPORTMETHOD_VQ, 2);
                 *r.add_event() = event(kp::PAYMENTEVENTTYPE_ACKNOWLEDGE, kp::EVENTTRANSPORTMETHOD_VQ, 2);
             },
             counted(2, "Wrong number of acknowledge events (2) Type: (5) State: (5)")},
        });
    run_mutations(
        cash(),
        std::vector<Mutation<W>>{
            {"one party and two units",
             [](W& r) {
                 r.add_party(std::string(20, 'p'));
                 r.add_unit(std::string(20, 'u'));
                 r.add_unit(std::string(20, 'v'));
             },
             {}},
            {"two parties",
             [](W& r) {
                 r.add_party(std::string(20, 'p'));
                 r.add_party(std::string(20, 'q'));
             },
             fail(3, "Incorrect number of parties(2)")},
            {"unit of 10", [](W& r) { r.add_unit(std::string(10, 'u')); }, fail(3, "invalid unit size(10)")},
            {"one account", [](W& r) { r.add_account(std::string(20, 'a')); },
             fail(3, "Wrong number of accounts (1)")},
            {"no notary", [](W& r) { r.clear_notary(); }, fail(3, "missing notary")},
            {"event of version 1", [](W& r) { r.mutable_event(0)->set_version(1); },
             chain({gate("PaymentEvent", 1), fail(3, "invalid event")})},
            {"expiry is counted before conveyance",
             [](W& r) {
                 r.set_state(kp::PAYMENTWORKFLOWSTATE_CONVEYED);
                 *r.add_event() = event(kp::PAYMENTEVENTTYPE_EXPIRE, kp::EVENTTRANSPORTMETHOD_NONE, 3);
             },
             counted(3, "Wrong number of expire events (1) Type: (8) State: (2)")},
            {"no type", [](W& r) { r.clear_type(); }, fail(3, "Allowed states not defined for this type")},
            {"received cash refused without a reject event",
             [](W& r) {
                 r.set_type(kp::PAYMENTWORKFLOWTYPE_INCOMINGCASH);
                 r.set_state(kp::PAYMENTWORKFLOWSTATE_REJECTED);
                 *r.mutable_event(0) = event(kp::PAYMENTEVENTTYPE_CONVEY, kp::EVENTTRANSPORTMETHOD_VQ, 3);
             },
             counted(3, "Wrong number of reject events (0) Type: (9) State: (10)")},
        });
}

// "Invalid type" and "Invalid state" carry a number of the checker's own, not a value of the record.
TEST(PaymentWorkflowValidators, TypeAndStateOutsideTheTable)
{
    const auto expect_prefix = [](const W& record, const std::string& prefix) {
        const auto out = test::capture(checked(record));
        const auto lines = reported(out);

        EXPECT_FALSE(out.result);
        ASSERT_EQ(2u, lines.size()) << out.all();
        EXPECT_EQ(0u, lines[0].find(prefix)) << lines[0];
    };

    expect_prefix(with(cheque(1), [](W& r) { r.set_type(kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER); }),
                  fails("PaymentWorkflow", 1, "Invalid type("));
    expect_prefix(with(cheque(2), [](W& r) { r.set_type(kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH); }),
                  fails("PaymentWorkflow", 2, "Invalid type("));
    expect_prefix(with(cheque(1), [](W& r) { r.clear_state(); }),
                  fails("PaymentWorkflow", 1, "Invalid state("));
    expect_prefix(with(cash(), [](W& r) { r.set_state(kp::PAYMENTWORKFLOWSTATE_CANCELLED); }),
                  fails("PaymentWorkflow", 3, "Invalid state("));
    expect_undefined(cheque(3), versions(4, 20), "PaymentWorkflow");
}

TEST(PaymentWorkflowValidators, EventTransportNymAndTally)
{
    using E = kp::PaymentEvent;
    const auto cheque_type = kp::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE;
    const auto run = [&](const E& valid, std::uint32_t workflow, kp::PaymentWorkflowType type,
                         const std::vector<Mutation<E>>& cases) {
        run_mutations(valid, cases, workflow, type, ks::EventTally{});
    };
    const auto efail = [](unsigned int version, const std::string& reason) {
        return report("PaymentEvent", version, reason);
    };

    run(event(kp::PAYMENTEVENTTYPE_CONVEY, kp::EVENTTRANSPORTMETHOD_VQ), 1, cheque_type,
        {
            {"transport of 116", [](E& r) { r.set_transport(std::string(116, 't')); }, {}},
            {"empty transport", [](E& r) { r.set_transport(""); }, efail(1, "missing transport")},
            {"transport of 19", [](E& r) { r.set_transport(std::string(19, 't')); },
             efail(1, "invalid transport size(19)")},
            {"empty nym", [](E& r) { r.set_nym(""); }, {}},
            {"nym of 117", [](E& r) { r.set_nym(std::string(117, 'n')); }, efail(1, "invalid nym size(117)")},
            {"out of band with an empty transport",
             [](E& r) {
                 r.set_method(kp::EVENTTRANSPORTMETHOD_OOB);
                 r.set_transport("");
             },
             efail(1, "unexpected transport present")},
            {"no method", [](E& r) { r.clear_method(); }, efail(1, "Invalid transport method")},
            {"no transport method",
             [](E& r) {
                 r.set_method(kp::EVENTTRANSPORTMETHOD_NONE);
                 r.clear_transport();
             },
             efail(1, "Transport method not allowed for this version")},
            {"cancel with an empty nym",
             [](E& r) {
                 r.set_type(kp::PAYMENTEVENTTYPE_CANCEL);
                 r.set_nym("");
             },
             efail(1, "unexpected nym present")},
            {"error type", [](E& r) { r.set_type(kp::PAYMENTEVENTTYPE_ERROR); },
             report_inline("PaymentEvent", 1, "Invalid type. Workflow type: (1) Event type: (0)")},
        });
    run(event(kp::PAYMENTEVENTTYPE_ABORT, kp::EVENTTRANSPORTMETHOD_NONE, 1), 2,
        kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER,
        {
            {"abort of version 1", [](E&) {}, efail(1, "Invalid event type")},
            {"abort of version 2", [](E& r) { r.set_version(2); }, {}},
        });
    run(event(kp::PAYMENTEVENTTYPE_CREATE, kp::EVENTTRANSPORTMETHOD_NONE), 1,
        kp::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER,
        {
            {"a workflow version and type without events", [](E&) {}, efail(1, "Invalid event type")},
        });
    run(event(kp::PAYMENTEVENTTYPE_EXPIRE, kp::EVENTTRANSPORTMETHOD_NONE, 3), 3,
        kp::PAYMENTWORKFLOWTYPE_OUTGOINGCASH,
        {
            {"expiry", [](E&) {}, {}},
            {"expiry sent",
             [](E& r) {
                 r.set_method(kp::EVENTTRANSPORTMETHOD_VQ);
                 r.set_transport(std::string(20, 't'));
             },
             efail(3, "Transport method not allowed for this version")},
            {"accept in outgoing cash", [](E& r) { r.set_type(kp::PAYMENTEVENTTYPE_ACCEPT); },
             report_inline("PaymentEvent", 3, "Invalid type. Workflow type: (8) Event type: (4)")},
        });

    // Accepted events are counted by type; a refused one adds nothing.
    auto tally = ks::EventTally{};
    const auto convey = event(kp::PAYMENTEVENTTYPE_CONVEY, kp::EVENTTRANSPORTMETHOD_OOB);
    const auto refused = with(convey, [](E& r) { r.set_transport(""); });
    const auto count = [&](const E& e) {
        return test::capture([&] {
                   return ks::check_version(e, kessal::util::LogError(), 1, 1, 1u, cheque_type, tally);
               })
            .result;
    };

    EXPECT_TRUE(count(convey));
    EXPECT_FALSE(count(refused));
    EXPECT_TRUE(count(convey));
    EXPECT_EQ(2u, tally[kp::PAYMENTEVENTTYPE_CONVEY]);
    EXPECT_EQ(1u, tally.size());
}
} // namespace protobuf_syntax_payment_workflow_validators_tests
} // namespace
