// Committing stored objects through the plugin and its LMDB driver against raw LMDB puts and commits of the
// same sizes (LMDB's own durable commit rate is the anchor), and adding many items to one thread.
#include <benchmark/benchmark.h>
#include <lmdb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace util_storage_plugin_bench
{
namespace storage = kessal::util::storage;

constexpr auto object_size_ = std::size_t{256};

/// A session and a plugin over a fresh LMDB folder.
struct Store
{
    test::Session session_{};
    test::TempDir temp_{};
    kessal::api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};
    std::atomic<storage::Bucket> bucket_{storage::Bucket::left};
    std::unique_ptr<storage::driver::Config> config_;
    std::shared_ptr<storage::Plugin> plugin_;

    Store()
    {
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};
        config_ = std::make_unique<storage::driver::Config>(paths_, settings, kessal::api::Options{},
                                                            paths_.ClientDataFolder(0));
        plugin_ = kessal::factory::StoragePlugin(session_.Crypto(), session_.Factory(), bucket_, *config_);
        (void)plugin_->FindBestRoot();
    }
};

/// A raw LMDB environment in a fresh folder with one database, the anchor of the plugin's figures.
struct RawLMDB
{
    test::TempDir temp_{};
    MDB_env* env_{nullptr};
    MDB_dbi db_{};

    RawLMDB()
    {
        ::mdb_env_create(&env_);
        ::mdb_env_set_mapsize(env_, std::size_t{1} << 32);
        ::mdb_env_set_maxdbs(env_, 3);
        ::mdb_env_open(env_, temp_.Path().c_str(), 0, 0600);
        auto* txn = static_cast<MDB_txn*>(nullptr);
        ::mdb_txn_begin(env_, nullptr, 0, &txn);
        ::mdb_dbi_open(txn, "a", MDB_CREATE, &db_);
        ::mdb_txn_commit(txn);
    }
    RawLMDB(const RawLMDB&) = delete;
    auto operator=(const RawLMDB&) -> RawLMDB& = delete;
    ~RawLMDB() { ::mdb_env_close(env_); }
};

/// A 32-byte key, as the plugin's digests, that differs for each `n`.
auto digest_key(std::uint64_t n) -> std::string
{
    auto out = std::string(32, '\0');
    out.replace(0, sizeof(n), reinterpret_cast<const char*>(&n), sizeof(n));

    return out;
}

auto object(std::uint64_t n) -> std::string
{
    auto out = std::string(object_size_, 'x');
    out.replace(0, sizeof(n), reinterpret_cast<const char*>(&n), sizeof(n));

    return out;
}

auto BM_PluginCommit(benchmark::State& state) -> void
{
    auto store = Store{};
    const auto count = static_cast<std::uint64_t>(state.range(0));
    auto n = std::uint64_t{0};

    for (auto _ : state) {
        auto key = storage::Key{};

        for (auto i = std::uint64_t{0}; i < count; ++i) {
            store.plugin_->Store(object(n++), key);
        }

        benchmark::DoNotOptimize(store.plugin_->StoreRoot(key));
    }

    state.SetItemsProcessed(static_cast<std::int64_t>(n));
}
BENCHMARK(BM_PluginCommit)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

auto BM_PluginCommit_RawLMDB(benchmark::State& state) -> void
{
    const auto raw = RawLMDB{};
    auto* txn = static_cast<MDB_txn*>(nullptr);
    const auto count = static_cast<std::uint64_t>(state.range(0));
    auto n = std::uint64_t{0};

    for (auto _ : state) {
        ::mdb_txn_begin(raw.env_, nullptr, 0, &txn);

        for (auto i = std::uint64_t{0}; i < count; ++i) {
            auto value = object(n++);
            auto key = digest_key(n);
            auto k = MDB_val{key.size(), key.data()};
            auto v = MDB_val{value.size(), value.data()};
            ::mdb_put(txn, raw.db_, &k, &v, 0);
        }

        benchmark::DoNotOptimize(::mdb_txn_commit(txn));
    }

    state.SetItemsProcessed(static_cast<std::int64_t>(n));
}
BENCHMARK(BM_PluginCommit_RawLMDB)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// Items added one by one to one thread, each committed as an editor release would. The thread's record holds
/// every item, so each add stores a record one item longer: the bytes written grow with the square of the
/// count, while the work per add beyond copying, hashing and writing those bytes stays constant.
auto BM_ThreadAdd(benchmark::State& state) -> void
{
    using Box = kessal::vqx::client::storagebox::StorageBox;
    const auto count = static_cast<std::uint64_t>(state.range(0));

    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<Store>();
        const auto& crypto = store->session_.Crypto();
        const auto& factory = store->session_.Factory();
        auto inbox = storage::tree::Mailbox{crypto, factory, *store->plugin_, storage::Key{}};
        auto outbox = storage::tree::Mailbox{crypto, factory, *store->plugin_, storage::Key{}};
        const auto id = kessal::identifier::IdentifierFromPreimage("thread");
        auto thread =
            storage::tree::Thread{crypto, factory, *store->plugin_, id, std::set{id}, inbox, outbox};
        auto items = std::vector<kessal::identifier::Generic>{};

        for (auto i = std::uint64_t{0}; i < count; ++i) {
            items.emplace_back(kessal::identifier::IdentifierFromPreimage(std::to_string(i)));
        }

        state.ResumeTiming();

        for (const auto& item : items) {
            benchmark::DoNotOptimize(thread.Add(item, storage::tree::Thread::Time{std::chrono::seconds{1}},
                                                Box::INCOMINGCHEQUE, "", "", 0, id, 0));
            benchmark::DoNotOptimize(store->plugin_->StoreRoot(thread.Root()));
        }

        state.PauseTiming();
        state.counters["record_bytes"] = static_cast<double>(thread.Items().ByteSizeLong());
        store.reset();
        state.ResumeTiming();
    }

    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_ThreadAdd)->Arg(1000)->Arg(2500)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A thread record of `count` cheque items, as the thread writes them.
