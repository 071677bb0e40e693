#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_thread_tests
{
namespace storage = kessal::util::storage;
using Box = kessal::vqx::client::storagebox::StorageBox;
using storage::tree::Mailbox;
using storage::tree::Thread;

auto id(std::string_view name) -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(name);
}

auto at(std::int64_t seconds) -> Thread::Time
{
    return Thread::Time{std::chrono::seconds{seconds}};
}

class StorageThreads : public test::StorageTree
{
protected:
    std::unique_ptr<Mailbox> inbox_;
    std::unique_ptr<Mailbox> outbox_;

    auto SetUp() -> void override
    {
        StorageTree::SetUp();
        inbox_ = std::make_unique<Mailbox>(crypto(), factory(), plugin(), storage::Key{});
        outbox_ = std::make_unique<Mailbox>(crypto(), factory(), plugin(), storage::Key{});
    }
    auto TearDown() -> void override
    {
        inbox_.reset();
        outbox_.reset();
        StorageTree::TearDown();
    }
    auto make() const -> std::unique_ptr<Thread>
    {
        return std::make_unique<Thread>(crypto(), factory(), plugin(), id("thread"),
                                        std::set<kessal::identifier::Generic>{id("thread")}, *inbox_,
                                        *outbox_);
    }
    auto load(const storage::Key& key) const -> std::unique_ptr<Thread>
    {
        return std::make_unique<Thread>(crypto(), factory(), plugin(), id("thread"), key, "alias", *inbox_,
                                        *outbox_);
    }
    static auto add(Thread& thread, std::string_view item, Box box, std::uint64_t index = 0,
                    std::int64_t time = 100, std::string_view contents = "text") -> bool
    {
        return thread.Add(id(item), at(time), box, "", contents, index, id("account"), 2);
    }
    auto mail(Mailbox& box, std::string_view item) const -> std::string
    {
        auto text = std::string{};
        auto alias = std::string{};
        return box.Load(id(item), text, alias, storage::ErrorReporting::silent) ? text : "<absent>";
    }
};

TEST_F(StorageThreads, IndexesOrderAndReload)
{
    auto thread = make();
    ASSERT_TRUE(add(*thread, "first", Box::INCOMINGCHEQUE));
    ASSERT_TRUE(add(*thread, "second", Box::OUTGOINGCHEQUE));
    ASSERT_TRUE(add(*thread, "explicit", Box::INCOMINGTRANSFER, 7, 50));
    ASSERT_TRUE(add(*thread, "third", Box::INTERNALTRANSFER));
    // Same index as "third", earlier time.
    ASSERT_TRUE(add(*thread, "early", Box::INTERNALTRANSFER, 2, 10));

    const auto record = thread->Items();
    auto order = std::vector<std::pair<std::string, std::uint64_t>>{};

    for (const auto& item : record.item()) {
        order.emplace_back(item.id(), item.index());
    }

    const auto text = [&](std::string_view name) { return id(name).asBase58(crypto()); };
    EXPECT_EQ(order, (std::vector<std::pair<std::string, std::uint64_t>>{{text("first"), 0},
                                                                         {text("second"), 1},
                                                                         {text("early"), 2},
                                                                         {text("third"), 2},
                                                                         {text("explicit"), 7}}));
    const auto root = thread->Root();
    ASSERT_TRUE(commit(root));

    thread.reset();
    open();
    thread = load(root);
    EXPECT_EQ(thread->Alias(), "alias");
    EXPECT_TRUE(thread->Check(id("explicit")));
    ASSERT_TRUE(add(*thread, "after reload", Box::INCOMINGCHEQUE));
    const auto reloaded = thread->Items();
    EXPECT_EQ(reloaded.item(reloaded.item_size() - 1).index(), 8u);
}

