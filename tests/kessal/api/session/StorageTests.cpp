#include <gtest/gtest.h>
#include <lmdb.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/contract/vqx/Notary.factory.hpp"
#include "kessal/contract/vqx/Notary.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"
#include "tests/kessal/TestBasic.hpp"
#include "tests/kessal/api/session/StorageFixture.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/Faults.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_session_storage_tests
{
namespace pb = kessal::protobuf;
namespace storage = kessal::util::storage;
namespace zmq = kessal::network::zeromq;
using namespace std::chrono_literals;
using kessal::util::storage::ErrorReporting;
using Facade = kessal::api::session::imp::Storage;

class SessionStorage : public test::SessionStorageFacade
{
protected:
    static inline std::optional<kessal::identity::Nym> nym_{};
    static inline std::optional<pb::Nym> nym_record_{};
    static inline std::optional<pb::Credential> credential_{};
    static inline std::optional<pb::ServerContract> contract_{};

    static auto SetUpTestSuite() -> void
    {
        SessionStorageFacade::SetUpTestSuite();
        nym_.emplace(make_nym(parameters(), kessal::identity::Type::server, "Notary"));
        nym_record_.emplace();
        ASSERT_TRUE(nym_->Internal().Serialize(*nym_record_));
        credential_.emplace();
        ASSERT_TRUE(wallet_->LoadCredential(kessal::identifier::IdentifierFromProtobuf(
                                                nym_record_->activecredentials(0).mastercredential().id()),
                                            *credential_));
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
        nym_record_.reset();
        nym_.reset();
        SessionStorageFacade::TearDownTestSuite();
    }

    static auto seed_record() -> pb::Seed
    {
        auto out = pb::Seed{};
        EXPECT_TRUE(session_->Storage().Internal().Load(*seed_, out));

        return out;
    }
    static auto alias(const Facade& facade) -> std::string
    {
        const auto list = facade.SeedList();

        return list.empty() ? std::string{"(no seed)"} : list.front().second;
    }
};

TEST_F(SessionStorage, ReadsWaitForStartAndChangesSurviveARestart)
{
    {
        auto facade = open();
        auto early = std::async(std::launch::async, [&] { return facade->DefaultSeed(); });
        EXPECT_EQ(early.wait_for(200ms), std::future_status::timeout);
        facade->InitBackup();
        facade->start();
        ASSERT_EQ(early.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(early.get().empty());
        facade->Upgrade();

        auto key = pb::Ciphertext{};
        key.set_version(7);
        EXPECT_FALSE(facade->Load(key, ErrorReporting::silent));
        // A failed load leaves the caller's record as it was.
        EXPECT_EQ(key.version(), 7u);
        EXPECT_TRUE(facade->SeedList().empty());

        ASSERT_TRUE(facade->Store(*seed_, seed_record()));
        EXPECT_TRUE(facade->SetSeedAlias(*seed_, "savings"));
        EXPECT_TRUE(facade->Store(seed_record().words()));
        EXPECT_EQ(facade->DefaultSeed(), *seed_);
    }

    const auto facade = started();
    EXPECT_EQ(facade->DefaultSeed(), *seed_);
    const auto list = facade->SeedList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().first, seed_->asBase58(api().Crypto()));
    EXPECT_EQ(list.front().second, "savings");
    auto record = pb::Seed{};
    auto name = std::string{};
    ASSERT_TRUE(facade->Load(*seed_, record, name, ErrorReporting::verbose));
    EXPECT_EQ(name, "savings");
    EXPECT_EQ(record.SerializeAsString(), seed_record().SerializeAsString());
    auto key = pb::Ciphertext{};
    ASSERT_TRUE(facade->Load(key, ErrorReporting::verbose));
    EXPECT_EQ(key.SerializeAsString(), seed_record().words().SerializeAsString());
}

TEST_F(SessionStorage, NymsCredentialsAndContractsSurviveARestart)
{
    const auto nym = nym_->ID();
    const auto notary = kessal::identifier::NotaryIDFromProtobuf(contract_->id());
    {
        const auto facade = started();
        EXPECT_TRUE(facade->DefaultNym().empty());
        EXPECT_TRUE(facade->NymList().empty());
        ASSERT_TRUE(facade->Store(*nym_record_, "first"));
        // An empty alias keeps the stored one; the serialized form goes the same way.
        ASSERT_TRUE(facade->Store(nym_record_->SerializeAsString(), ""));
        ASSERT_TRUE(facade->SetDefaultNym(nym));
        ASSERT_TRUE(facade->Store(*credential_));
        ASSERT_TRUE(facade->Store(*contract_, "notary"));
        ASSERT_TRUE(facade->SetServerAlias(notary, "our notary"));
    }

    const auto facade = started();
    EXPECT_EQ(facade->DefaultNym(), nym);
    EXPECT_EQ(facade->NymList(), (kessal::api::session::ObjectList{{nym.asBase58(api().Crypto()), "first"}}));
    // Local nyms are those stored with their private keys.
    EXPECT_EQ(facade->LocalNyms().contains(nym), pb::NYM_PRIVATE == nym_record_->mode());
    auto record = pb::Nym{};
    auto alias = std::string{};
    ASSERT_TRUE(facade->Load(nym, record, alias, ErrorReporting::verbose));
    EXPECT_EQ(alias, "first");
    EXPECT_EQ(record.SerializeAsString(), nym_record_->SerializeAsString());
    auto bytes = std::string{};
    ASSERT_TRUE(facade->LoadNym(nym, kessal::util::writer(bytes), ErrorReporting::verbose));
    EXPECT_EQ(bytes, nym_record_->SerializeAsString());

    auto credential = pb::Credential{};
    ASSERT_TRUE(facade->Load(kessal::identifier::IdentifierFromProtobuf(credential_->id()), credential,
                             ErrorReporting::verbose));
    EXPECT_EQ(credential.SerializeAsString(), credential_->SerializeAsString());

    EXPECT_EQ(facade->ServerAlias(notary), "our notary");
    EXPECT_EQ(facade->ServerList().size(), 1u);
    auto contract = pb::ServerContract{};
    ASSERT_TRUE(facade->Load(notary, contract, alias, ErrorReporting::verbose));
    // The contract keeps its notary's public nym.
    EXPECT_EQ(contract.SerializeAsString(), contract_->SerializeAsString());
    EXPECT_TRUE(contract.has_publicnym());
    ASSERT_TRUE(facade->RemoveServer(notary));
    EXPECT_TRUE(facade->ServerList().empty());
    EXPECT_FALSE(facade->Load(notary, contract, alias, ErrorReporting::silent));
}

TEST_F(SessionStorage, UnknownNymsAreReportedAndWriteNothing)
{
    const auto facade = started();
    const auto unknown = kessal::identifier::NymIDFromPreimage("nobody");
    auto bytes = std::string{"untouched"};
    const auto err = test::errors_of(
        [&] { EXPECT_FALSE(facade->LoadNym(unknown, kessal::util::writer(bytes), ErrorReporting::silent)); });
    EXPECT_NE(err.find("Failed to load nym " + unknown.asBase58(api().Crypto())), std::string::npos) << err;
    EXPECT_EQ(bytes, "untouched");
    auto record = pb::Nym{};
    record.set_version(9);
    EXPECT_FALSE(facade->Load(unknown, record, ErrorReporting::silent));
    EXPECT_EQ(record.version(), 9u);
    // A record that names no nym is refused before anything is opened.
    EXPECT_FALSE(facade->Store(pb::Nym{}, "alias"));
    EXPECT_FALSE(facade->Store(std::string_view{"not a nym"}, "alias"));
}

TEST_F(SessionStorage, ContactsKeepTheirNewestRevisionAndAlias)
{
    const auto alice = kessal::identifier::IdentifierFromPreimage("alice");
    const auto contact = [&](std::uint64_t revision, std::string_view label) {
        auto out = pb::Contact{};
        out.set_version(3);
        out.set_id(alice.asBase58(api().Crypto()));
        out.set_revision(revision);
        out.set_label(std::string{label});

        return out;
    };
    {
        const auto facade = started();
        EXPECT_EQ(facade->ContactUpgradeLevel(), 2u);
        ASSERT_TRUE(facade->Store(contact(2, "Alice")));
        EXPECT_EQ(facade->ContactAlias(alice), "Alice");
        // An older revision is not written, and that is no failure.
        EXPECT_TRUE(facade->Store(contact(1, "Old Alice")));
        EXPECT_TRUE(facade->SetContactAlias(alice, "A."));
        facade->ContactSaveIndices();
        EXPECT_TRUE(facade->ContactOwnerNym(kessal::identifier::NymIDFromPreimage("nobody")).empty());
    }

    const auto facade = started();
    EXPECT_EQ(facade->ContactList(),
              (kessal::api::session::ObjectList{{alice.asBase58(api().Crypto()), "A."}}));
    auto record = pb::Contact{};
    auto alias = std::string{};
    ASSERT_TRUE(facade->Load(alice, record, alias, ErrorReporting::verbose));
    EXPECT_EQ(record.revision(), 2u);
    EXPECT_EQ(record.label(), "Alice");
    EXPECT_EQ(alias, "A.");

    ASSERT_TRUE(facade->DeleteContact(alice));
    EXPECT_TRUE(facade->ContactList().empty());
    record.set_label("kept");
    EXPECT_FALSE(facade->Load(alice, record, ErrorReporting::silent));
    EXPECT_EQ(record.label(), "kept");
}

TEST_F(SessionStorage, RefusedChangesAnswerFalseAndKeepTheTree)
{
    const auto facade = started();
    ASSERT_TRUE(facade->Store(*seed_, seed_record()));
    const auto unknown = kessal::identifier::HDSeed{};

    EXPECT_FALSE(facade->SetDefaultSeed(unknown));
    EXPECT_FALSE(facade->Store(unknown, pb::Seed{}));
    auto record = pb::Seed{};
    EXPECT_FALSE(facade->Load(unknown, record));
    EXPECT_EQ(facade->DefaultSeed(), *seed_);
    EXPECT_TRUE(facade->Load(*seed_, record));
}

TEST_F(SessionStorage, ConcurrentChangesAllReachTheStoredRoot)
{
    {
        const auto facade = started();
        ASSERT_TRUE(facade->Store(*seed_, seed_record()));
        auto aliases = std::thread{[&] {
            for (auto i = 0; i < 50; ++i) {
                EXPECT_TRUE(facade->SetSeedAlias(*seed_, "alias " + std::to_string(i)));
            }
        }};
        auto keys = std::thread{[&] {
            for (auto i = 0; i < 50; ++i) {
                EXPECT_TRUE(facade->Store(seed_record().words()));
                (void)facade->DefaultSeed();
            }
        }};
        aliases.join();
        keys.join();
    }

    const auto facade = started();
    EXPECT_EQ(alias(*facade), "alias 49");
    auto key = pb::Ciphertext{};
    EXPECT_TRUE(facade->Load(key, ErrorReporting::verbose));
}

TEST_F(SessionStorage, ABackupFolderNeedsADriverThisBuildLacks)
{
    // Without a backup folder nothing is said.
    const auto plain = open();
    EXPECT_EQ(test::errors_of([&] { plain->InitBackup(); }).find("Filesystem driver"), std::string::npos);

    const auto facade = open((temp_.Path() / "backup").string());
    const auto err = test::errors_of([&] { facade->InitBackup(); });
    EXPECT_NE(err.find("Filesystem driver not compiled in."), std::string::npos) << err;
    facade->start();
    ASSERT_TRUE(facade->Store(*seed_, seed_record()));
    EXPECT_EQ(facade->DefaultSeed(), *seed_);
}

/// Publishes the session's shutdown notice until the collector lets the facade go, and gives the time of the
/// last collection: read once nothing but this function holds the facade, so no collection can end after it.
/// The facade is released on return.
auto stop_collector(zmq::Socket& publisher, std::shared_ptr<Facade>& facade)
    -> std::optional<kessal::util::Time>
{
    const auto held = std::move(facade);
    const auto type = std::uint16_t{0};

    for (auto i = 0; i < 500; ++i) {
        if (1 == held.use_count()) { return held->GCStatus().last_; }

        (void)publisher.Internal().SendDeferred(zmq::tagged_message(&type, sizeof(type), true),
                                                std::source_location::current(), false);
        std::this_thread::sleep_for(10ms);
    }

    return std::nullopt;
}

TEST_F(SessionStorage, RecordsWrittenDuringCollectionsSurvive)
{
    auto basic = std::make_shared<test::Basic>();
    const auto shutdown = zmq::MakeArbitraryInproc();
    auto publisher = basic->ZeroMQ().MakeSocket(zmq::socket::Type::Publish);
    ASSERT_TRUE(publisher.Bind(shutdown));
    auto facade = started();
    ASSERT_TRUE(facade->Store(*seed_, seed_record()));
    ASSERT_TRUE(facade->Store(seed_record().words()));
    const auto created = facade->GCStatus().last_;

    auto stop = std::atomic<bool>{false};
    auto written = std::atomic<int>{0};
    auto writer = std::thread{[&] {
        for (auto i = 0; false == stop.load(); ++i) {
            EXPECT_TRUE(facade->SetSeedAlias(*seed_, "alias " + std::to_string(i)));
            written.store(i);
        }
    }};

    facade->Start(basic, shutdown, {300ms, 100ms, 100ms});
    // A new tree counts its creation as the last collection: wait for two collections after that.
    auto collections = 0;
    auto last = created;

    for (auto i = 0; (i < 1000) && (collections < 2); ++i) {
        const auto status = facade->GCStatus();

        if ((false == status.running_) && (status.last_ != last)) {
            ++collections;
            last = status.last_;
        }

        std::this_thread::sleep_for(10ms);
    }

    stop.store(true);
    writer.join();
    ASSERT_EQ(collections, 2);
    const auto final_alias = "alias " + std::to_string(written.load());
    EXPECT_EQ(alias(*facade), final_alias);
    // A further collection may end before the collector stops: the root keeps the last one that ended.
    const auto stopped = stop_collector(publisher, facade);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_GE(*stopped, last);
    publisher.Internal().Close();

    const auto restarted = started();
    EXPECT_FALSE(restarted->GCStatus().running_);
    // The root keeps the time in whole seconds.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(restarted->GCStatus().last_),
              std::chrono::floor<std::chrono::seconds>(*stopped));
    EXPECT_EQ(alias(*restarted), final_alias);
    auto record = pb::Seed{};
    EXPECT_TRUE(restarted->Load(*seed_, record));
    auto key = pb::Ciphertext{};
    EXPECT_TRUE(restarted->Load(key, ErrorReporting::verbose));
    basic->Stop();
}
/// The session's folder seen from outside, while no facade has it open: the plugin the facade uses, the raw
/// LMDB tables under it and the environment's count of write transactions.
class SessionStorageRoot : public test::SessionStorageNym
{
protected:
    auto config() const -> std::unique_ptr<storage::driver::Config>
    {
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};

