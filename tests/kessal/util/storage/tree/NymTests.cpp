#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageNym.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Declarations.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/tree/Issuers.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Nyms.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/util/storage/tree/Threads.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

// A nym's subtree and the list of nyms: records, children, local and default nyms, upgrades.
namespace
{
namespace util_storage_tree_nym_tests
{
namespace storage = kessal::util::storage;
namespace pb = kessal::protobuf;
using storage::ErrorReporting;
using storage::tree::Nym;
using storage::tree::Nyms;

auto generic(std::string_view name) -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(name);
}

class StorageNyms : public test::StorageTree
{
protected:
    static std::optional<kessal::identifier::Nym> id_;
    static std::optional<pb::Nym> public_;
    static std::optional<pb::Nym> private_;

    static auto SetUpTestSuite() -> void
    {
        StorageTree::SetUpTestSuite();
        const auto nym = make_nym(parameters(), kessal::identity::Type::individual, "Nym");
        id_.emplace(nym.ID());
        public_.emplace();
        private_.emplace();
        ASSERT_TRUE(nym.Internal().Serialize(*public_));
        ASSERT_TRUE(nym.Internal().SerializeCredentialIndex(*private_, true));
        ASSERT_EQ(public_->mode(), pb::NYM_PUBLIC);
        ASSERT_EQ(private_->mode(), pb::NYM_PRIVATE);
        ASSERT_GT(public_->revision(), 0u);
    }
    static auto TearDownTestSuite() -> void
    {
        id_.reset();
        public_.reset();
        private_.reset();
        StorageTree::TearDownTestSuite();
    }

    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Nym>
    {
        return std::make_unique<Nym>(crypto(), factory(), plugin(), *id_, key, "alias");
    }
    auto list(const storage::Key& key = {}) const -> std::unique_ptr<Nyms>
    {
        return std::make_unique<Nyms>(crypto(), factory(), plugin(), key);
    }
    static auto mode(const Nym& node) -> pb::NymMode
    {
        auto out = std::shared_ptr<pb::Nym>{};
        auto alias = std::string{};
        return node.Load(out, alias, ErrorReporting::silent) ? out->mode() : pb::NYM_ERROR;
    }
    auto record(const storage::Key& key) const -> pb::StorageNym
    {
        auto out = pb::StorageNym{};
        EXPECT_TRUE(out.ParseFromString(bytes(key)));
        return out;
    }
    template <typename Node>
    auto restart(std::unique_ptr<Node>& node, std::function<std::unique_ptr<Node>(const storage::Key&)> load)
        -> void
    {
        const auto root = node->Root();
        ASSERT_TRUE(commit(root));
        node.reset();
        open();
        node = load(root);
    }
    /// Gives the nym an alias and a stored child, so that its record is written.
    auto touch(Nyms& nyms, const kessal::identifier::Nym& id, std::string_view alias) const -> void
    {
        auto editor = nyms.mutable_Nym(id);
        ASSERT_TRUE(editor.has_value());
        ASSERT_TRUE(editor->get().SetAlias(alias));
        auto issuers = editor->get().mutable_Issuers();
        ASSERT_TRUE(issuers.has_value());
        ASSERT_TRUE(issuers->get().Store(issuer("notary"), ""));
    }
    auto issuer(std::string_view name) const -> pb::Issuer
    {
        auto out = pb::Issuer{};
        out.set_version(1);
        out.set_id(kessal::identifier::NymIDFromPreimage(name).asBase58(crypto()));
        return out;
    }
};

std::optional<kessal::identifier::Nym> StorageNyms::id_{};
std::optional<pb::Nym> StorageNyms::public_{};
std::optional<pb::Nym> StorageNyms::private_{};

TEST_F(StorageNyms, APublicRecordNeverReplacesAPrivateOne)
{
    auto node = make();
    auto plaintext = std::string{};
    ASSERT_TRUE(node->Store(*public_, "", plaintext));
    EXPECT_FALSE(plaintext.empty());
    EXPECT_EQ(mode(*node), pb::NYM_PUBLIC);
    EXPECT_FALSE(node->Private());
    // A private record replaces a public one whatever the revisions.
    ASSERT_TRUE(node->Store(*private_, "", plaintext));
    EXPECT_EQ(mode(*node), pb::NYM_PRIVATE);

    auto newer = *public_;
    newer.set_revision(public_->revision() + 10u);
    ASSERT_TRUE(node->Store(newer, "", plaintext));
    EXPECT_EQ(mode(*node), pb::NYM_PRIVATE);

    // Right after a restart, before anything loaded the record.
    restart<Nym>(node, [&](const auto& key) { return make(key); });
    EXPECT_FALSE(node->Checked());
    ASSERT_TRUE(node->Store(newer, "", plaintext));
    EXPECT_TRUE(node->Private());
    EXPECT_EQ(mode(*node), pb::NYM_PRIVATE);
    EXPECT_EQ(node->Alias(), "alias");
}

TEST_F(StorageNyms, APublicRevisionZeroIsNotStoredOnAnEmptyNym)
{
    auto node = make();
    auto zero = *public_;
    zero.set_revision(0);
    auto plaintext = std::string{};
    ASSERT_TRUE(node->Store(zero, "", plaintext));
    EXPECT_TRUE(plaintext.empty());
    EXPECT_TRUE(node->Checked());
    EXPECT_EQ(mode(*node), pb::NYM_ERROR);
    // The record was saved all the same, and as a new nym it holds every child entry.
    const auto saved = record(node->Root());
    EXPECT_EQ(saved.version(), 10u);
    EXPECT_EQ(saved.nymid(), id_->asBase58(crypto()));
    EXPECT_TRUE(saved.has_contexts());
    EXPECT_EQ(saved.threads().hash().size(), 25u);
    EXPECT_FALSE(saved.has_accounts());
    EXPECT_TRUE(pb::syntax::check(kessal::util::LogError(), saved));
}

TEST_F(StorageNyms, ChildEditorsRecordTheirRootsInTheNym)
{
    auto node = make();
    {
        auto editor = node->mutable_Issuers();
        ASSERT_TRUE(editor.has_value());
        ASSERT_TRUE(editor->get().Store(issuer("notary"), "Notary"));
    }
    {
        auto threads = node->mutable_Threads(std::string(32, 't'), generic("thread"), true);
        ASSERT_TRUE(threads.has_value());
        (void)threads->get().Create(generic("thread"), {generic("thread")});
        auto thread = threads->get().mutable_Thread(generic("thread"));
        ASSERT_TRUE(thread.has_value());
        ASSERT_TRUE(thread->get().Add(generic("mail"), storage::tree::Thread::Time{std::chrono::seconds{5}},
                                      kessal::vqx::client::storagebox::StorageBox::MAILINBOX, "", "hello", 0,
                                      {}, 0));
    }

    // The thread list's save stores both mailboxes' current roots in the nym.
    const auto saved = record(node->Root());
    EXPECT_EQ(storage::read(saved.mailinbox().hash()), node->MailInbox()->Root());
    EXPECT_EQ(storage::read(saved.threads().hash()), node->Threads()->Root());
    EXPECT_EQ(storage::read(saved.issuers()), node->Issuers()->Root());

    restart<Nym>(node, [&](const auto& key) { return make(key); });
    auto out = std::shared_ptr<pb::Issuer>{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Issuers()->Load(kessal::identifier::NymIDFromPreimage("notary"), out, alias,
                                      ErrorReporting::verbose));
    EXPECT_EQ(alias, "Notary");
    ASSERT_NE(node->Threads()->Thread(generic("thread")), nullptr);
    EXPECT_TRUE(node->Threads()->Thread(generic("thread"))->Check(generic("mail")));
    EXPECT_EQ(node->Threads()->BlockchainThreadMap(std::string(32, 't')), std::vector{generic("thread")});
    auto text = std::string{};
    ASSERT_TRUE(node->MailInbox()->Load(generic("mail"), text, alias, ErrorReporting::verbose));
    EXPECT_EQ(text, "hello");
    auto keys = storage::tree::Node::Keys{};
    ASSERT_TRUE(node->Dump(keys));
    EXPECT_GE(keys.size(), 8u);
}

TEST_F(StorageNyms, OldRecordsLoadAndForeignOnesAreRefused)
{
    auto node = make();
    auto plaintext = std::string{};
    ASSERT_TRUE(node->Store(*private_, "", plaintext));
    // Version 2 knows the mailboxes and the thread list, nothing after them.
    auto old = record(node->Root());
    old.set_version(2);
    old.clear_mailoutbox();
    old.clear_contexts();
    old.clear_issuers();
    old.clear_paymentworkflow();
    old.clear_bip47();
    auto key = storage::Key{};
    ASSERT_TRUE(plugin().Store(old.SerializeAsString(), key));

    node = make(key);
    EXPECT_EQ(node->UpgradeLevel(), 2u);
    EXPECT_EQ(mode(*node), pb::NYM_PRIVATE);
    EXPECT_TRUE(node->Upgrade());
    const auto upgraded = record(node->Root());
    EXPECT_EQ(upgraded.version(), 10u);
    EXPECT_EQ(upgraded.mailoutbox().hash().size(), 25u);
    EXPECT_TRUE(pb::syntax::check(kessal::util::LogError(), upgraded));

    old.set_nymid(kessal::identifier::NymIDFromPreimage("someone else").asBase58(crypto()));
    ASSERT_TRUE(plugin().Store(old.SerializeAsString(), key));
    EXPECT_THROW(make(key), std::runtime_error);
}

auto account(std::string_view name) -> kessal::identifier::Account
{
    return kessal::identifier::AccountIDFromPreimage(name,
                                                     kessal::identifier::AccountSubtype::blockchain_account);
}

auto hd(const kessal::api::Crypto& crypto, std::string_view name, std::uint64_t revision, int addresses)
    -> pb::HDAccount
{
    auto out = pb::HDAccount{};
    out.set_version(1);
    auto& deterministic = *out.mutable_deterministic();
    deterministic.set_version(1);
    deterministic.mutable_common()->set_version(1);
    deterministic.mutable_common()->set_id(account(name).asBase58(crypto));
    deterministic.mutable_common()->set_revision(revision);
    deterministic.mutable_common()->set_chain(pb::CITEMTYPE_BTC);
    auto& path = *deterministic.mutable_path();
    path.set_version(1);
    path.mutable_seed()->set_version(1);
    path.mutable_seed()->set_hash(std::string(32, 's'));

    for (auto i = 0; i < addresses; ++i) {
        auto& address = *out.add_internaladdress();
        address.set_version(1);
        address.set_index(static_cast<std::uint32_t>(i));
        auto& key = *address.mutable_key();
        key.set_version(2);
        key.set_type(pb::AKEYTYPE_SECP256K1);
        key.set_mode(pb::KEYMODE_PUBLIC);
        key.set_role(pb::KEYROLE_SIGN);
        key.set_key(std::string(33, '\x02'));
    }

    out.mutable_hd()->set_version(1);
    return out;
}

TEST_F(StorageNyms, BlockchainAccountsAreKeptWholeAndIndexedByUnit)
{
    using Unit = Nym::UnitType;
    auto node = make();
    ASSERT_TRUE(node->Store(Unit::Btc, hd(crypto(), "first", 2, 1)));
    // Older: the record stays, the account is indexed under the second unit as well.
    ASSERT_TRUE(node->Store(Unit::Bch, hd(crypto(), "first", 1, 5)));
    ASSERT_TRUE(node->Store(Unit::Btc, hd(crypto(), "second", 0, 0)));
    // Equal revision replaces.
    ASSERT_TRUE(node->Store(Unit::Btc, hd(crypto(), "second", 0, 3)));
    auto anonymous = hd(crypto(), "third", 0, 0);
    anonymous.mutable_deterministic()->mutable_common()->clear_id();
    EXPECT_FALSE(node->Store(Unit::Btc, anonymous));
    auto bad = hd(crypto(), "third", 0, 0);
    bad.set_version(9);
    EXPECT_FALSE(node->Store(Unit::Btc, bad));
    auto ethereum = pb::BlockchainEthereumAccountData{};
    ethereum.set_version(1);
    ethereum.mutable_imported()->set_version(1);
    ethereum.mutable_imported()->mutable_common()->set_id(account("eth").asBase58(crypto()));
    ethereum.set_next_nonce(7);
    ASSERT_TRUE(node->Store(Unit::Eth, ethereum));

    restart<Nym>(node, [&](const auto& key) { return make(key); });
    auto btc = std::vector{account("first"), account("second")};
    std::sort(btc.begin(), btc.end());
    EXPECT_EQ(node->BlockchainAccountList(Unit::Btc), btc);
    EXPECT_EQ(node->BlockchainAccountList(Unit::Bch), std::vector{account("first")});
    EXPECT_TRUE(node->BlockchainAccountList(Unit::Ltc).empty());
    EXPECT_EQ(node->BlockchainAccountType(account("first")), Unit::Btc);
    EXPECT_EQ(node->BlockchainAccountType(account("third")), Unit{});
    auto record = std::shared_ptr<pb::HDAccount>{};
    ASSERT_TRUE(node->Load(account("first"), record, ErrorReporting::verbose));
    EXPECT_EQ(record->internaladdress_size(), 1);
    ASSERT_TRUE(node->Load(account("second"), record, ErrorReporting::verbose));
    EXPECT_EQ(record->internaladdress_size(), 3);
    EXPECT_FALSE(node->Load(account("third"), record, ErrorReporting::silent));
    EXPECT_EQ(node->BlockchainEthereumAccountList(Unit::Eth), std::vector{account("eth")});
    EXPECT_EQ(node->BlockchainEthereumAccountType(account("eth")), Unit::Eth);
    auto eth = std::shared_ptr<pb::BlockchainEthereumAccountData>{};
    ASSERT_TRUE(node->Load(account("eth"), eth, ErrorReporting::verbose));
    EXPECT_EQ(eth->next_nonce(), 7);
}

TEST_F(StorageNyms, PursesAreReplacedPerNotaryAndUnit)
{
    const auto notary = kessal::identifier::NotaryIDFromPreimage("notary");
    const auto unit = kessal::identifier::UnitIDFromPreimage("unit");
    const auto purse = [&](std::string_view value) {
        auto out = pb::Purse{};
        out.set_version(1);
        out.set_notary(notary.asBase58(crypto()));
        out.set_mint(unit.asBase58(crypto()));
        out.set_totalvalue(std::string{value});
        return out;
    };
    auto node = make();
    ASSERT_TRUE(node->Store(purse("1")));
    ASSERT_TRUE(node->Store(purse("2")));

    restart<Nym>(node, [&](const auto& key) { return make(key); });
    auto out = std::shared_ptr<pb::Purse>{};
    ASSERT_TRUE(node->Load(notary, unit, out, ErrorReporting::verbose));
    EXPECT_EQ(out->totalvalue(), "2");
    EXPECT_EQ(record(node->Root()).purse_size(), 1);
    EXPECT_FALSE(
        node->Load(notary, kessal::identifier::UnitIDFromPreimage("other"), out, ErrorReporting::silent));
}

TEST_F(StorageNyms, TheListTracksLocalAndDefaultNyms)
{
    auto nyms = list();
    EXPECT_TRUE(nyms->Default().empty());
    EXPECT_TRUE(nyms->LocalNyms().empty());
    EXPECT_TRUE(nyms->List().empty());
    EXPECT_FALSE(nyms->Exists(*id_));

    const auto remote = kessal::identifier::NymIDFromPreimage("remote");
    ASSERT_NE(nyms->Nym(remote), nullptr);
    EXPECT_TRUE(nyms->Exists(remote));
    auto plaintext = std::string{};
    {
        auto editor = nyms->mutable_Nym(*id_);
        ASSERT_TRUE(editor.has_value());
        ASSERT_TRUE(editor->get().Store(*private_, "Mine", plaintext));
    }
    touch(*nyms, remote, "Theirs");
    EXPECT_EQ(nyms->LocalNyms(), Nyms::NymSet{*id_});
    ASSERT_TRUE(nyms->SetDefault(kessal::identifier::NymIDFromPreimage("unlisted")));

    restart<Nyms>(nyms, [&](const auto& key) { return list(key); });
    EXPECT_EQ(nyms->LocalNyms(), Nyms::NymSet{*id_});
    EXPECT_EQ(nyms->Default(), kessal::identifier::NymIDFromPreimage("unlisted"));
    EXPECT_EQ(nyms->List().size(), 2u);
    ASSERT_NE(nyms->Nym(*id_), nullptr);
    EXPECT_EQ(nyms->Nym(*id_)->Alias(), "Mine");
    EXPECT_EQ(mode(*nyms->Nym(*id_)), pb::NYM_PRIVATE);
    EXPECT_EQ(nyms->Nym(remote)->Alias(), "Theirs");
}

TEST_F(StorageNyms, TheUpgradePassRebuildsLocalNymsAndPicksTheDefault)
{
    auto nyms = list();
    auto plaintext = std::string{};
    {
        auto editor = nyms->mutable_Nym(*id_);
        ASSERT_TRUE(editor->get().Store(*private_, "Mine", plaintext));
    }
    touch(*nyms, kessal::identifier::NymIDFromPreimage("remote"), "Theirs");
    auto current = pb::StorageNymList{};
    ASSERT_TRUE(current.ParseFromString(bytes(nyms->Root())));
    EXPECT_EQ(current.localnymid_size(), 1);
    EXPECT_FALSE(current.has_defaultlocalnym());

    // Version 5 with one local nym and no default.
    nyms = list(nyms->Root());
    EXPECT_TRUE(nyms->Upgrade());
    EXPECT_EQ(nyms->Default(), *id_);

    // Version 2 holds no local nyms: they are found from the nym records.
    auto older = current;
    older.set_version(2);
    older.clear_localnymid();
    auto key = storage::Key{};
    ASSERT_TRUE(plugin().Store(older.SerializeAsString(), key));
    nyms = list(key);
    EXPECT_TRUE(nyms->LocalNyms().empty());
    EXPECT_TRUE(nyms->Upgrade());
    EXPECT_EQ(nyms->LocalNyms(), Nyms::NymSet{*id_});
    EXPECT_EQ(nyms->UpgradeLevel(), 2u);
    ASSERT_TRUE(current.ParseFromString(bytes(nyms->Root())));
    EXPECT_EQ(current.version(), 5u);
}

TEST_F(StorageNyms, ThreadsAreRelabelledInEveryNymThatHoldsThem)
{
    auto nyms = list();
    const auto other = kessal::identifier::NymIDFromPreimage("other");

    for (const auto& id : {*id_, other}) {
        auto editor = nyms->mutable_Nym(id);
        auto threads = editor->get().mutable_Threads();
        ASSERT_TRUE(threads.has_value());
        (void)threads->get().Create(generic("shared"), {generic("shared")});
    }

    EXPECT_FALSE(nyms->RelabelThread(generic("nowhere"), "label"));
    EXPECT_TRUE(nyms->RelabelThread(generic("shared"), "Shared"));

    restart<Nyms>(nyms, [&](const auto& key) { return list(key); });

    for (const auto& id : {*id_, other}) {
        const auto entries = nyms->Nym(id)->Threads()->List(false);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].second, "Shared");
    }
}

TEST_F(StorageNyms, AnUnreadableSubtreeIsReportedNotFatal)
{
    auto nyms = list();
    touch(*nyms, *id_, "Mine");
    auto current = pb::StorageNymList{};
    ASSERT_TRUE(current.ParseFromString(bytes(nyms->Root())));
    auto garbage = storage::Key{};
    ASSERT_TRUE(plugin().Store("\xff\xff\xff", garbage));
    auto bytes_of = std::string{};
    storage::write(garbage, bytes_of);
    current.mutable_nym(0)->set_hash(bytes_of);
    auto key = storage::Key{};
    ASSERT_TRUE(plugin().Store(current.SerializeAsString(), key));

    nyms = list(key);
    EXPECT_EQ(nyms->Nym(*id_), nullptr);
    EXPECT_FALSE(nyms->mutable_Nym(*id_).has_value());
    EXPECT_EQ(nyms->List().size(), 1u);
}
} // namespace util_storage_tree_nym_tests
} // namespace
