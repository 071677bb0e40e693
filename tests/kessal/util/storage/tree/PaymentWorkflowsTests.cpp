#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/StoragePaymentWorkflows.pb.h"
#include "kessal/util/storage/tree/PaymentWorkflows.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_payment_workflows_tests
{
namespace storage = kessal::util::storage;
namespace pb = kessal::protobuf;
using storage::tree::PaymentWorkflows;
using Type = PaymentWorkflows::Type;
using State = PaymentWorkflows::State;
using Set = PaymentWorkflows::Workflows;

auto generic(std::string_view name) -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(name);
}
auto account(std::string_view name) -> kessal::identifier::Account
{
    return kessal::identifier::AccountIDFromPreimage(name,
                                                     kessal::identifier::AccountSubtype::custodial_account);
}
auto unit(std::string_view name) -> kessal::identifier::UnitDefinition
{
    return kessal::identifier::UnitIDFromPreimage(name);
}

class StorageWorkflows : public test::StorageTree
{
protected:
    auto make(const storage::Key& key = {}) const -> std::unique_ptr<PaymentWorkflows>
    {
        return std::make_unique<PaymentWorkflows>(crypto(), factory(), plugin(), key);
    }
    // A workflow its checker accepts: one source, the counterparty and notary, and the history its type
    // and state call for (only the kinds these tests use).
    auto workflow(std::string_view id, pb::PaymentWorkflowType type, pb::PaymentWorkflowState state,
                  std::string_view source, std::string_view acct) const -> pb::PaymentWorkflow
    {
        auto out = pb::PaymentWorkflow{};
        out.set_version(3);
        out.set_id(generic(id).asBase58(crypto()));
        out.set_type(type);
        out.set_state(state);
        auto& revision = *out.add_source();
        revision.set_version(1);
        revision.set_id(generic(source).asBase58(crypto()));
        revision.set_revision(1);
        revision.set_item("the instrument");
        out.set_notary(generic("notary").asBase58(crypto()));
        out.add_party(generic("counterparty").asBase58(crypto()));
        auto& event = *out.add_event();
        event.set_version(3);
        event.set_time(1700000000);

        if (pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE == type) {
            event.set_type(pb::PAYMENTEVENTTYPE_CREATE);
            event.set_method(pb::EVENTTRANSPORTMETHOD_NONE);
        } else {
            event.set_type(pb::PAYMENTEVENTTYPE_CONVEY);
            event.set_method(pb::EVENTTRANSPORTMETHOD_VQ);
            event.set_transport(generic("transport").asBase58(crypto()));
        }

        out.add_account(account(acct).asBase58(crypto()));
        out.add_unit(unit("unit").asBase58(crypto()));
        return out;
    }
    auto store(PaymentWorkflows& node, const pb::PaymentWorkflow& record) const -> bool
    {
        auto bytes = std::string{};
        return node.Store(record, bytes);
    }
    auto reopen(std::unique_ptr<PaymentWorkflows>& node) -> void
    {
        const auto root = node->Root();
        ASSERT_TRUE(commit(root));
        node.reset();
        open();
        node = make(root);
    }
};

TEST_F(StorageWorkflows, IndexesFollowStoresAndSurviveRestarts)
{
    auto node = make();
    ASSERT_TRUE(store(*node, workflow("w1", pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE,
                                      pb::PAYMENTWORKFLOWSTATE_UNSENT, "dropped", "acct a")));
    ASSERT_TRUE(store(*node, workflow("w2", pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE,
                                      pb::PAYMENTWORKFLOWSTATE_UNSENT, "other", "acct b")));
    // Stored again: a new state, another type (ignored), another source and another account.
    ASSERT_TRUE(store(*node, workflow("w1", pb::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE,
                                      pb::PAYMENTWORKFLOWSTATE_EXPIRED, "cheque", "acct c")));

    const auto check = [&] {
        EXPECT_EQ(node->GetState(generic("w1")), std::pair(Type::OutgoingCheque, State::Expired));
        EXPECT_EQ(node->ListByState(Type::OutgoingCheque, State::Unsent), Set{generic("w2")});
        EXPECT_EQ(node->ListByState(Type::OutgoingCheque, State::Expired), Set{generic("w1")});
        EXPECT_TRUE(node->ListByState(Type::IncomingCheque, State::Expired).empty());
        EXPECT_EQ(node->LookupBySource(generic("cheque")), generic("w1"));
        EXPECT_EQ(node->LookupBySource(generic("other")), generic("w2"));
        EXPECT_TRUE(node->LookupBySource(generic("dropped")).empty());
        EXPECT_EQ(node->ListByAccount(account("acct a")), Set{generic("w1")});
        EXPECT_EQ(node->ListByAccount(account("acct c")), Set{generic("w1")});
        EXPECT_EQ(node->ListByUnit(unit("unit")), (Set{generic("w1"), generic("w2")}));
        EXPECT_EQ(node->GetState(generic("none")), std::pair(Type::Error, State::Error));
    };
    check();
    reopen(node);
    check();
    auto out = std::shared_ptr<pb::PaymentWorkflow>{};
    ASSERT_TRUE(node->Load(generic("w1"), out, storage::ErrorReporting::verbose));
    EXPECT_EQ(out->state(), pb::PAYMENTWORKFLOWSTATE_EXPIRED);
}