        return std::make_unique<storage::driver::Config>(paths_, settings, kessal::api::Options{},
                                                         paths_.ClientDataFolder(0));
    }
    /// Runs `use` on a plugin of its own over the folder, after its root search.
    template <typename Use>
    auto with_plugin(Use use) const -> void
    {
        auto bucket = std::atomic<storage::Bucket>{storage::Bucket::left};
        const auto conf = config();
        const auto plugin = kessal::factory::StoragePlugin(api().Crypto(), api().Factory(), bucket, *conf);
        ASSERT_NE(plugin, nullptr);
        (void)plugin->FindBestRoot();
        use(*plugin);
    }
    /// The published root key and its record's bytes, read past every check.
    auto raw_root() const -> std::pair<std::string, std::string>
    {
        auto out = std::pair<std::string, std::string>{};
        const auto conf = config();
        const auto db = database(*conf);
        EXPECT_TRUE(db.Load(0, conf->lmdb_root_key_, [&](std::string_view v) { out.first = v; }));
        EXPECT_TRUE(db.Load(1, out.first, [&](std::string_view v) { out.second = v; }) ||
                    db.Load(2, out.first, [&](std::string_view v) { out.second = v; }));

        return out;
    }
    /// Replaces the bytes stored under `key` in both buckets that hold it, keeping the key.
    auto overwrite(std::string_view key, std::string_view bytes) const -> void
    {
        const auto conf = config();
        const auto db = database(*conf);

        for (const auto table : {1, 2}) {
            if (db.Exists(table, key)) { EXPECT_TRUE(db.Store(table, key, bytes).first); }
        }
    }
    /// The number of write transactions the environment has committed.
    auto writes() const -> std::size_t
    {
        auto* env = static_cast<MDB_env*>(nullptr);
        EXPECT_EQ(::mdb_env_create(&env), 0);
        ::mdb_env_set_maxdbs(env, 4);
        EXPECT_EQ(::mdb_env_open(env, config()->path_.c_str(), MDB_RDONLY, 0600), 0);
        auto info = MDB_envinfo{};
        EXPECT_EQ(::mdb_env_info(env, &info), 0);
        ::mdb_env_close(env);

        return info.me_last_txnid;
    }

