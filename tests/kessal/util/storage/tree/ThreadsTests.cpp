#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageBlockchainTransactions.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/util/storage/tree/Threads.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_threads_tests
{
namespace storage = kessal::util::storage;
namespace pb = kessal::protobuf;
using Box = kessal::vqx::client::storagebox::StorageBox;
using storage::tree::Mailbox;
using storage::tree::Threads;

auto id(std::string_view name) -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(name);
}

const auto txid_a = std::string(32, 'a');
const auto txid_b = std::string(32, 'b');

class StorageThreadList : public test::StorageTree
{
protected:
    std::unique_ptr<Mailbox> inbox_;
    std::unique_ptr<Mailbox> outbox_;
    std::unique_ptr<Threads> threads_;

    auto SetUp() -> void override
    {
        StorageTree::SetUp();
        inbox_ = std::make_unique<Mailbox>(crypto(), factory(), plugin(), storage::Key{});
        outbox_ = std::make_unique<Mailbox>(crypto(), factory(), plugin(), storage::Key{});
        threads_ =
            std::make_unique<Threads>(crypto(), factory(), plugin(), storage::Key{}, *inbox_, *outbox_);
    }
    auto TearDown() -> void override
    {
        threads_.reset();
        inbox_.reset();
        outbox_.reset();
        StorageTree::TearDown();
    }
    /// Commits the three roots, restarts and loads them again.
    auto reopen() -> void
    {
        const auto root = threads_->Root();
        const auto in = inbox_->Root();
        const auto out = outbox_->Root();
        ASSERT_TRUE(commit(root));
        threads_.reset();
        inbox_.reset();
        outbox_.reset();
        open();
        inbox_ = std::make_unique<Mailbox>(crypto(), factory(), plugin(), in);
        outbox_ = std::make_unique<Mailbox>(crypto(), factory(), plugin(), out);
        threads_ = std::make_unique<Threads>(crypto(), factory(), plugin(), root, *inbox_, *outbox_);
    }
    /// Adds an item, creating the thread (its only participant itself) when needed.
    auto add(std::string_view thread, std::string_view item, Box box) -> bool
    {
        if (false == threads_->Exists(id(thread))) { (void)threads_->Create(id(thread), {id(thread)}); }

        auto editor = threads_->mutable_Thread(id(thread));

        if (false == editor.has_value()) { return false; }

        return editor->get().Add(id(item),
                                 kessal::util::storage::tree::Thread::Time{std::chrono::seconds{10}}, box, "",
                                 "text", 0, {}, 0);
    }
    static auto names(const Threads::ItemList& list) -> std::vector<std::string>
    {
        auto out = std::vector<std::string>{};

        for (const auto& [text, alias] : list) {
            out.emplace_back(alias);
        }

        return out;
    }
};

TEST_F(StorageThreadList, ThreadsAndTheirItemsSurviveRestarts)
{
    EXPECT_EQ(threads_->Create(id("empty"), {id("empty")}), id("empty"));
    ASSERT_TRUE(add("busy", "mail", Box::MAILINBOX));
    {
        auto editor = threads_->mutable_Thread(id("busy"));
        ASSERT_TRUE(editor.has_value());
        EXPECT_TRUE(editor->get().SetAlias("Busy"));
    }
    // Creating a thread that exists keeps it and its items.
    EXPECT_EQ(threads_->Create(id("busy"), {}), id("busy"));

    reopen();
    EXPECT_TRUE(threads_->Exists(id("empty")));
    EXPECT_EQ(threads_->List(false).size(), 2u);
    EXPECT_EQ(names(threads_->List(true)), std::vector<std::string>{"Busy"});
    ASSERT_NE(threads_->Thread(id("busy")), nullptr);
    EXPECT_TRUE(threads_->Thread(id("busy"))->Check(id("mail")));
    EXPECT_EQ(threads_->Create(id("busy"), {}), id("busy"));
    EXPECT_TRUE(threads_->Thread(id("busy"))->Check(id("mail")));

    EXPECT_TRUE(threads_->FindAndDeleteItem(id("mail")));
    EXPECT_FALSE(threads_->FindAndDeleteItem(id("mail")));
    reopen();
    EXPECT_FALSE(threads_->Thread(id("busy"))->Check(id("mail")));
    EXPECT_TRUE(threads_->List(true).empty());
}