TEST_F(StorageWorkflows, DeletedWorkflowsCanBeStoredAgain)
{
    auto node = make();
    const auto record = workflow("w1", pb::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE,
                                 pb::PAYMENTWORKFLOWSTATE_EXPIRED, "purse", "acct");
    ASSERT_TRUE(store(*node, record));
    ASSERT_TRUE(store(*node, workflow("w2", pb::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE,
                                      pb::PAYMENTWORKFLOWSTATE_EXPIRED, "note", "acct")));
    ASSERT_TRUE(node->Delete(generic("w1")));
    EXPECT_FALSE(node->Delete(generic("w1")));
    reopen(node);
    auto out = std::shared_ptr<pb::PaymentWorkflow>{};
    EXPECT_FALSE(node->Load(generic("w1"), out, storage::ErrorReporting::silent));
    EXPECT_TRUE(node->LookupBySource(generic("purse")).empty());
    EXPECT_EQ(node->ListByState(Type::IncomingCheque, State::Expired), Set{generic("w2")});
    EXPECT_EQ(node->ListByAccount(account("acct")), (Set{generic("w1"), generic("w2")}));

    // The node's record still pairs every workflow with one state entry, so storing again saves.
    ASSERT_TRUE(store(*node, record));
    EXPECT_EQ(node->LookupBySource(generic("purse")), generic("w1"));
    reopen(node);
    EXPECT_EQ(node->ListByState(Type::IncomingCheque, State::Expired), (Set{generic("w1"), generic("w2")}));
}

TEST_F(StorageWorkflows, BadRecordsAreRefusedAndChangeNothing)
{
    auto node = make();
    ASSERT_TRUE(store(*node, workflow("w1", pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE,
                                      pb::PAYMENTWORKFLOWSTATE_UNSENT, "cheque", "acct")));
    const auto root = node->Root();
    auto no_type =
        workflow("w2", pb::PAYMENTWORKFLOWTYPE_ERROR, pb::PAYMENTWORKFLOWSTATE_UNSENT, "x", "acct");
    auto no_id =
        workflow("w3", pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, pb::PAYMENTWORKFLOWSTATE_UNSENT, "y", "acct");
    no_id.clear_id();
    auto no_version =
        workflow("w4", pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, pb::PAYMENTWORKFLOWSTATE_UNSENT, "z", "b");
    no_version.clear_version();

    for (const auto* record : {&no_type, &no_id, &no_version}) {
        EXPECT_FALSE(store(*node, *record));
    }

    EXPECT_EQ(node->Root(), root);
    EXPECT_EQ(node->GetState(generic("w2")), std::pair(Type::Error, State::Error));
    EXPECT_TRUE(node->LookupBySource(generic("x")).empty());
    EXPECT_TRUE(node->ListByAccount(account("b")).empty());
}

TEST_F(StorageWorkflows, OlderNodesAreRaisedByTheUpgradePass)
{
    auto node = make();
    ASSERT_TRUE(store(*node, workflow("w1", pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE,
                                      pb::PAYMENTWORKFLOWSTATE_UNSENT, "cheque", "acct")));
    auto record = pb::StoragePaymentWorkflows{};
    ASSERT_TRUE(record.ParseFromString(bytes(node->Root())));
    record.set_version(2);
    record.mutable_types(0)->set_version(2);
    auto older = storage::Key{};
    ASSERT_TRUE(plugin().Store(record.SerializeAsString(), older));

    node = make(older);
    EXPECT_EQ(node->UpgradeLevel(), 2u);
    EXPECT_EQ(node->LookupBySource(generic("cheque")), generic("w1"));
    EXPECT_TRUE(node->Upgrade());
    ASSERT_TRUE(record.ParseFromString(bytes(node->Root())));
    EXPECT_EQ(record.version(), 3u);
    EXPECT_EQ(record.types(0).version(), 3u);
    EXPECT_EQ(record.items_size(), 1);
}
} // namespace util_storage_tree_payment_workflows_tests
} // namespace