private:
    static constexpr std::pair<int, unsigned int> tables_[] = {{0, 0u}, {1, 0u}, {2, 0u}};

    static auto database(const storage::driver::Config& conf) -> storage::lmdb::Database
    {
        const auto names = storage::lmdb::TableNames{
            {0, conf.lmdb_control_table_}, {1, conf.lmdb_primary_bucket_}, {2, conf.lmdb_secondary_bucket_}};

        return storage::lmdb::Database{names, conf.path_, tables_};
    }
};

TEST_F(SessionStorageRoot, AStartThatChangesNothingCommitsNothing)
{
    facade_.reset();
    const auto before = writes();
    restart();
    EXPECT_EQ(facade_->NymList().size(), 1u);
    facade_.reset();
    EXPECT_EQ(writes(), before);
}

TEST_F(SessionStorageRoot, ADamagedRootStopsTheStorageAndWritesNothing)
{
    facade_.reset();
    const auto [key, bytes] = raw_root();
    auto record = pb::StorageRoot{};
    ASSERT_TRUE(record.ParseFromString(bytes));
    ASSERT_GT(record.sequence(), 0);
    // One flipped byte: the sequence's tag now names an unknown field, so the record still parses and its
    // sequence reads 0.
    auto unsequenced = record;
    unsequenced.clear_sequence();
    const auto at = unsequenced.SerializeAsString().size();
    ASSERT_LT(at, bytes.size());
    ASSERT_EQ(bytes[at], '\x38');
    auto damaged = bytes;
    damaged[at] = '\x40';
    ASSERT_TRUE(record.ParseFromString(damaged));
    ASSERT_EQ(record.sequence(), 0);
    overwrite(key, damaged);
    const auto before = writes();

    {
        const auto facade = open();
        facade->InitBackup();
        const auto errors = test::errors_of([&] {
            facade->start();
            facade->Upgrade();
        });
        EXPECT_NE(errors.find("is stopped"), std::string::npos) << errors;
        EXPECT_TRUE(facade->NymList().empty());
        EXPECT_FALSE(facade->Store(*nym_record_, "again"));
        EXPECT_FALSE(facade->StartGC().has_value());
        EXPECT_FALSE(facade->DoGC({}));
    }

    EXPECT_EQ(writes(), before);
    EXPECT_EQ(raw_root(), std::make_pair(key, damaged));

    // Mended by hand, the whole tree is there again.
    overwrite(key, bytes);
    restart();
    EXPECT_EQ(facade_->NymList().size(), 1u);
    auto nym = pb::Nym{};
    EXPECT_TRUE(facade_->Load(me(), nym, ErrorReporting::verbose));
}

