#include <gtest/gtest.h>
#include <lmdb.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/api/session/Storage.hpp"
#include "kessal/contract/vqx/Notary.factory.hpp"
#include "kessal/contract/vqx/Notary.internal.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/StorageItems.pb.h"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/protobuf/StorageSeeds.pb.h"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Accounts.hpp"
#include "kessal/util/storage/tree/Contacts.hpp"
#include "kessal/util/storage/tree/Credentials.hpp"
#include "kessal/util/storage/tree/Notary.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Nyms.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Seeds.hpp"
#include "kessal/util/storage/tree/Servers.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"
#include "kessal/util/storage/tree/Units.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace util_storage_tree_tree_tests
{
namespace pb = kessal::protobuf;
namespace id = kessal::identifier;
namespace storage = kessal::util::storage;
using storage::Bucket;
using storage::tree::Root;

class StorageRootTree : public test::StorageTree
{
protected:
    static std::optional<kessal::identity::Nym> nym_;
    static std::optional<pb::Credential> credential_;
    static std::optional<pb::ServerContract> contract_;

    const id::Notary notary_id_ = id::NotaryIDFromPreimage("notary");
    const id::UnitDefinition unit_ = id::UnitIDFromPreimage("unit");
    const id::Account account_ = id::AccountIDFromPreimage("account", id::AccountSubtype::custodial_account);
    std::mutex facade_lock_;
    std::unique_ptr<Root> root_;

    static auto SetUpTestSuite() -> void
    {
        StorageTree::SetUpTestSuite();
        nym_.emplace(make_nym(parameters(), kessal::identity::Type::server, "Notary"));
        auto record = pb::Nym{};
        ASSERT_TRUE(nym_->Internal().Serialize(record));
        credential_.emplace();
        ASSERT_TRUE(wallet_->LoadCredential(
            id::IdentifierFromProtobuf(record.activecredentials(0).mastercredential().id()), *credential_));
        ASSERT_EQ(credential_->mode(), pb::KEYMODE_PRIVATE);
        const auto endpoints = std::vector<kessal::contract::vqx::Endpoint>{
            {kessal::network::AddressType::IPV4, kessal::contract::vqx::ProtocolVersion::legacy, "127.0.0.1",
             7000, 2}};
        const auto made = kessal::factory::ServerContract(
            api(), *nym_, endpoints, "terms", "name",
            kessal::contract::vqx::internal::Notary::DefaultVersion(), reason());
        ASSERT_NE(made, nullptr);
        contract_.emplace();
        ASSERT_TRUE(made->Serialize(*contract_, true));
    }
    static auto TearDownTestSuite() -> void
    {
        contract_.reset();
        credential_.reset();
        nym_.reset();
        StorageTree::TearDownTestSuite();
    }

    auto seed_record() const -> pb::Seed
    {
        auto out = pb::Seed{};
        EXPECT_TRUE(session_->Storage().Internal().Load(*seed_, out));

        return out;
    }
    auto contact(std::string_view preimage, std::uint64_t revision) const -> pb::Contact
    {
        auto out = pb::Contact{};
        out.set_version(3);
        out.set_id(id::IdentifierFromPreimage(preimage).asBase58(crypto()));
        out.set_revision(revision);
        out.set_label(std::string{preimage});

        return out;
    }
    auto contact_id(std::string_view preimage) const -> id::Generic
    {
        return id::IdentifierFromPreimage(preimage);
    }
    /// The session's tree over the published root, as the storage facade opens it.
    auto start() -> void
    {
        root_ = std::make_unique<Root>(crypto(), factory(), plugin(), plugin().LoadRoot(), bucket_);
    }
    auto restart() -> void
    {
        root_.reset();
        open();
        start();
    }
    /// The facade's editor: releasing it publishes the root's new key.
    auto edit() -> kessal::util::Editor<Root>
    {
        return {facade_lock_, root_.get(), [this](Root* root, std::unique_lock<std::mutex>&) {
                    EXPECT_TRUE(plugin_->StoreRoot(root->storage::tree::Node::Root()));
                }};
    }
    auto store_contact(std::string_view preimage, std::uint64_t revision) -> void
    {
        auto root = edit();
        auto trunk = root.get().mutable_Trunk();
        auto contacts = trunk.get().mutable_Contacts();
        EXPECT_TRUE(contacts.get().Store(contact(preimage, revision), ""));
    }
    /// One record in every store the trunk holds, and the master key.
    auto fill() -> void
    {
        auto root = edit();
        auto trunk = root.get().mutable_Trunk();
        {
            auto seeds = trunk.get().mutable_Seeds();
            ASSERT_TRUE(seeds.get().Store(*seed_, seed_record()));
        }
        {
            auto credentials = trunk.get().mutable_Credentials();
            ASSERT_TRUE(credentials.get().Store(*credential_, "master"));
        }
        {
            auto servers = trunk.get().mutable_Servers();
            auto bytes = std::string{};
            ASSERT_TRUE(servers.get().Store(*contract_, "notary", bytes));
        }
        {
            auto contacts = trunk.get().mutable_Contacts();
            ASSERT_TRUE(contacts.get().Store(contact("alice", 1), ""));
        }
        {
            auto accounts = trunk.get().mutable_Accounts();
            ASSERT_TRUE(accounts.get().Store(account_, "account bytes", "savings", nym_->ID(), nym_->ID(),
                                             nym_->ID(), notary_id_, unit_,
                                             kessal::contract::unittype::UnitType::Btc));
        }
        {
            auto notary = trunk.get().mutable_Notary(notary_id_);
            ASSERT_TRUE(notary.get().MarkSpent(unit_, 3, "token-key-0123456789abcdef"));
        }
        {
            auto nyms = trunk.get().mutable_Nyms();
            auto nym = nyms.get().mutable_Nym(nym_->ID());
            ASSERT_TRUE(nym.has_value());
            auto record = pb::Nym{};
            ASSERT_TRUE(nym_->Internal().Serialize(record));
            auto plaintext = std::string{};
            ASSERT_TRUE(nym->get().Store(record, "notary nym", plaintext));
        }
        ASSERT_TRUE(trunk.get().Store(seed_record().words()));
    }
    /// Everything fill() wrote, read back through the session's root.
    auto check_filled() const -> void
    {
        const auto& trunk = root_->Trunk();
        auto alias = std::string{};
        auto seed = std::shared_ptr<pb::Seed>{};
        EXPECT_TRUE(trunk.Seeds().Load(*seed_, seed, alias, storage::ErrorReporting::verbose));
        EXPECT_EQ(trunk.Seeds().Default(), *seed_);
        auto credential = std::shared_ptr<pb::Credential>{};
        EXPECT_TRUE(trunk.Credentials().Load(id::IdentifierFromProtobuf(credential_->id()), credential,
                                             storage::ErrorReporting::verbose));
        ASSERT_NE(credential, nullptr);
        EXPECT_EQ(credential->mode(), pb::KEYMODE_PRIVATE);
        auto server = std::shared_ptr<pb::ServerContract>{};
        EXPECT_TRUE(trunk.Servers().Load(id::NotaryIDFromProtobuf(contract_->id()), server, alias,
                                         storage::ErrorReporting::verbose));
        EXPECT_EQ(alias, "notary");
        auto person = std::shared_ptr<pb::Contact>{};
        EXPECT_TRUE(
            trunk.Contacts().Load(contact_id("alice"), person, alias, storage::ErrorReporting::verbose));
        EXPECT_EQ(alias, "alice");
        EXPECT_EQ(trunk.Accounts().AccountOwner(account_), nym_->ID());
        EXPECT_TRUE(trunk.Notary(notary_id_).CheckSpent(unit_, 3, "token-key-0123456789abcdef"));
        const auto* nym = trunk.Nyms().Nym(nym_->ID());
        ASSERT_NE(nym, nullptr);
        auto nym_record = std::shared_ptr<pb::Nym>{};
        EXPECT_TRUE(nym->Load(nym_record, alias, storage::ErrorReporting::verbose));
        EXPECT_EQ(alias, "notary nym");
        auto key = std::shared_ptr<pb::Ciphertext>{};
        EXPECT_TRUE(trunk.Load(key, storage::ErrorReporting::verbose));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->SerializeAsString(), seed_record().words().SerializeAsString());
    }
    auto root_record() const -> pb::StorageRoot
    {
        auto out = pb::StorageRoot{};
        EXPECT_TRUE(out.ParseFromString(bytes(plugin().LoadRoot())));

        return out;
    }
    /// Runs `read` on the LMDB environment itself, between two sessions of the plugin.
    template <typename Read>
    auto inspect(Read read) -> void
    {
        const auto path = config_->path_;
        root_.reset();
        plugin_.reset();
        auto* env = static_cast<MDB_env*>(nullptr);
        ASSERT_EQ(::mdb_env_create(&env), 0);
        ::mdb_env_set_maxdbs(env, 4);
        EXPECT_EQ(::mdb_env_open(env, path.c_str(), MDB_RDONLY, 0600), 0);
        read(env);
        ::mdb_env_close(env);
        open();
        start();
    }
    /// Objects in one bucket's table.
    auto count(const char* table) -> std::size_t
    {
        auto stat = MDB_stat{};
        inspect([&](MDB_env* env) {
            auto* txn = static_cast<MDB_txn*>(nullptr);
            ASSERT_EQ(::mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn), 0);
            auto dbi = MDB_dbi{};
            EXPECT_EQ(::mdb_dbi_open(txn, table, 0, &dbi), 0);
            EXPECT_EQ(::mdb_stat(txn, dbi, &stat), 0);
            ::mdb_txn_abort(txn);
        });

        return stat.ms_entries;
    }
    /// The number of write transactions committed so far.
    auto writes() -> std::size_t
    {
        auto info = MDB_envinfo{};
        inspect([&](MDB_env* env) { EXPECT_EQ(::mdb_env_info(env, &info), 0); });

        return info.me_last_txnid;
    }
    auto collect() -> storage::tree::GCParams
    {
        auto params = std::optional<storage::tree::GCParams>{};
        {
            auto root = edit();
            params = root.get().StartGC();
        }
        EXPECT_TRUE(params.has_value());

        return params.value_or(storage::tree::GCParams{});
    }
    auto finish(bool success) -> void
    {
        auto root = edit();
        root.get().FinishGC(success);
    }
    auto live() const -> storage::tree::Node::Keys
    {
        auto out = storage::tree::Node::Keys{};
        EXPECT_TRUE(root_->Dump(out));

        return out;
    }

    auto SetUp() -> void override
    {
        StorageTree::SetUp();
        start();
    }
    auto TearDown() -> void override
    {
        root_.reset();
        StorageTree::TearDown();
    }
};

