#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/Driver.hpp"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace util_storage_plugin_tests
{
namespace storage = kessal::util::storage;
using storage::Bucket;
using storage::Key;

class StoragePlugin : public ::testing::Test
{
protected:
    test::Session session_;
    test::TempDir temp_;
    kessal::api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};
    std::filesystem::path data_{paths_.ClientDataFolder(0)};
    std::atomic<Bucket> bucket_{Bucket::left};
    std::unique_ptr<storage::driver::Config> config_;
    std::shared_ptr<storage::Plugin> plugin_;

    auto open(std::string_view plugin = {}) -> void
    {
        plugin_.reset();
        config_.reset();
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};
        auto options = kessal::api::Options{};

        if (false == plugin.empty()) { options.ImportOption("vq_storage_plugin", plugin); }

        config_ = std::make_unique<storage::driver::Config>(paths_, settings, options, data_);
        plugin_ = kessal::factory::StoragePlugin(session_.Crypto(), session_.Factory(), bucket_, *config_);
    }

    auto write_settings(const std::string& text) const -> void
    {
        const auto file = paths_.ClientConfigFilePath(0);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file, std::ios::binary | std::ios::trunc} << text;
    }

    auto load(const Key& key, const storage::Driver* driver = nullptr) const -> std::string
    {
        auto out = std::string{};

        return plugin_->Load(key, storage::ErrorReporting::silent, kessal::util::writer(out), driver)
                   ? out
                   : "<absent>";
    }

    /// A root record naming nothing, with the given sequence; the first version has none.
    auto root_record(std::int64_t sequence, std::uint32_t version = 3) const -> std::string
    {
        auto record = kessal::protobuf::StorageRoot{};
        record.set_version(version);
        record.set_items(std::string{"blankblankblankblankblank"});
        record.set_altlocation(false);
        record.set_lastgc(0);
        record.set_gc(false);
        record.set_gcroot(std::string{"blankblankblankblankblank"});

        if (1u < version) { record.set_sequence(sequence); }

        return record.SerializeAsString();
    }

    auto hex(const Key& key) const -> std::string { return storage::to_string(key); }
};