TEST_F(SessionStorageRoot, AVersionOneRootStillLoadsAndIsRaised)
{
    facade_.reset();
    const auto [key, bytes] = raw_root();
    auto record = pb::StorageRoot{};
    ASSERT_TRUE(record.ParseFromString(bytes));
    // The first record version has no sequence.
    record.set_version(1);
    record.clear_sequence();
    with_plugin([&](const storage::Plugin& plugin) {
        auto old = storage::Key{};
        ASSERT_TRUE(plugin.Store(record.SerializeAsString(), old));
        ASSERT_TRUE(plugin.StoreRoot(old));
    });

    restart();
    EXPECT_EQ(facade_->NymList().size(), 1u);
    auto nym = pb::Nym{};
    EXPECT_TRUE(facade_->Load(me(), nym, ErrorReporting::verbose));
    facade_.reset();

    const auto [raised_key, raised] = raw_root();
    ASSERT_TRUE(record.ParseFromString(raised));
    EXPECT_EQ(record.version(), 3u);
    EXPECT_EQ(record.sequence(), 1);
}
/// The session's data folder on a small disk of its own, so that a test can fill it. Mounting needs root:
/// the tests are skipped otherwise.
class SessionStorageFullDisk : public SessionStorage
{
protected:
    std::optional<test::SmallDisk> disk_{};