std::optional<kessal::identity::Nym> StorageRootTree::nym_{};
std::optional<pb::Credential> StorageRootTree::credential_{};
std::optional<pb::ServerContract> StorageRootTree::contract_{};

TEST_F(StorageRootTree, ABlankTreeSavesItsFirstRecords)
{
    EXPECT_EQ(root_->UpgradeLevel(), 3u);
    EXPECT_FALSE(root_->GCStatus().running_);
    auto keys = storage::tree::Node::Keys{};
    EXPECT_TRUE(root_->Dump(keys));
    EXPECT_TRUE(keys.empty());
    {
        auto root = edit();
        auto trunk = root.get().mutable_Trunk();
        auto key = std::shared_ptr<pb::Ciphertext>{};
        EXPECT_FALSE(trunk.get().Load(key, storage::ErrorReporting::silent));
        // Releasing a child's editor saves the trunk, changed or not.
        auto units = trunk.get().mutable_Units();
    }

    const auto record = root_record();
    EXPECT_EQ(record.version(), 3u);
    EXPECT_FALSE(record.altlocation());
    EXPECT_FALSE(record.gc());
    EXPECT_EQ(record.sequence(), 1);
    auto trunk = pb::StorageItems{};
    ASSERT_TRUE(trunk.ParseFromString(bytes(storage::read(record.items()))));
    EXPECT_EQ(trunk.version(), 6u);
    EXPECT_FALSE(trunk.has_master_secret());

    for (const auto field :
         {&pb::StorageItems::has_accounts, &pb::StorageItems::has_contacts, &pb::StorageItems::has_creds,
          &pb::StorageItems::has_notary, &pb::StorageItems::has_nyms, &pb::StorageItems::has_seeds,
          &pb::StorageItems::has_servers, &pb::StorageItems::has_units}) {
        EXPECT_TRUE((trunk.*field)());
    }

    EXPECT_FALSE(trunk.has_blockchaintransactions());
}