TEST_F(StoragePlugin, ObjectsAreNamedByTheirDigestAndWrittenAtTheRootCommit)
{
    open();
    ASSERT_EQ(plugin_->FindBestRoot(), Key{});
    EXPECT_EQ(plugin_->LoadRoot(), Key{});

    auto first = Key{};
    auto second = Key{};
    ASSERT_TRUE(plugin_->Store("abc", first));
    ASSERT_TRUE(plugin_->Store("abc", second));
    // SHA-256("abc"), FIPS 180-2 appendix B.1.
    EXPECT_EQ(hex(first), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(first, second);
    EXPECT_EQ(load(first, &plugin_->Primary()), "<absent>");

    auto root = Key{};
    ASSERT_TRUE(plugin_->Store(root_record(1), root));
    ASSERT_TRUE(plugin_->StoreRoot(root));
    EXPECT_EQ(plugin_->LoadRoot(), root);
    EXPECT_EQ(load(first), "abc");
    EXPECT_EQ(plugin_->Primary().LoadRoot(), root);

    // An empty queue still moves the root.
    auto next = Key{};
    ASSERT_TRUE(plugin_->Store(root_record(2), next));
    ASSERT_TRUE(plugin_->StoreRoot(next));
    ASSERT_TRUE(plugin_->StoreRoot(next));
    EXPECT_EQ(plugin_->Primary().LoadRoot(), next);

    // A restart finds the same root and objects.
    open();
    EXPECT_EQ(plugin_->FindBestRoot(), next);
    EXPECT_EQ(plugin_->LoadRoot(), next);
    EXPECT_EQ(load(first), "abc");
    EXPECT_EQ(load(Key{}), "<absent>");
}

TEST_F(StoragePlugin, ADamagedRootStopsTheStorage)
{
    const auto flip = [](std::string bytes) {
        bytes.back() ^= 0x01;
        return bytes;
    };
    struct Case
    {
        std::string name_;
        std::string stored_;
        std::string damaged_;
    };
    // What the root key names: bytes that are no root record, a record whose bytes no longer hash to their
    // key, a record with a negative sequence, and nothing at all.
    const auto cases = std::vector<Case>{{"not a record", "not a root record", ""},
                                         {"flipped", root_record(3), flip(root_record(3))},
                                         {"negative", root_record(-1), ""},
                                         {"missing", root_record(3), "<delete>"}};

    for (const auto& [name, stored, damaged] : cases) {
        data_ = temp_.Path() / name;
        open();
        ASSERT_TRUE(plugin_->FindBestRoot().has_value()) << name;
        auto root = Key{};
        ASSERT_TRUE(plugin_->Store(stored, root)) << name;
        ASSERT_TRUE(plugin_->StoreRoot(root)) << name;
        const auto path = config_->path_;
        plugin_.reset();

        if (false == damaged.empty()) {
            const auto names = storage::lmdb::TableNames{{0, "control"}, {1, "a"}, {2, "b"}};
            const std::pair<int, unsigned int> tables[] = {{0, 0u}, {1, 0u}, {2, 0u}};
            const auto db = storage::lmdb::Database{names, path, tables};

            if ("<delete>" == damaged) {
                ASSERT_TRUE(db.Delete(1, storage::unencoded_view(root))) << name;
            } else {
                ASSERT_TRUE(db.Store(1, storage::unencoded_view(root), damaged).first) << name;
            }
        }

        open();
        EXPECT_FALSE(plugin_->FindBestRoot().has_value()) << name;
        EXPECT_TRUE(plugin_->Stopped()) << name;
        EXPECT_EQ(plugin_->LoadRoot(), Key{}) << name;
        // Nothing replaces the stored root and nothing is collected.
        auto other = Key{};
        ASSERT_TRUE(plugin_->Store(root_record(9), other)) << name;
        EXPECT_FALSE(plugin_->StoreRoot(other)) << name;
        EXPECT_FALSE(plugin_->EmptyBucket(Bucket::left)) << name;
        EXPECT_FALSE(plugin_->DoGC({})) << name;
        EXPECT_EQ(plugin_->Primary().LoadRoot(), root) << name;
    }
}

// A root key cut short in the control table is damage too, never an empty folder; the blank marker that
// older versions stored for a tree without a root still means one.
TEST_F(StoragePlugin, ACutRootKeyStopsTheStorage)
{
    struct Case
    {
        std::string name_;
        bool stops_;
    };

    for (const auto& [name, stops] : std::vector<Case>{{"cut", true}, {"blank marker", false}}) {
        data_ = temp_.Path() / name;
        open();
        ASSERT_TRUE(plugin_->FindBestRoot().has_value()) << name;
        auto root = Key{};
        ASSERT_TRUE(plugin_->Store(root_record(3), root)) << name;
        ASSERT_TRUE(plugin_->StoreRoot(root)) << name;
        const auto path = config_->path_;
        const auto control = config_->lmdb_root_key_;
        plugin_.reset();
        {
            const auto names = storage::lmdb::TableNames{{0, "control"}, {1, "a"}, {2, "b"}};
            const std::pair<int, unsigned int> tables[] = {{0, 0u}, {1, 0u}, {2, 0u}};
            const auto db = storage::lmdb::Database{names, path, tables};
            const auto value = stops ? std::string{storage::unencoded_view(root).substr(0, 31)}
                                     : std::string{storage::blank_key_};
            ASSERT_TRUE(db.Store(0, control, value).first) << name;
        }

        open();
        EXPECT_EQ(plugin_->FindBestRoot().has_value(), false == stops) << name;
        EXPECT_EQ(plugin_->Stopped(), stops) << name;
        EXPECT_EQ(plugin_->LoadRoot(), Key{}) << name;
    }
}

TEST_F(StoragePlugin, AVersionOneRootIsFoundAndABlankRootIsNeverCommitted)
{
    open();
    (void)plugin_->FindBestRoot();
    EXPECT_FALSE(plugin_->StoreRoot(Key{}));
    auto root = Key{};
    ASSERT_TRUE(plugin_->Store(root_record(0, 1), root));
    ASSERT_TRUE(plugin_->StoreRoot(root));
    EXPECT_FALSE(plugin_->StoreRoot(Key{}));
    EXPECT_EQ(plugin_->Primary().LoadRoot(), root);

    open();
    EXPECT_EQ(plugin_->FindBestRoot(), root);
    EXPECT_FALSE(plugin_->Stopped());
    EXPECT_EQ(plugin_->LoadRoot(), root);
}

TEST_F(StoragePlugin, LoadsSearchTheCurrentBucketFirst)
{
    open();
    (void)plugin_->FindBestRoot();
    auto key = Key{};
    ASSERT_TRUE(plugin_->Store("object", key));
    ASSERT_TRUE(plugin_->StoreRoot(key));
    bucket_ = Bucket::right;
    EXPECT_EQ(load(key), "object");
    ASSERT_TRUE(plugin_->EmptyBucket(Bucket::left));
    EXPECT_EQ(load(key), "<absent>");

    ASSERT_TRUE(plugin_->Store("object", key));
    ASSERT_TRUE(plugin_->StoreRoot(key));
    ASSERT_TRUE(plugin_->EmptyBucket(Bucket::left));
    EXPECT_EQ(load(key), "object");
}

TEST_F(StoragePlugin, ADamagedObjectIsRefusedWithoutEndingTheProcess)
{
    open();
    (void)plugin_->FindBestRoot();
    auto key = Key{};
    ASSERT_TRUE(plugin_->Store("precious record", key));
    ASSERT_TRUE(plugin_->StoreRoot(key));
    const auto path = config_->path_;
    plugin_.reset();
    {
        const auto names = storage::lmdb::TableNames{{0, "control"}, {1, "a"}, {2, "b"}};
        const std::pair<int, unsigned int> tables[] = {{0, 0u}, {1, 0u}, {2, 0u}};
        const auto db = storage::lmdb::Database{names, path, tables};
        ASSERT_TRUE(db.Store(1, storage::unencoded_view(key), "precious recorD").first);
    }
    open();
    EXPECT_EQ(load(key), "<absent>");
}

TEST_F(StoragePlugin, APluginThisBuildLacksLeavesStorageUnavailable)
{
    open();
    (void)plugin_->FindBestRoot();
    auto root = Key{};
    ASSERT_TRUE(plugin_->Store(root_record(7), root));
    ASSERT_TRUE(plugin_->StoreRoot(root));

    // Names saved by hand or by another build, alone or as the plugin to move the tree out of or into.
    for (const auto& [saved, option] : std::vector<std::pair<std::string, std::string>>{{"sqlite", ""},
                                                                                        {"fs", ""},
                                                                                        {"rocks", ""},
                                                                                        {"sqlite", "lmdb"},
                                                                                        {"fs", "lmdb"},
                                                                                        {"lmdb", "sqlite"}}) {
        write_settings("[storage]\nprimary_plugin = " + saved + "\n");
        open(option);
        EXPECT_TRUE(config_->usable_) << saved << " " << option;
        EXPECT_EQ(plugin_, nullptr) << saved << " " << option;
    }

    // The stored tree is untouched.
    write_settings("[storage]\nprimary_plugin = lmdb\n");
    open();
    ASSERT_NE(plugin_, nullptr);
    EXPECT_EQ(plugin_->FindBestRoot(), root);
}

TEST_F(StoragePlugin, AStoreThatCannotBeOpenedLeavesStorageUnavailable)
{
    open();
    const auto data = config_->path_ / "data.mdb";
    plugin_.reset();
    const auto junk = std::string(16384, 'Z');
    std::filesystem::remove(config_->path_ / "lock.mdb");
    std::ofstream{data, std::ios::binary | std::ios::trunc} << junk;

    open();
    EXPECT_EQ(plugin_, nullptr);
    auto in = std::ifstream{data, std::ios::binary};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{in}, {}), junk);
}