// A thread that an edit finds missing is made with itself as its participant, so its first item is stored.
TEST_F(StorageThreadList, AnItemStoredIntoAMissingThreadCreatesIt)
{
    {
        auto editor = threads_->mutable_Thread(id("new"));
        ASSERT_TRUE(editor.has_value());
        ASSERT_TRUE(editor->get().Add(id("item"), storage::tree::Thread::Time{std::chrono::seconds{10}},
                                      Box::INCOMINGCHEQUE, "", "", 0, {}, 0));
    }

    reopen();
    ASSERT_TRUE(threads_->Exists(id("new")));
    const auto* thread = threads_->Thread(id("new"));
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->Check(id("item")));
    const auto record = thread->Items();
    ASSERT_EQ(record.participant_size(), 1);
    EXPECT_EQ(record.participant(0), id("new").asBase58(crypto()));
}

TEST_F(StorageThreadList, RenamingMovesTheThreadAndRefusesATakenName)
{
    ASSERT_TRUE(add("old", "item", Box::INCOMINGCHEQUE));
    {
        auto editor = threads_->mutable_Thread(id("old"));
        ASSERT_TRUE(editor.has_value());
        (void)editor->get().SetAlias("Old");
    }
    ASSERT_TRUE(add("taken", "other", Box::INCOMINGCHEQUE));
    EXPECT_FALSE(threads_->Rename(id("old"), id("taken")));
    EXPECT_TRUE(threads_->Thread(id("taken"))->Check(id("other")));
    EXPECT_FALSE(threads_->Rename(id("absent"), id("new")));
    ASSERT_TRUE(threads_->Rename(id("old"), id("new")));

    reopen();
    EXPECT_FALSE(threads_->Exists(id("old")));
    ASSERT_TRUE(threads_->Exists(id("new")));
    const auto record = threads_->Thread(id("new"))->Items();
    ASSERT_EQ(record.participant_size(), 1);
    EXPECT_EQ(record.participant(0), id("new").asBase58(crypto()));
    EXPECT_EQ(record.id(), id("new").asBase58(crypto()));
    EXPECT_TRUE(threads_->Thread(id("new"))->Check(id("item")));
    auto aliases = names(threads_->List(false));
    std::sort(aliases.begin(), aliases.end());
    EXPECT_EQ(aliases, (std::vector<std::string>{"", "Old"}));
}

TEST_F(StorageThreadList, TheTransactionIndexIsWrittenWithTheList)
{
    ASSERT_TRUE(add("t1", "item", Box::INCOMINGCHEQUE));
    EXPECT_TRUE(threads_->AddIndex(txid_a, id("t1")));
    EXPECT_TRUE(threads_->AddIndex(txid_a, id("t2")));
    // The null thread records a transaction that concerns no thread.
    EXPECT_TRUE(threads_->AddIndex(txid_b, {}));
    EXPECT_EQ(threads_->BlockchainTransactionList(), (std::vector{txid_a, txid_b}));
    EXPECT_TRUE(threads_->BlockchainThreadMap(txid_b).empty());
    EXPECT_TRUE(threads_->BlockchainThreadMap(std::string(32, 'c')).empty());
    // The index reaches storage with the next save of the list.
    ASSERT_TRUE(add("t1", "item 2", Box::INCOMINGCHEQUE));

    reopen();
    auto expected = std::vector{id("t1"), id("t2")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(threads_->BlockchainThreadMap(txid_a), expected);
    EXPECT_EQ(threads_->BlockchainTransactionList(), std::vector{txid_a});

    threads_->RemoveIndex(txid_a, id("t1"));
    threads_->RemoveIndex(txid_a, id("t2"));
    EXPECT_TRUE(threads_->BlockchainTransactionList().empty());
}

TEST_F(StorageThreadList, AnIndexEntryWithoutTransactionFailsTheLoad)
{
    auto entry = pb::StorageBlockchainTransactions{};
    entry.set_version(1);
    entry.set_txid(txid_a);
    entry.add_thread(std::string{id("t1").Bytes()});
    auto valid = storage::Key{};
    ASSERT_TRUE(plugin().Store(entry.SerializeAsString(), valid));
    entry.clear_txid();
    auto empty = storage::Key{};
    ASSERT_TRUE(plugin().Store(entry.SerializeAsString(), empty));

    const auto list = [&](const storage::Key& key) {
        auto record = pb::StorageNymList{};
        record.set_version(3);
        auto bytes = std::string{};
        storage::write(key, bytes);
        record.add_localnymid(bytes);
        auto out = storage::Key{};
        EXPECT_TRUE(plugin().Store(record.SerializeAsString(), out));
        return out;
    };

    const auto loaded = Threads{crypto(), factory(), plugin(), list(valid), *inbox_, *outbox_};
    EXPECT_EQ(loaded.BlockchainThreadMap(txid_a), std::vector{id("t1")});
    EXPECT_THROW(Threads(crypto(), factory(), plugin(), list(empty), *inbox_, *outbox_), std::runtime_error);
}
} // namespace util_storage_tree_threads_tests
} // namespace