TEST_F(StorageRootTree, ARestartSeesTheWholeTree)
{
    fill();
    check_filled();
    const auto first = root_record().sequence();
    store_contact("bob", 1);
    EXPECT_GT(root_record().sequence(), first);
    const auto published = plugin().LoadRoot();
    const auto keys = live();

    restart();
    EXPECT_EQ(plugin().LoadRoot(), published);
    check_filled();
    auto alias = std::string{};
    auto bob = std::shared_ptr<pb::Contact>{};
    EXPECT_TRUE(
        root_->Trunk().Contacts().Load(contact_id("bob"), bob, alias, storage::ErrorReporting::verbose));
    EXPECT_EQ(live(), keys);

    // Every live key names an object that hashes to it, and the tree reaches every store.
    for (const auto& key : keys) {
        EXPECT_FALSE(bytes(key).empty()) << storage::to_string(key);
    }

    const auto& trunk = root_->Trunk();

    for (const auto& node :
         {trunk.Root(), trunk.Accounts().Root(), trunk.Contacts().Root(), trunk.Credentials().Root(),
          trunk.Notary(notary_id_).Root(), trunk.Seeds().Root(), trunk.Servers().Root()}) {
        EXPECT_TRUE(storage::is_valid(node));
        EXPECT_NE(std::find(keys.begin(), keys.end(), node), keys.end()) << storage::to_string(node);
    }
}

