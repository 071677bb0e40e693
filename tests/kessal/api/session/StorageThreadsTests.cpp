#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/base/activity/Types.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/util/storage/Types.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"
#include "tests/kessal/api/session/StorageFixture.hpp"
#include "tests/support/LogCapture.hpp"

// What a nym exchanges with others: its threads and mail, its peer boxes and its payment workflows.
namespace
{
namespace api_session_storage_threads_tests
{
namespace pb = kessal::protobuf;
using namespace std::chrono_literals;
using kessal::util::storage::ErrorReporting;
using Box = kessal::vqx::client::storagebox::StorageBox;
using Ids = std::set<kessal::identifier::Generic>;
using List = kessal::api::session::ObjectList;
using Time = kessal::util::Time;

auto generic(std::string_view name) -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(name);
}

// The local nym owns every box and signs every request and reply.
class SessionStorageExchanges : public test::SessionStorageNym
{
protected:
    static auto set(const kessal::identifier::Generic& id, pb::Identifier& out) -> void
    {
        ASSERT_TRUE(id.Internal().Serialize(out));
    }
    template <typename Record>
    static auto sign(Record& record, kessal::crypto::SignatureRole role) -> void
    {
        record.clear_signature();
        auto signature = pb::Signature{};
        ASSERT_TRUE(nym_->Internal().Sign(record, role, signature, reason()));
        *record.mutable_signature() = signature;
    }
    static auto request(std::string_view id) -> pb::PeerRequest
    {
        auto out = pb::PeerRequest{};
        out.set_version(1);
        set(generic(id), *out.mutable_id());
        set(me(), *out.mutable_initiator());
        set(kessal::identifier::NymIDFromPreimage("issuer"), *out.mutable_recipient());
        out.set_type(pb::PEERREQUEST_BAILMENT);
        set(generic(std::string{id} + " cookie"), *out.mutable_cookie());
        auto& bailment = *out.mutable_bailment();
        bailment.set_version(1);
        set(generic("unit"), *bailment.mutable_unitid());
        set(generic("notary"), *bailment.mutable_serverid());
        sign(out, kessal::crypto::SignatureRole::PeerRequest);
        return out;
    }
    static auto reply(std::string_view id, std::string_view cookie) -> pb::PeerReply
    {
        auto out = pb::PeerReply{};
        out.set_version(1);
        set(generic(id), *out.mutable_id());
        set(me(), *out.mutable_initiator());
        set(kessal::identifier::NymIDFromPreimage("issuer"), *out.mutable_recipient());
        out.set_type(pb::PEERREQUEST_BAILMENT);
        set(generic(cookie), *out.mutable_cookie());
        auto& bailment = *out.mutable_bailment();
        bailment.set_version(1);
        bailment.set_instructions("deposit to the address in the memo");
        sign(out, kessal::crypto::SignatureRole::PeerReply);
        return out;
    }
    // A workflow its checker accepts: an unsent outgoing cheque drawn on the account, or a conveyed
    // incoming one.
    auto workflow(std::string_view id, bool outgoing, std::string_view source) const -> pb::PaymentWorkflow
    {
        auto out = pb::PaymentWorkflow{};
        out.set_version(3);
        out.set_id(text(generic(id)));
        out.set_type(outgoing ? pb::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE
                              : pb::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE);
        out.set_state(outgoing ? pb::PAYMENTWORKFLOWSTATE_UNSENT : pb::PAYMENTWORKFLOWSTATE_CONVEYED);
        auto& revision = *out.add_source();
        revision.set_version(1);
        revision.set_id(text(generic(source)));
        revision.set_revision(1);
        revision.set_item("the instrument");
        out.set_notary(text(generic("notary")));
        out.add_party(text(generic("counterparty")));
        auto& event = *out.add_event();
        event.set_version(3);
        event.set_time(1700000000);

        if (outgoing) {
            event.set_type(pb::PAYMENTEVENTTYPE_CREATE);
            event.set_method(pb::EVENTTRANSPORTMETHOD_NONE);
            out.add_account(text(account()));
        } else {
            event.set_type(pb::PAYMENTEVENTTYPE_CONVEY);
            event.set_method(pb::EVENTTRANSPORTMETHOD_VQ);
            event.set_transport(text(generic("transport")));
        }

        out.add_unit(text(kessal::identifier::UnitIDFromPreimage("unit")));
        return out;
    }
    static auto account() -> kessal::identifier::Account
    {
        return kessal::identifier::AccountIDFromPreimage(
            "acct", kessal::identifier::AccountSubtype::custodial_account);
    }
    auto item_ids(const kessal::identifier::Generic& thread) const -> std::set<std::string>
    {
        auto record = pb::StorageThread{};
        auto out = std::set<std::string>{};

        if (facade_->Load(me(), thread, record)) {
            for (const auto& item : record.item()) {
                out.emplace(item.id());
            }
        }

        return out;
    }
    auto mail(const kessal::identifier::Generic& item, Box box) const -> std::optional<std::string>
    {
        auto out = std::string{};
        auto alias = std::string{};

        return facade_->Load(me(), item, box, out, alias, ErrorReporting::silent) ? std::optional{out}
                                                                                  : std::nullopt;
    }
};

TEST_F(SessionStorageExchanges, ThreadsKeepItemsMailAliasesAndReadState)
{
    const auto chat = generic("chat");
    const auto letter = generic("letter");
    const auto cheque = generic("cheque");
    const auto when = Time{1700000000s};
    ASSERT_TRUE(facade_->CreateThread(me(), chat, {chat}));
    ASSERT_TRUE(facade_->CreateThread(me(), generic("new"), {chat}));
    // Creating it again keeps it, and says so.
    const auto again = test::errors_of([&] { EXPECT_TRUE(facade_->CreateThread(me(), chat, {})); });
    EXPECT_NE(again.find("Thread already exists."), std::string::npos) << again;
    // An empty identifier names no thread.
    EXPECT_FALSE(facade_->CreateThread(me(), {}, {}));
    ASSERT_TRUE(facade_->Store(me(), chat, letter, when, "subject", "hello there", Box::MAILINBOX, {}));
    ASSERT_TRUE(facade_->Store(me(), chat, cheque, when + 5s, "", "", Box::OUTGOINGCHEQUE, generic("acct")));
    ASSERT_TRUE(facade_->Store(me(), generic("new"), generic("note"), when, "", "sent", Box::MAILOUTBOX, {}));
    ASSERT_TRUE(facade_->SetThreadAlias(me(), chat, "Chat"));

    restart();
    EXPECT_EQ(facade_->ThreadAlias(me(), chat), "Chat");
    EXPECT_EQ(facade_->ThreadList(me(), false).size(), 2u);
    EXPECT_EQ(facade_->ThreadList(me(), true), (List{{text(chat), "Chat"}}));
    EXPECT_EQ(facade_->UnreadCount(me(), chat), 1u);
    EXPECT_EQ(mail(letter, Box::MAILINBOX), "hello there");
    // A mail is in the mailbox of its own box only; other boxes hold no mail.
    EXPECT_EQ(mail(letter, Box::MAILOUTBOX), std::nullopt);
    EXPECT_EQ(mail(letter, Box::SENTPEERREQUEST), std::nullopt);
    EXPECT_EQ(mail(generic("note"), Box::MAILOUTBOX), "sent");
    auto record = pb::StorageThread{};
    ASSERT_TRUE(facade_->Load(me(), chat, record));
    ASSERT_EQ(record.item_size(), 2);
    EXPECT_EQ(record.item(0).time() + record.item(1).time(), 2u * 1700000000u + 5u);

    ASSERT_TRUE(facade_->SetReadState(me(), chat, letter, false));
    EXPECT_EQ(facade_->UnreadCount(me(), chat), 0u);
    EXPECT_TRUE(facade_->ThreadList(me(), true).empty());

    ASSERT_TRUE(facade_->RenameThread(me(), chat, generic("talk")));
    EXPECT_TRUE(item_ids(chat).empty());
    EXPECT_EQ(item_ids(generic("talk")), (std::set{text(letter), text(cheque)}));
    EXPECT_FALSE(facade_->RenameThread(me(), generic("talk"), generic("new")));
    ASSERT_TRUE(facade_->RelabelThread(generic("talk"), "Talk"));
    EXPECT_EQ(facade_->ThreadAlias(me(), generic("talk")), "Talk");
    // Asking about a thread that does not exist does not make one.
    EXPECT_EQ(facade_->ThreadAlias(me(), generic("nowhere")), "");
    EXPECT_FALSE(facade_->Load(me(), generic("nowhere"), record));
    EXPECT_EQ(facade_->ThreadList(me(), false).size(), 2u);
}

TEST_F(SessionStorageExchanges, UnknownNymsThreadsAndItemsAreReported)
{
    const auto stranger = kessal::identifier::NymIDFromPreimage("stranger");
    const auto chat = generic("chat");
    ASSERT_TRUE(facade_->CreateThread(me(), chat, {chat}));
    ASSERT_TRUE(facade_->Store(me(), chat, generic("letter"), Time{1s}, "", "hi", Box::MAILINBOX, {}));

    struct Case
    {
        std::string name;
        std::function<bool()> call;
        std::string message;
    };
    const auto cases = std::vector<Case>{
        {"unread count of an unknown nym", [&] { return 0u != facade_->UnreadCount(stranger, chat); },
         "Nym " + text(stranger) + " does not exist."},
        {"unread count of an unknown thread", [&] { return 0u != facade_->UnreadCount(me(), generic("x")); },
         "Thread " + text(generic("x")) + " does not exist."},
        {"read state in an unknown thread",
         [&] { return facade_->SetReadState(me(), generic("x"), generic("letter"), false); },
         "Thread " + text(generic("x")) + " does not exist."},
        {"removing an unknown item", [&] { return facade_->RemoveThreadItem(me(), chat, generic("other")); },
         "Item does not exist."},
        {"moving from an unknown thread",
         [&] { return facade_->MoveThreadItem(me(), generic("x"), chat, generic("letter")); },
         "Source thread " + text(generic("x")) + " does not exist."},
        {"moving into an unknown thread",
         [&] { return facade_->MoveThreadItem(me(), chat, generic("x"), generic("letter")); },
         "Destination thread " + text(generic("x")) + " does not exist."},
        {"workflows of an unknown nym",
         [&] { return false == facade_->PaymentWorkflowList(stranger).empty(); },
         "Nym " + text(stranger) + " doesn't exist."},
    };

    for (const auto& c : cases) {
        auto answer = true;
        const auto err = test::errors_of([&] { answer = c.call(); });
        EXPECT_FALSE(answer) << c.name;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
    }

    // Nothing of that reached the tree.
    EXPECT_EQ(item_ids(chat), std::set{text(generic("letter"))});
    EXPECT_EQ(facade_->ThreadList(me(), false).size(), 1u);
    EXPECT_EQ(facade_->UnreadCount(me(), chat), 1u);
}

TEST_F(SessionStorageExchanges, MovedItemsKeepTheirMailAndData)
{
    const auto from = generic("from");
    const auto to = generic("to");
    const auto letter = generic("letter");
    const auto account = generic("acct");
    ASSERT_TRUE(facade_->CreateThread(me(), from, {from}));
    ASSERT_TRUE(
        facade_->Store(me(), from, letter, Time{1700000000s}, "subject", "hello", Box::MAILINBOX, account));
    ASSERT_TRUE(facade_->CreateThread(me(), to, {to}));
    auto before = pb::StorageThread{};
    ASSERT_TRUE(facade_->Load(me(), from, before));

    // An item the source thread does not hold: nothing moves.
    const auto err = test::errors_of([&] { EXPECT_FALSE(facade_->MoveThreadItem(me(), to, from, letter)); });
    EXPECT_NE(err.find("Item does not exist."), std::string::npos) << err;
    EXPECT_EQ(item_ids(from), std::set{text(letter)});

    ASSERT_TRUE(facade_->MoveThreadItem(me(), from, to, letter));
    restart();
    EXPECT_TRUE(item_ids(from).empty());
    auto after = pb::StorageThread{};
    ASSERT_TRUE(facade_->Load(me(), to, after));
    ASSERT_EQ(after.item_size(), 1);
    const auto& moved = after.item(0);
    EXPECT_EQ(moved.id(), before.item(0).id());
    EXPECT_EQ(moved.time(), 1700000000u);
    EXPECT_EQ(moved.box(), static_cast<std::uint32_t>(Box::MAILINBOX));
    EXPECT_EQ(moved.index(), before.item(0).index());
    EXPECT_EQ(moved.account(), text(account));
    EXPECT_EQ(mail(letter, Box::MAILINBOX), "hello");
}

TEST_F(SessionStorageExchanges, RemovingAMailTakesItFromItsThreadsAndMailbox)
{
    const auto letter = generic("letter");
    ASSERT_TRUE(facade_->CreateThread(me(), generic("chat"), {generic("chat")}));
    ASSERT_TRUE(facade_->Store(me(), generic("chat"), letter, Time{1s}, "", "hello", Box::MAILOUTBOX, {}));
    EXPECT_EQ(facade_->NymBoxList(me(), Box::MAILOUTBOX).size(), 1u);
    ASSERT_TRUE(facade_->RemoveNymBoxItem(me(), Box::MAILOUTBOX, letter));
    EXPECT_TRUE(item_ids(generic("chat")).empty());
    EXPECT_EQ(mail(letter, Box::MAILOUTBOX), std::nullopt);
    EXPECT_TRUE(facade_->NymBoxList(me(), Box::MAILOUTBOX).empty());
    // Gone from both: nothing left to remove.
    EXPECT_FALSE(facade_->RemoveNymBoxItem(me(), Box::MAILOUTBOX, letter));

    const auto other = generic("other");
    ASSERT_TRUE(facade_->Store(me(), generic("chat"), other, Time{1s}, "", "still here", Box::MAILINBOX, {}));
    ASSERT_TRUE(facade_->RemoveThreadItem(me(), generic("chat"), other));
    EXPECT_EQ(mail(other, Box::MAILINBOX), std::nullopt);
}

TEST_F(SessionStorageExchanges, PeerBoxesKeepRequestsWithTheirStampAndReplies)
{
    const auto stored = request("ask");
    const auto id = generic("ask");
    const auto near = [](Time time) {
        const auto now = std::chrono::system_clock::now();
        return (time <= now) && (time + 2s > now);
    };
    ASSERT_TRUE(facade_->Store(stored, me(), Box::SENTPEERREQUEST));
    auto out = pb::PeerRequest{};
    auto time = Time{};
    ASSERT_TRUE(facade_->Load(me(), id, Box::SENTPEERREQUEST, out, time, ErrorReporting::verbose));
    EXPECT_EQ(out.SerializeAsString(), stored.SerializeAsString());
    EXPECT_TRUE(near(time));
    const auto first = time;
    // A request is in the box it was stored in only.
    EXPECT_FALSE(facade_->Load(me(), id, Box::INCOMINGPEERREQUEST, out, time, ErrorReporting::silent));
    EXPECT_EQ(time, first);

    std::this_thread::sleep_for(1100ms);
    ASSERT_TRUE(facade_->SetPeerRequestTime(me(), id, Box::SENTPEERREQUEST));
    restart();
    ASSERT_TRUE(facade_->Load(me(), id, Box::SENTPEERREQUEST, out, time, ErrorReporting::verbose));
    EXPECT_TRUE(near(time));
    EXPECT_GT(time, first);

    // A reply is found by its own identifier and by the request it answers.
    const auto answer = reply("answer", "ask");
    ASSERT_TRUE(facade_->Store(answer, me(), Box::INCOMINGPEERREPLY));
    auto loaded = pb::PeerReply{};
    ASSERT_TRUE(
        facade_->Load(me(), generic("answer"), Box::INCOMINGPEERREPLY, loaded, ErrorReporting::verbose));
    EXPECT_EQ(loaded.SerializeAsString(), answer.SerializeAsString());
    loaded.Clear();
    ASSERT_TRUE(facade_->Load(me(), id, Box::INCOMINGPEERREPLY, loaded, ErrorReporting::verbose));
    EXPECT_EQ(loaded.SerializeAsString(), answer.SerializeAsString());

    EXPECT_EQ(facade_->NymBoxList(me(), Box::SENTPEERREQUEST).size(), 1u);
    ASSERT_TRUE(facade_->RemoveNymBoxItem(me(), Box::SENTPEERREQUEST, id));
    EXPECT_TRUE(facade_->NymBoxList(me(), Box::SENTPEERREQUEST).empty());
    EXPECT_EQ(facade_->NymBoxList(me(), Box::INCOMINGPEERREPLY).size(), 1u);
}

TEST_F(SessionStorageExchanges, BoxesThatHoldNoSuchRecordAreRefused)
{
    const auto asked = request("ask");
    const auto answer = reply("answer", "ask");
    auto out = pb::PeerRequest{};
    auto time = Time{};
    auto loaded = pb::PeerReply{};

    for (const auto box :
         {Box::SENTPEERREPLY, Box::MAILINBOX, Box::BLOCKCHAIN, Box::INCOMINGCHEQUE, Box::UNKNOWN}) {
        SCOPED_TRACE(static_cast<int>(box));
        EXPECT_FALSE(facade_->Store(asked, me(), box));
        EXPECT_FALSE(facade_->SetPeerRequestTime(me(), generic("ask"), box));
        EXPECT_FALSE(facade_->Load(me(), generic("ask"), box, out, time, ErrorReporting::silent));
    }

    for (const auto box : {Box::SENTPEERREQUEST, Box::MAILOUTBOX, Box::BLOCKCHAIN, Box::DRAFT}) {
        SCOPED_TRACE(static_cast<int>(box));
        EXPECT_FALSE(facade_->Store(answer, me(), box));
        EXPECT_FALSE(facade_->Load(me(), generic("answer"), box, loaded, ErrorReporting::silent));
    }

    for (const auto box : {Box::BLOCKCHAIN, Box::RESERVED_11, Box::INCOMINGCHEQUE, Box::UNKNOWN}) {
        SCOPED_TRACE(static_cast<int>(box));
        EXPECT_TRUE(facade_->NymBoxList(me(), box).empty());
        EXPECT_FALSE(facade_->RemoveNymBoxItem(me(), box, generic("ask")));
    }

    for (auto box = 0; box <= 9; ++box) {
        EXPECT_TRUE(facade_->NymBoxList(me(), static_cast<Box>(box)).empty()) << box;
    }
}

TEST_F(SessionStorageExchanges, PaymentWorkflowsAreIndexedAndSurviveARestart)
{
    using Type = kessal::base::activity::PaymentWorkflowType;
    using State = kessal::base::activity::PaymentWorkflowState;
    ASSERT_TRUE(facade_->Store(me(), workflow("w1", true, "cheque")));
    ASSERT_TRUE(facade_->Store(me(), workflow("w2", false, "other")));
    // A record without identifier is refused.
    auto anonymous = workflow("w3", true, "third");
    anonymous.clear_id();
    EXPECT_FALSE(facade_->Store(me(), anonymous));

    restart();
    EXPECT_EQ(facade_->PaymentWorkflowList(me()).size(), 2u);
    EXPECT_EQ(facade_->PaymentWorkflowLookup(me(), generic("cheque")), generic("w1"));
    EXPECT_TRUE(facade_->PaymentWorkflowLookup(me(), generic("none")).empty());
    EXPECT_EQ(facade_->PaymentWorkflowsByAccount(me(), account()), Ids{generic("w1")});
    EXPECT_EQ(facade_->PaymentWorkflowsByState(me(), Type::IncomingCheque, State::Conveyed),
              Ids{generic("w2")});
    EXPECT_TRUE(facade_->PaymentWorkflowsByState(me(), Type::OutgoingCheque, State::Conveyed).empty());
    EXPECT_EQ(facade_->PaymentWorkflowsByUnit(me(), kessal::identifier::UnitIDFromPreimage("unit")).size(),
              2u);
    EXPECT_EQ(facade_->PaymentWorkflowState(me(), generic("w1")),
              std::pair(Type::OutgoingCheque, State::Unsent));
    EXPECT_EQ(facade_->PaymentWorkflowState(me(), generic("none")), std::pair(Type::Error, State::Error));
    auto record = pb::PaymentWorkflow{};
    ASSERT_TRUE(facade_->Load(me(), generic("w2"), record, ErrorReporting::verbose));
    EXPECT_EQ(record.state(), pb::PAYMENTWORKFLOWSTATE_CONVEYED);

    ASSERT_TRUE(facade_->DeletePaymentWorkflow(me(), generic("w2")));
    EXPECT_EQ(facade_->PaymentWorkflowList(me()).size(), 1u);
    record.set_version(99);
    EXPECT_FALSE(facade_->Load(me(), generic("w2"), record, ErrorReporting::silent));
    EXPECT_EQ(record.version(), 99u);

    // A nym the tree does not know gets nothing stored.
    const auto stranger = kessal::identifier::NymIDFromPreimage("stranger");
    const auto err =
        test::errors_of([&] { EXPECT_FALSE(facade_->Store(stranger, workflow("w4", true, "fourth"))); });
    EXPECT_NE(err.find("Nym " + text(stranger) + " doesn't exist."), std::string::npos) << err;
    EXPECT_EQ(facade_->NymList().size(), 1u);
}
} // namespace api_session_storage_threads_tests
} // namespace