    auto SetUp() -> void override
    {
        SessionStorage::SetUp();
        const auto folder = paths_.ClientDataFolder(0);
        std::filesystem::create_directories(folder);
        disk_.emplace(folder, 4u << 20);

        if (false == disk_->Mounted()) { GTEST_SKIP() << disk_->Why(); }
    }
    auto TearDown() -> void override
    {
        disk_.reset();
        SessionStorage::TearDown();
    }
};

TEST_F(SessionStorageFullDisk, ASeedReportedAsFailedIsNeverStoredLater)
{
    auto facade = started();
    ASSERT_TRUE(facade->Store(*seed_, seed_record()));
    const auto record = seed_record();
    disk_->Fill();
    auto stored = std::vector<kessal::identifier::HDSeed>{};
    auto failed = std::vector<kessal::identifier::HDSeed>{};

    // Pages freed by earlier commits may still take a few seeds.
    for (auto i = 0; (i < 500) && (failed.size() < 3u); ++i) {
        const auto id = kessal::identifier::SeedIDFromPreimage("seed " + std::to_string(i));
        (facade->Store(id, record) ? stored : failed).emplace_back(id);
    }

    ASSERT_EQ(failed.size(), 3u) << "the full disk refused no seed";
    disk_->Unfill();
    // The next change that succeeds stores only itself.
    ASSERT_TRUE(facade->SetSeedAlias(*seed_, "after"));
    auto out = pb::Seed{};

    for (const auto& id : failed) {
        EXPECT_FALSE(facade->Load(id, out));
    }

    for (const auto& id : stored) {
        EXPECT_TRUE(facade->Load(id, out));
    }

    const auto listed = [&](const Facade& from) {
        auto ids = std::set<std::string>{};

        for (const auto& [id, name] : from.SeedList()) {
            ids.emplace(id);
        }

        return ids;
    };
    auto expected = std::set<std::string>{seed_->asBase58(api().Crypto())};

    for (const auto& id : stored) {
        expected.emplace(id.asBase58(api().Crypto()));
    }

    EXPECT_EQ(listed(*facade), expected);
    facade.reset();
    EXPECT_EQ(listed(*started()), expected);
}
} // namespace api_session_storage_tests
} // namespace