TEST_F(StorageRootTree, OlderRecordsAreRaisedOnUpgrade)
{
    auto trunk = pb::StorageItems{};
    trunk.set_version(4);
    trunk.set_blockchaintransactions(std::string(32, 't'));
    auto trunk_key = storage::Key{};
    ASSERT_TRUE(plugin().Store(trunk.SerializeAsString(), trunk_key));
    auto root = pb::StorageRoot{};
    root.set_version(2);
    storage::write(trunk_key, *root.mutable_items());
    root.set_sequence(5);
    auto root_key = storage::Key{};
    ASSERT_TRUE(plugin().Store(root.SerializeAsString(), root_key));
    ASSERT_TRUE(plugin_->StoreRoot(root_key));

    restart();
    EXPECT_EQ(root_->UpgradeLevel(), 2u);
    EXPECT_EQ(root_->Trunk().UpgradeLevel(), 4u);
    {
        auto editor = edit();
        EXPECT_TRUE(editor.get().Upgrade());
    }

    const auto raised = root_record();
    EXPECT_EQ(raised.version(), 3u);
    EXPECT_EQ(raised.sequence(), 6);
    auto saved = pb::StorageItems{};
    ASSERT_TRUE(saved.ParseFromString(bytes(storage::read(raised.items()))));
    EXPECT_EQ(saved.version(), 6u);
    EXPECT_FALSE(saved.has_blockchaintransactions());
    EXPECT_FALSE(saved.has_master_secret());

    // Raised once: a restarted session has nothing left to upgrade.
    restart();
    auto editor = edit();
    EXPECT_FALSE(editor.get().Upgrade());
}

TEST_F(StorageRootTree, AnUpgradeWhoseSaveFailsGoesOnWithWhatIsInMemory)
{
    {
        auto root = edit();
        auto trunk = root.get().mutable_Trunk();
        auto units = trunk.get().mutable_Units();
    }
    // A first-version seed list whose default text is long enough for that version but names no seed: the
    // raised record has no default to write and fails its checks.
    auto seeds = pb::StorageSeeds{};
    seeds.set_version(1);
    seeds.set_defaultseed("no seed identifier at all");
    auto seeds_key = storage::Key{};
    ASSERT_TRUE(plugin().Store(seeds.SerializeAsString(), seeds_key));
    auto record = root_record();
    auto trunk = pb::StorageItems{};
    ASSERT_TRUE(trunk.ParseFromString(bytes(storage::read(record.items()))));
    storage::write(seeds_key, *trunk.mutable_seeds());
    auto trunk_key = storage::Key{};
    ASSERT_TRUE(plugin().Store(trunk.SerializeAsString(), trunk_key));
    storage::write(trunk_key, *record.mutable_items());
    record.set_sequence(record.sequence() + 1);
    auto root_key = storage::Key{};
    ASSERT_TRUE(plugin().Store(record.SerializeAsString(), root_key));
    ASSERT_TRUE(plugin_->StoreRoot(root_key));

    // Every start tries again, and every start goes on.
    for (auto start = 0; start < 2; ++start) {
        restart();
        EXPECT_EQ(root_->Trunk().Seeds().UpgradeLevel(), 1u);
        auto editor = edit();
        const auto errors = test::errors_of([&] { EXPECT_FALSE(editor.get().Upgrade()); });
        EXPECT_NE(errors.find("the upgraded record cannot be saved"), std::string::npos) << errors;
    }

    // What is in memory still takes new seeds, and the first one becomes the default.
    {
        auto root = edit();
        auto trunk_editor = root.get().mutable_Trunk();
        auto seeds_editor = trunk_editor.get().mutable_Seeds();
        EXPECT_TRUE(seeds_editor.get().Store(*seed_, seed_record()));
    }
    restart();
    EXPECT_EQ(root_->Trunk().Seeds().Default(), *seed_);
    EXPECT_EQ(root_->Trunk().Seeds().UpgradeLevel(), 2u);
}