TEST_F(StorageThreads, ReadFlagsFollowTheBox)
{
    const auto thread = make();

    for (const auto& [name, box] :
         std::vector<std::pair<std::string, Box>>{{"in", Box::MAILINBOX},
                                                  {"out", Box::MAILOUTBOX},
                                                  {"chain", Box::BLOCKCHAIN},
                                                  {"cheque in", Box::INCOMINGCHEQUE},
                                                  {"cheque out", Box::OUTGOINGCHEQUE},
                                                  {"transfer in", Box::INCOMINGTRANSFER},
                                                  {"transfer out", Box::OUTGOINGTRANSFER},
                                                  {"internal", Box::INTERNALTRANSFER},
                                                  {"reserved", Box::RESERVED_11}}) {
        ASSERT_TRUE(add(*thread, name, box)) << name;
    }

    // Unread: inbox mail, blockchain, incoming cheque and transfer, the unknown box.
    EXPECT_EQ(thread->UnreadCount(), 5u);
    ASSERT_TRUE(thread->Read(id("in"), false));
    EXPECT_EQ(thread->UnreadCount(), 4u);
    ASSERT_TRUE(thread->Read(id("out"), true));
    EXPECT_EQ(thread->UnreadCount(), 5u);
    EXPECT_FALSE(thread->Read(id("nothing"), false));
    // Box 0 is no thread box: the item's checker refuses it.
    EXPECT_FALSE(add(*thread, "zero", Box::SENTPEERREQUEST));
    EXPECT_FALSE(thread->Check(id("zero")));

    const auto record = thread->Items();

    for (const auto& item : record.item()) {
        if (item.id() == id("chain").asBase58(crypto())) {
            EXPECT_EQ(item.chain(), 2u);
            EXPECT_EQ(item.txid(), "text");
        } else {
            EXPECT_FALSE(item.has_txid());
        }
    }
}

TEST_F(StorageThreads, MailTextsLiveInTheMailboxes)
{
    const auto thread = make();
    ASSERT_TRUE(thread->Add(id("in"), at(1), Box::MAILINBOX, "subject", "hello", 0, {}, 0));
    ASSERT_TRUE(add(*thread, "out", Box::MAILOUTBOX, 0, 1, "goodbye"));
    EXPECT_EQ(mail(*inbox_, "in"), "hello");
    EXPECT_EQ(mail(*outbox_, "out"), "goodbye");
    EXPECT_EQ(mail(*inbox_, "out"), "<absent>");

    // A second text with an empty alias keeps the alias.
    ASSERT_TRUE(inbox_->Store(id("in"), "hello again", ""));
    auto text = std::string{};
    auto alias = std::string{};
    ASSERT_TRUE(inbox_->Load(id("in"), text, alias, storage::ErrorReporting::verbose));
    EXPECT_EQ(alias, "subject");

    ASSERT_TRUE(thread->Remove(id("in")));
    EXPECT_EQ(mail(*inbox_, "in"), "<absent>");
    EXPECT_FALSE(thread->Remove(id("in")));
    ASSERT_TRUE(thread->Remove(id("out")));
    EXPECT_EQ(mail(*outbox_, "out"), "<absent>");

    // A mailbox reloads from its own record.
    ASSERT_TRUE(outbox_->Store(id("kept"), "kept text", "kept alias"));
    const auto reloaded = Mailbox{crypto(), factory(), plugin(), outbox_->Root()};
    EXPECT_EQ(reloaded.List().size(), 1u);
}