TEST_F(StoragePlugin, NoDataFolderLeavesStorageUnavailable)
{
    // Nothing may be made relative to the working directory either.
    struct Cwd
    {
        std::filesystem::path saved_{std::filesystem::current_path()};
        explicit Cwd(const std::filesystem::path& to) { std::filesystem::current_path(to); }
        ~Cwd() { std::filesystem::current_path(saved_); }
    };
    const auto here = temp_.Path() / "cwd";
    std::filesystem::create_directories(here);
    data_.clear();
    {
        const auto cwd = Cwd{here};

        for (const auto* plugin : {"", "lmdb", "mem"}) {
            open(plugin);
            EXPECT_FALSE(config_->usable_) << plugin;
            EXPECT_TRUE(config_->path_.empty()) << plugin;
            EXPECT_EQ(plugin_, nullptr) << plugin;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(here));
}

TEST_F(StoragePlugin, TheMemoryPluginStartsEmptyEveryTime)
{
    open("mem");
    EXPECT_EQ(plugin_->Primary().Description(), "memory database");
    auto key = Key{};
    ASSERT_TRUE(plugin_->Store(root_record(4), key));
    ASSERT_TRUE(plugin_->StoreRoot(key));
    EXPECT_EQ(load(key), root_record(4));
    open("mem");
    EXPECT_EQ(plugin_->FindBestRoot(), Key{});
    // The LMDB tree of earlier runs is untouched by memory sessions.
    open();
    EXPECT_EQ(plugin_->Primary().Description(), "lmdb");
    EXPECT_EQ(plugin_->FindBestRoot(), Key{});
}

TEST_F(StoragePlugin, OutsideToolsSeeTheTablesAndDigests)
{
    const auto python = std::filesystem::path{"/usr/bin/python3"};
    open();
    (void)plugin_->FindBestRoot();

    for (const auto* text : {"one", "two", "three"}) {
        auto key = Key{};
        ASSERT_TRUE(plugin_->Store(text, key));
    }

    auto root = Key{};
    ASSERT_TRUE(plugin_->Store(root_record(1), root));
    ASSERT_TRUE(plugin_->StoreRoot(root));
    const auto path = config_->path_;
    plugin_.reset();

    const auto script = temp_.Path() / "check.py";
    {
        auto* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("import hashlib, lmdb, sys\n"
                   "env = lmdb.open(sys.argv[1], max_dbs=3, readonly=True, lock=False)\n"
                   "count = 0\n"
                   "with env.begin() as txn:\n"
                   "    dbs = {n: env.open_db(n, txn=txn, create=False) for n in (b'control', b'a', b'b')}\n"
                   "    r = txn.get(b'root', db=dbs[b'control'])\n"
                   "    assert r is not None and len(r) == 32, r\n"
                   "    for name in (b'a', b'b'):\n"
                   "        for k, v in txn.cursor(db=dbs[name]):\n"
                   "            assert hashlib.sha256(v).digest() == k\n"
                   "            count += 1\n"
                   "print(count)\n",
                   f);
        std::fclose(f);
    }

    // What either tool finds wrong goes to the test's error output.
    const auto checked = ::test::run({python.string(), script.string(), path.string()});
    EXPECT_EQ(checked.status_, 0) << checked.output_;
    EXPECT_EQ(checked.output_, "4\n");

    const auto stat = ::test::run({"mdb_stat", "-a", path.string()});
    EXPECT_EQ(stat.status_, 0) << stat.output_;

    for (const auto* table : {"Status of control", "Status of a", "Status of b"}) {
        EXPECT_NE(stat.output_.find(table), std::string::npos) << stat.output_;
    }
}
} // namespace util_storage_plugin_tests
} // namespace