/// The session's plugin, refusing every store while `refuse_` is set, as a plugin that cannot hash does.
class Refusing final : public storage::Plugin
{
public:
    std::atomic<bool> refuse_{false};

    auto Load(const storage::Key& key, storage::ErrorReporting checking, kessal::Writer&& out,
              const storage::Driver* driver) const noexcept -> bool final
    {
        return real_.Load(key, checking, std::move(out), driver);
    }
    auto LoadRoot() const noexcept -> storage::Key final { return real_.LoadRoot(); }
    auto Primary() const noexcept -> const storage::Driver& final { return std::as_const(real_).Primary(); }
    auto Discard() const noexcept -> void final { real_.Discard(); }
    auto DoGC(const storage::tree::GCParams& params) noexcept -> bool final { return real_.DoGC(params); }
    auto EmptyBucket(Bucket bucket) const noexcept -> bool final { return real_.EmptyBucket(bucket); }
    auto FindBestRoot() noexcept -> std::optional<storage::Key> final { return real_.FindBestRoot(); }
    auto InitBackup() noexcept -> void final { real_.InitBackup(); }
    auto InitEncryptedBackup(kessal::crypto::symmetric::Key& key) noexcept -> void final
    {
        real_.InitEncryptedBackup(key);
    }
    auto Primary() noexcept -> storage::Driver& final { return real_.Primary(); }
    auto Store(std::string_view bytes, storage::Key& key) const noexcept -> bool final
    {
        return (false == refuse_.load()) && real_.Store(bytes, key);
    }
    auto StoreRoot(const storage::Key& root) const noexcept -> bool final { return real_.StoreRoot(root); }
    auto Stopped() const noexcept -> bool final { return real_.Stopped(); }

    explicit Refusing(storage::Plugin& real) noexcept
        : real_(real)
    {}

private:
    storage::Plugin& real_;
};

TEST_F(StorageRootTree, ATrunkThatCannotBeSavedLogsAndGoesOn)
{
    auto refusing = Refusing{*plugin_};
    auto root = Root{crypto(), factory(), refusing, plugin().LoadRoot(), bucket_};
    const auto errors = test::errors_of([&] {
        auto trunk = root.mutable_Trunk();
        auto units = trunk.get().mutable_Units();
        refusing.refuse_ = true;
    });
    EXPECT_NE(errors.find("failed to save the trunk"), std::string::npos) << errors;
    // Nothing was published: the tree on disk is the blank one it was.
    EXPECT_FALSE(storage::is_valid(plugin().LoadRoot()));
}

TEST_F(StorageRootTree, CollectionKeepsEverythingLiveAndDropsGarbage)
{
    fill();
    store_contact("bob", 1);
    // Each change leaves the records it replaced behind.
    auto alias = std::string{};
    const auto old_key = root_->Trunk().Contacts().Root();
    ASSERT_FALSE(bytes(old_key).empty());
    store_contact("bob", 2);
    const auto garbage_root = plugin().LoadRoot();
    store_contact("carol", 1);
    EXPECT_GT(count("a"), 0u);
    EXPECT_EQ(count("b"), 0u);

    // Objects written while the copy runs go to the new bucket and survive the purge.
    const auto params = collect();
    EXPECT_EQ(params.from_, Bucket::left);
    EXPECT_EQ(bucket_.load(), Bucket::right);
    auto copied = false;
    auto copier = std::thread{[&] { copied = plugin_->DoGC(params); }};

    for (auto i = 0; i < 20; ++i) {
        store_contact("writer " + std::to_string(i), 1);
    }

    copier.join();
    ASSERT_TRUE(copied);
    finish(true);
    EXPECT_FALSE(root_->GCStatus().running_);
    const auto keys = live();
    EXPECT_EQ(count("a"), 0u);
    EXPECT_GT(count("b"), 0u);

    restart();
    EXPECT_EQ(bucket_.load(), Bucket::right);
    check_filled();

    for (auto i = 0; i < 20; ++i) {
        auto record = std::shared_ptr<pb::Contact>{};
        EXPECT_TRUE(root_->Trunk().Contacts().Load(contact_id("writer " + std::to_string(i)), record, alias,
                                                   storage::ErrorReporting::verbose))
            << i;
    }

    for (const auto& key : keys) {
        EXPECT_FALSE(bytes(key).empty()) << storage::to_string(key);
    }

    EXPECT_TRUE(bytes(old_key).empty());
    EXPECT_TRUE(bytes(garbage_root).empty());

    // The next collection goes back the other way.
    const auto again = collect();
    EXPECT_EQ(again.from_, Bucket::right);
    EXPECT_EQ(bucket_.load(), Bucket::left);
    ASSERT_TRUE(plugin_->DoGC(again));
    finish(true);
    restart();
    check_filled();
    EXPECT_EQ(count("b"), 0u);
}