TEST_F(StorageThreads, RenameUpgradeAndRefusedTimes)
{
    auto thread = make();
    EXPECT_FALSE(thread->Add(id("old"), at(-5), Box::INCOMINGCHEQUE, "", "", 0, {}, 0));
    EXPECT_FALSE(thread->Check(id("old")));

    ASSERT_TRUE(add(*thread, "out", Box::MAILOUTBOX));
    ASSERT_TRUE(thread->Read(id("out"), true));
    ASSERT_TRUE(thread->Rename(id("renamed")));
    EXPECT_EQ(thread->ID(), id("renamed"));
    const auto record = thread->Items();
    ASSERT_EQ(record.participant_size(), 1);
    EXPECT_EQ(record.participant(0), id("renamed").asBase58(crypto()));

    // Outbox mail stored unread by older versions is read after the upgrade pass.
    EXPECT_TRUE(thread->Upgrade());
    EXPECT_EQ(thread->UnreadCount(), 0u);
}
// A save writes the record from each item's kept bytes: after every kind of change the stored bytes must be
// exactly those of the record as a whole, items in order, and a reload must see the same record.
TEST_F(StorageThreads, StoredBytesAreThoseOfTheWholeRecord)
{
    auto thread = make();
    const auto stored_as_whole = [&](std::string_view step) {
        SCOPED_TRACE(step);
        const auto expected = kessal::protobuf::to_string(thread->Items());
        const auto root = thread->Root();
        ASSERT_TRUE(commit(root));
        EXPECT_EQ(bytes(root), expected);
    };

    ASSERT_TRUE(add(*thread, "late", Box::INCOMINGCHEQUE, 300, 5));
    ASSERT_TRUE(add(*thread, "first", Box::BLOCKCHAIN, 1, 100, std::string(32, 't')));
    ASSERT_TRUE(add(*thread, "middle", Box::OUTGOINGTRANSFER, 200, 7));
    ASSERT_TRUE(add(*thread, "same index, earlier", Box::INCOMINGTRANSFER, 200, 6));
    // A long text: its item length takes two bytes.
    ASSERT_TRUE(
        thread->Add(id("mail"), at(1), Box::MAILINBOX, "", std::string(300, 'm'), 0, id("account"), 0));
    stored_as_whole("adds out of order");
    // Overwritten with a new index: the item moves; a refused overwrite removes it.
    ASSERT_TRUE(add(*thread, "late", Box::INCOMINGCHEQUE, 0, 5));
    EXPECT_FALSE(add(*thread, "first", Box::SENTPEERREQUEST, 1, 100));
    ASSERT_TRUE(thread->Read(id("middle"), true));
    ASSERT_TRUE(thread->Remove(id("same index, earlier")));
    stored_as_whole("changes");
    ASSERT_TRUE(thread->Rename(id("renamed")));
    stored_as_whole("rename");

    const auto root = thread->Root();
    const auto before = thread->Items();
    thread.reset();
    open();
    thread =
        std::make_unique<Thread>(crypto(), factory(), plugin(), id("renamed"), root, "", *inbox_, *outbox_);
    EXPECT_EQ(kessal::protobuf::to_string(thread->Items()), kessal::protobuf::to_string(before));
    ASSERT_TRUE(add(*thread, "after reload", Box::OUTGOINGCHEQUE));
    stored_as_whole("after reload");
    // Items that sort last are appended to what the previous save wrote; one that sorts before the last
    // item is not.
    ASSERT_TRUE(add(*thread, "appended", Box::OUTGOINGCHEQUE));
    ASSERT_TRUE(add(*thread, "appended too", Box::INCOMINGCHEQUE, 0, 50));
    stored_as_whole("appended");
    ASSERT_TRUE(add(*thread, "inserted", Box::INCOMINGCHEQUE, 2, 100));
    stored_as_whole("inserted");
    ASSERT_TRUE(add(*thread, "appended after an insert", Box::INCOMINGCHEQUE));
    stored_as_whole("appended after an insert");

    auto order = std::vector<std::string>{};
    const auto record = thread->Items();

    for (const auto& item : record.item()) {
        order.emplace_back(item.id());
    }

    const auto text = [&](std::string_view name) { return id(name).asBase58(crypto()); };
    EXPECT_EQ(order,
              (std::vector{text("mail"), text("late"), text("inserted"), text("middle"), text("after reload"),
                           text("appended"), text("appended too"), text("appended after an insert")}));
}
} // namespace util_storage_tree_thread_tests
} // namespace