auto thread_record(const kessal::api::Crypto& crypto, const kessal::identifier::Generic& id,
                   std::uint64_t count) -> kessal::protobuf::StorageThread
{
    using Box = kessal::vqx::client::storagebox::StorageBox;
    auto record = kessal::protobuf::StorageThread{};
    record.set_version(1);
    record.set_id(id.asBase58(crypto));
    record.add_participant(id.asBase58(crypto));
    const auto account = id.asBase58(crypto);

    for (auto i = std::uint64_t{0}; i < count; ++i) {
        auto& item = *record.add_item();
        item.set_version(1);
        item.set_id(kessal::identifier::IdentifierFromPreimage(std::to_string(i)).asBase58(crypto));
        item.set_index(i);
        item.set_time(1);
        item.set_box(static_cast<std::uint32_t>(Box::INCOMINGCHEQUE));
        item.set_account(account);
        item.set_unread(true);
    }

    return record;
}

/// One committed add to a thread that already holds the given number of items (100 adds, so the thread grows
/// by 100 items at most), against a raw commit of a record of the same size through the plugin: what an add
/// costs beyond writing its record.
auto BM_ThreadAddAt(benchmark::State& state) -> void
{
    using Box = kessal::vqx::client::storagebox::StorageBox;
    const auto held = static_cast<std::uint64_t>(state.range(0));
    auto store = Store{};
    const auto& crypto = store.session_.Crypto();
    const auto& factory = store.session_.Factory();
    auto inbox = storage::tree::Mailbox{crypto, factory, *store.plugin_, storage::Key{}};
    auto outbox = storage::tree::Mailbox{crypto, factory, *store.plugin_, storage::Key{}};
    const auto id = kessal::identifier::IdentifierFromPreimage("thread");
    auto key = storage::Key{};

    // The thread as a stored record of `held` items, loaded as a session would find it.
    store.plugin_->Store(thread_record(crypto, id, held).SerializeAsString(), key);
    store.plugin_->StoreRoot(key);
    auto thread = storage::tree::Thread{crypto, factory, *store.plugin_, id, key, "", inbox, outbox};
    auto n = std::uint64_t{0};

    for (auto _ : state) {
        const auto item = kessal::identifier::IdentifierFromPreimage("added " + std::to_string(n++));
        benchmark::DoNotOptimize(thread.Add(item, storage::tree::Thread::Time{std::chrono::seconds{1}},
                                            Box::INCOMINGCHEQUE, "", "", 0, id, 0));
        benchmark::DoNotOptimize(store.plugin_->StoreRoot(thread.Root()));
    }

    state.counters["record_bytes"] = static_cast<double>(thread.Items().ByteSizeLong());
}
BENCHMARK(BM_ThreadAddAt)->Arg(1000)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The anchor of BM_ThreadAddAt: raw LMDB puts and durable commits of the records its adds write, each one
/// item longer than the one before, under a new 32-byte key as the plugin's digests.
auto BM_ThreadAddAt_RawLMDB(benchmark::State& state) -> void
{
    const auto raw = RawLMDB{};
    auto* txn = static_cast<MDB_txn*>(nullptr);
    auto session = test::Session{};
    const auto id = kessal::identifier::IdentifierFromPreimage("thread");
    const auto held = static_cast<std::uint64_t>(state.range(0));
    auto record = thread_record(session.Crypto(), id, held).SerializeAsString();
    // One more item field, as an add appends (the items of thread_record are alike in size): a record that
    // holds nothing but one item is that item's field.
    auto one = kessal::protobuf::StorageThread{};
    *one.add_item() = thread_record(session.Crypto(), id, 1).item(0);
    const auto field = one.SerializeAsString();
    auto n = std::uint64_t{0};

    for (auto _ : state) {
        ++n;
        record.append(field);
        auto key = digest_key(n);
        auto k = MDB_val{key.size(), key.data()};
        auto v = MDB_val{record.size(), record.data()};
        ::mdb_txn_begin(raw.env_, nullptr, 0, &txn);
        ::mdb_put(txn, raw.db_, &k, &v, 0);
        benchmark::DoNotOptimize(::mdb_txn_commit(txn));
    }

    state.counters["record_bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_ThreadAddAt_RawLMDB)->Arg(1000)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The floor under BM_ThreadAddAt: a record of the same size stored and committed through the plugin.
auto BM_ThreadAddAt_RecordCommit(benchmark::State& state) -> void
{
    auto store = Store{};
    const auto id = kessal::identifier::IdentifierFromPreimage("thread");
    auto record = thread_record(store.session_.Crypto(), id, static_cast<std::uint64_t>(state.range(0)) + 1u)
                      .SerializeAsString();
    auto n = std::uint64_t{0};

    for (auto _ : state) {
        // A different object every time, as each add makes.
        ++n;
        record.replace(record.size() - sizeof(n), sizeof(n), reinterpret_cast<const char*>(&n), sizeof(n));
        auto key = storage::Key{};
        benchmark::DoNotOptimize(store.plugin_->Store(record, key));
        benchmark::DoNotOptimize(store.plugin_->StoreRoot(key));
    }

    state.counters["record_bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_ThreadAddAt_RecordCommit)->Arg(1000)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);
} // namespace util_storage_plugin_bench
} // namespace