TEST_F(StorageRootTree, CollectionCopiesInWritesOfAHundredObjects)
{
    {
        auto root = edit();
        auto trunk = root.get().mutable_Trunk();
        auto contacts = trunk.get().mutable_Contacts();

        for (auto i = 0; i < 247; ++i) {
            ASSERT_TRUE(contacts.get().Store(contact("contact " + std::to_string(i), 1), ""));
        }
    }
    // The root, the trunk, the contact store and its contacts.
    ASSERT_EQ(live().size(), 250u);
    const auto params = collect();
    const auto before = writes();
    ASSERT_EQ(writes(), before);
    ASSERT_TRUE(plugin_->DoGC(params));
    // 100, 100 and 50 objects, then the purge of the retired bucket.
    EXPECT_EQ(writes() - before, 4u);
    EXPECT_EQ(count("a"), 0u);
    // The copies and the root record that started the collection.
    EXPECT_EQ(count("b"), 250u + 1u);
}

TEST_F(StorageRootTree, CollectionStateAndInterruptedCollections)
{
    fill();
    const auto last = root_->GCStatus().last_;
    const auto published = plugin().LoadRoot();
    const auto params = collect();
    EXPECT_TRUE(params.running_);
    EXPECT_EQ(params.root_, published);
    {
        auto root = edit();
        EXPECT_FALSE(root.get().StartGC().has_value());
    }
    EXPECT_EQ(root_->GCStatus().from_, Bucket::left);

    // The process ends mid-collection: the next session finds the flag, clears it without a new last run,
    // and the retired bucket still holds the tree.
    restart();
    EXPECT_TRUE(root_->GCStatus().running_);
    EXPECT_EQ(bucket_.load(), Bucket::right);
    finish(false);
    EXPECT_FALSE(root_->GCStatus().running_);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(root_->GCStatus().last_ - last).count(), 0);
    check_filled();

    // A failed copy keeps the retired bucket.
    auto broken = collect();
    broken.root_ = storage::Key{std::string(40, 'x')};
    EXPECT_FALSE(plugin_->DoGC(broken));
    finish(false);
    restart();
    check_filled();
}

TEST_F(StorageRootTree, NoSecretIsStoredInTheClear)
{
    fill();
    const auto path = config_->path_ / "data.mdb";
    auto secrets = std::vector<std::pair<std::string, std::string>>{};
    secrets.emplace_back("recovery phrase", std::string{words_});
    secrets.emplace_back("first recovery words", std::string{words_.substr(0, 16)});
    auto index = kessal::crypto::Bip32Index{};
    const auto seed = session_->Seeds().GetSeed(*seed_, index, reason());
    ASSERT_FALSE(seed.Bytes().empty());
    secrets.emplace_back("seed", std::string{seed.Bytes()});
    const auto& authority = nym_->Internal().Authority(*nym_->Authorities().begin()).Internal();

    for (const auto role : {kessal::crypto::asymmetric::Role::Sign, kessal::crypto::asymmetric::Role::Auth,
                            kessal::crypto::asymmetric::Role::Encrypt}) {
        const auto& key = authority.PrimaryCredential().GetKeypair(role).GetPrivateKey();
        const auto secret = key.PrivateKey(reason());
        ASSERT_EQ(secret.size(), 32u);
        secrets.emplace_back("private key", std::string{secret});
    }

    root_.reset();
    plugin_.reset();
    auto in = std::ifstream{path, std::ios::binary};
    const auto file = std::string(std::istreambuf_iterator<char>{in}, {});
    ASSERT_GT(file.size(), 4096u);
    // The credential is in the file, so the scan looks at what the store wrote.
    EXPECT_NE(file.find(credential_->id().hash()), std::string::npos);

    for (const auto& [what, secret] : secrets) {
        EXPECT_EQ(file.find(secret), std::string::npos) << what;
    }
}
} // namespace util_storage_tree_tree_tests
} // namespace
