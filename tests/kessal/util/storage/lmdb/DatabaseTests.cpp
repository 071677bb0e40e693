#include <gtest/gtest.h>
#include <lmdb.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"
#include "tests/support/Faults.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace util_storage_lmdb_database_tests
{
namespace lmdb = kessal::util::storage::lmdb;

enum Table : int
{
    Plain = 0,
    Multi = 1,
    Spare = 2,
    Unopened = 7
};

class LMDBDatabase : public ::testing::Test
{
protected:
    static constexpr std::pair<int, unsigned int> tables_[] = {{Plain, 0}, {Multi, MDB_DUPSORT}, {Spare, 0}};

    test::TempDir dir_;
    lmdb::TableNames names_{{Plain, "plain"}, {Multi, "multi"}, {Spare, "spare"}, {Unopened, "unopened"}};
    lmdb::Database db_{names_, dir_.Path(), tables_};

    auto entries(int table, lmdb::Dir dir = lmdb::Dir::Forward) const
        -> std::vector<std::pair<std::string, std::string>>
    {
        auto out = std::vector<std::pair<std::string, std::string>>{};
        EXPECT_TRUE(db_.Read(
            table,
            [&](auto key, auto value) {
                out.emplace_back(key, value);
                return true;
            },
            dir));
        return out;
    }

    auto load(int table, std::string_view key) const -> std::string
    {
        auto out = std::string{"<absent>"};
        db_.Load(table, key, [&](auto value) { out.assign(value); });
        return out;
    }

    // Asked from another thread: a thread that holds a read-write transaction may not open a second one.
    auto load_elsewhere(int table, std::string_view key) const -> std::string
    {
        return std::async(std::launch::async, [&] { return load(table, key); }).get();
    }
};

TEST_F(LMDBDatabase, NumericKeysAreEightBytesLittleEndian)
{
    ASSERT_TRUE(db_.Store(Plain, std::size_t{1}, "one").first);
    ASSERT_TRUE(db_.Store(Plain, std::size_t{256}, "two hundred fifty-six").first);

    const auto got = entries(Plain);
    ASSERT_EQ(got.size(), 2u);
    // Bytewise order puts 256 (00 01 ...) before 1 (01 00 ...).
    EXPECT_EQ(got[0].first, (std::string{"\x00\x01\x00\x00\x00\x00\x00\x00", 8}));
    EXPECT_EQ(got[0].second, "two hundred fifty-six");
    EXPECT_EQ(got[1].first, (std::string{"\x01\x00\x00\x00\x00\x00\x00\x00", 8}));

    auto value = std::string{};
    EXPECT_TRUE(db_.Load(Plain, std::size_t{1}, [&](auto v) { value.assign(v); }));
    EXPECT_EQ(value, "one");
}

TEST_F(LMDBDatabase, LoadModesOnADuplicateTable)
{
    for (const auto* v : {"c", "a", "b"}) {
        ASSERT_TRUE(db_.Store(Multi, "key", v).first);
    }

    auto calls = std::vector<std::string>{};
    const auto collect = [&](auto v) { calls.emplace_back(v); };
    EXPECT_TRUE(db_.Load(Multi, "key", collect, lmdb::Mode::Multiple));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    EXPECT_TRUE(db_.Load(Multi, "key", collect, lmdb::Mode::One));
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    calls.clear();
    EXPECT_FALSE(db_.Load(Multi, "absent", collect, lmdb::Mode::Multiple));
    EXPECT_TRUE(calls.empty());

    // A plain table holds one value per key and a later store replaces it.
    ASSERT_TRUE(db_.Store(Plain, "key", "first").first);
    ASSERT_TRUE(db_.Store(Plain, "key", "second").first);
    EXPECT_TRUE(db_.Load(Plain, "key", collect, lmdb::Mode::Multiple));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    // Refused put flags come back with LMDB's code.
    const auto refused = db_.Store(Plain, "key", "third", MDB_NOOVERWRITE);
    EXPECT_FALSE(refused.first);
    EXPECT_EQ(refused.second, MDB_KEYEXIST);
    EXPECT_FALSE(lmdb::print(refused).empty());
}

TEST_F(LMDBDatabase, ChildStoresLiveAndDieWithTheirParent)
{
    {
        auto parent = db_.TransactionRW();
        ASSERT_TRUE(db_.Store(Plain, "aborted", "x", parent).first);
        ASSERT_TRUE(db_.Store(Spare, std::size_t{5}, "y", parent).first);
        EXPECT_TRUE(db_.Exists(Plain, "aborted", parent));
        EXPECT_EQ(load_elsewhere(Plain, "aborted"), "<absent>");
        EXPECT_TRUE(parent.Finalize(false));
    }
    EXPECT_EQ(load(Plain, "aborted"), "<absent>");
    EXPECT_TRUE(entries(Spare).empty());

    {
        // Without a success flag the destructor aborts too.
        auto parent = db_.TransactionRW();
        ASSERT_TRUE(db_.Store(Plain, "dropped", "x", parent).first);
    }
    EXPECT_EQ(load(Plain, "dropped"), "<absent>");

    {
        auto parent = db_.TransactionRW();
        ASSERT_TRUE(db_.Store(Plain, "kept", "x", parent).first);
        EXPECT_TRUE(db_.Delete(Plain, "kept", parent));
        ASSERT_TRUE(db_.Store(Plain, "kept", "y", parent).first);
        parent.SetSuccess(true);
        EXPECT_TRUE(parent.Success());
    }
    EXPECT_EQ(load(Plain, "kept"), "y");

    // An empty transaction as a parent gives a top-level one, committed with the parent.
    auto empty = lmdb::Transaction{};
    {
        auto child = db_.TransactionRW(&empty);
        ASSERT_TRUE(db_.Store(Plain, "nested", "z", child).first);
        EXPECT_TRUE(child.Finalize(true));
    }
    (void)empty.Finalize();
    EXPECT_EQ(load_elsewhere(Plain, "nested"), "z");
}

TEST_F(LMDBDatabase, FinalizeResults)
{
    auto empty = lmdb::Transaction{};
    EXPECT_FALSE(empty.Finalize());
    EXPECT_FALSE(empty.Finalize(true));

    auto txn = db_.TransactionRW();
    ASSERT_TRUE(db_.Store(Plain, "pending", "x", txn).first);
    EXPECT_TRUE(txn.Finalize(false));
    EXPECT_FALSE(txn.Finalize(true)); // now empty
    EXPECT_EQ(load(Plain, "pending"), "<absent>");

    auto ro = db_.TransactionRO();
    EXPECT_TRUE(ro.Finalize(false));
    // A read-only transaction cannot have children.
    auto ro2 = db_.TransactionRO();
    EXPECT_THROW((void)db_.TransactionRW(&ro2), std::runtime_error);
}

TEST_F(LMDBDatabase, ReadWalksUntilTheCallbackStops)
{
    auto calls = 0;
    EXPECT_TRUE(db_.Read(
        Plain, [&](auto, auto) { return ++calls, true; }, lmdb::Dir::Forward));
    EXPECT_EQ(calls, 0);

    for (const auto* k : {"a", "b", "c"}) {
        ASSERT_TRUE(db_.Store(Plain, k, k).first);
    }

    auto seen = std::vector<std::string>{};
    EXPECT_TRUE(db_.Read(
        Plain,
        [&](auto key, auto) {
            seen.emplace_back(key);
            return false;
        },
        lmdb::Dir::Backward));
    EXPECT_EQ(seen, (std::vector<std::string>{"c"}));

    const auto backward = entries(Plain, lmdb::Dir::Backward);
    ASSERT_EQ(backward.size(), 3u);
    EXPECT_EQ(backward.front().first, "c");
    EXPECT_EQ(backward.back().first, "a");
}

TEST_F(LMDBDatabase, ExistsOfKeysAndPairs)
{
    ASSERT_TRUE(db_.Store(Multi, "k", "one").first);
    ASSERT_TRUE(db_.Store(Multi, "k", "two").first);
    EXPECT_TRUE(db_.Exists(Multi, "k"));
    EXPECT_FALSE(db_.Exists(Multi, "other"));

    auto txn = db_.TransactionRO();
    EXPECT_TRUE(db_.Exists(Multi, "k", "two", txn));
    EXPECT_FALSE(db_.Exists(Multi, "k", "three", txn));
    EXPECT_TRUE(db_.Exists(Multi, "k", "", txn));
    EXPECT_FALSE(db_.Exists(Multi, "other", "one", txn));
}

TEST_F(LMDBDatabase, StoreOrUpdate)
{
    auto seen = std::vector<std::string>{};
    const auto append = [&](std::string_view current) {
        seen.emplace_back(current);
        return kessal::base::ByteArray{std::string{current} + "+"};
    };
    EXPECT_TRUE(db_.StoreOrUpdate(Plain, "k", append).first);
    EXPECT_TRUE(db_.StoreOrUpdate(Plain, "k", append).first);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "+"}));
    EXPECT_EQ(load(Plain, "k"), "++");

    const auto invalid = db_.StoreOrUpdate(Plain, "k", {});
    EXPECT_FALSE(invalid.first);
    EXPECT_EQ(invalid.second, -30780);
}

TEST_F(LMDBDatabase, DeletesAndPurges)
{
    ASSERT_TRUE(db_.Store(Multi, "k", "one").first);
    ASSERT_TRUE(db_.Store(Multi, "k", "two").first);
    ASSERT_TRUE(db_.Store(Multi, "j", "one").first);

    EXPECT_TRUE(db_.Delete(Multi, "k", "one"));
    EXPECT_FALSE(db_.Delete(Multi, "k", "one"));
    EXPECT_EQ(load(Multi, "k"), "two");
    EXPECT_TRUE(db_.Delete(Multi, "k"));
    EXPECT_FALSE(db_.Delete(Multi, "k"));
    EXPECT_EQ(entries(Multi).size(), 1u);

    ASSERT_TRUE(db_.Store(Plain, "p", "v").first);
    EXPECT_TRUE(db_.Delete(Plain));
    EXPECT_TRUE(entries(Plain).empty());
    EXPECT_TRUE(db_.Store(Plain, "p", "after").first);

    auto txn = db_.TransactionRW();
    EXPECT_TRUE(db_.PurgeTables({}, txn));
    const std::pair<int, unsigned int> purge[] = {{Multi, MDB_DUPSORT}, {Unopened, 0}};
    EXPECT_TRUE(db_.PurgeTables(purge, txn));
    ASSERT_TRUE(txn.Finalize(true));
    EXPECT_TRUE(entries(Multi).empty());
    EXPECT_EQ(load(Plain, "p"), "after");
    // The purged table still holds duplicates.
    ASSERT_TRUE(db_.Store(Multi, "k", "1").first);
    ASSERT_TRUE(db_.Store(Multi, "k", "2").first);
    auto count = 0;
    EXPECT_TRUE(db_.Load(
        Multi, "k", [&](auto) { ++count; }, lmdb::Mode::Multiple));
    EXPECT_EQ(count, 2);
}

TEST_F(LMDBDatabase, UnopenedTablesFailSoftly)
{
    EXPECT_FALSE(db_.Load(Unopened, "k", [](auto) {}));
    EXPECT_FALSE(db_.Store(Unopened, "k", "v").first);
    EXPECT_FALSE(db_.Read(
        Unopened, [](auto, auto) { return true; }, lmdb::Dir::Forward));
    EXPECT_FALSE(db_.Exists(Unopened, "k"));
    EXPECT_FALSE(db_.Delete(Unopened));
    EXPECT_FALSE(db_.StoreOrUpdate(Unopened, "k", [](auto) { return kessal::base::ByteArray{}; }).first);
}

TEST_F(LMDBDatabase, FilesAreTheOwnersOnly)
{
    ASSERT_TRUE(db_.Store(Plain, "k", "v").first);

    for (const auto* name : {"data.mdb", "lock.mdb"}) {
        struct stat info
        {};
        ASSERT_EQ(::stat((dir_.Path() / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(LMDBDatabaseReopen, DataSurvivesReopening)
{
    const auto dir = test::TempDir{};
    const auto names = lmdb::TableNames{{0, "only"}};
    const std::pair<int, unsigned int> tables[] = {{0, 0}};
    {
        auto db = lmdb::Database{names, dir.Path(), tables};
        ASSERT_TRUE(db.Store(0, "k", "v").first);
    }
    auto db = lmdb::Database{names, dir.Path(), tables};
    auto value = std::string{};
    EXPECT_TRUE(db.Load(0, "k", [&](auto v) { value.assign(v); }));
    EXPECT_EQ(value, "v");
}

TEST(LMDBDatabaseReopen, AnEnvironmentThatCannotBeOpenedFailsSoftly)
{
    const auto dir = test::TempDir{};
    const auto names = lmdb::TableNames{{0, "only"}};
    const std::pair<int, unsigned int> tables[] = {{0, 0}};
    const auto junk = std::string(16384, 'Z');
    const auto damaged = dir.Path() / "damaged";
    const auto file = dir.Path() / "file";
    std::filesystem::create_directories(damaged);
    std::ofstream{damaged / "data.mdb", std::ios::binary} << junk;
    std::ofstream{file, std::ios::binary} << "not a folder";

    for (const auto& folder : {damaged, dir.Path() / "missing", file}) {
        const auto db = lmdb::Database{names, folder, tables};
        EXPECT_FALSE(db.IsValid()) << folder;
        EXPECT_FALSE(db.Load(0, "k", [](auto) {})) << folder;
        EXPECT_FALSE(db.Store(0, "k", "v").first) << folder;
        EXPECT_FALSE(db.Exists(0, "k")) << folder;
        EXPECT_FALSE(db.Read(
            0, [](auto, auto) { return true; }, lmdb::Dir::Forward))
            << folder;
        EXPECT_FALSE(db.Delete(0)) << folder;
        EXPECT_THROW((void)db.TransactionRO(), std::runtime_error) << folder;
        EXPECT_THROW((void)db.TransactionRW(), std::runtime_error) << folder;
    }

    // The damaged file is left as it was for whoever can repair it.
    auto in = std::ifstream{damaged / "data.mdb", std::ios::binary};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{in}, {}), junk);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));

    // A database that opens is valid.
    EXPECT_TRUE((lmdb::Database{names, dir.Path(), tables}.IsValid()));
}

// A first open on a disk with little or no room: a clear failure that leaves no files, or a database that
// works, never SIGBUS from a mapped page without room behind it.
TEST(LMDBDatabaseFaults, ANewEnvironmentOnAFullDiskFailsCleanly)
{
    const auto names = lmdb::TableNames{{0, "only"}};
    const std::pair<int, unsigned int> tables[] = {{0, 0}};

    for (const auto leave : {0u, 16u << 10, 72u << 10, 96u << 10}) {
        SCOPED_TRACE(leave);
        auto disk = test::SmallDisk{1u << 20};

        if (false == disk.Mounted()) { GTEST_SKIP() << disk.Why(); }

        const auto folder = disk.Path() / "db";
        std::filesystem::create_directories(folder);
        disk.Fill(leave);
        auto db = lmdb::Database{names, folder, tables};

        if (db.IsValid()) {
            // Whatever does not fit is refused.
            (void)db.Store(0, "k", std::string(256u << 10, 'v'));
        } else {
            EXPECT_TRUE(std::filesystem::is_empty(folder));
        }

        // With room again, the folder holds a working database.
        disk.Unfill();
        auto again = lmdb::Database{names, folder, tables};
        ASSERT_TRUE(again.IsValid());
        EXPECT_TRUE(again.Store(0, "k", "v").first);
    }
}

// A database on a file system that became read-only: a clear failure that changes nothing, and the data is
// there again once the file system is writable.
TEST(LMDBDatabaseFaults, AReadOnlyDiskIsRefusedAndKeepsTheData)
{
    const auto names = lmdb::TableNames{{0, "only"}};
    const std::pair<int, unsigned int> tables[] = {{0, 0}};
    auto disk = test::SmallDisk{1u << 20};

    if (false == disk.Mounted()) { GTEST_SKIP() << disk.Why(); }

    {
        auto db = lmdb::Database{names, disk.Path(), tables};
        ASSERT_TRUE(db.Store(0, "k", "v").first);
    }

    const auto before = test::ReadFile(disk.Path() / "data.mdb");
    disk.ReadOnly(true);
    {
        const auto db = lmdb::Database{names, disk.Path(), tables};
        EXPECT_FALSE(db.IsValid());
        EXPECT_FALSE(db.Store(0, "k", "w").first);
    }
    disk.ReadOnly(false);
    EXPECT_EQ(test::ReadFile(disk.Path() / "data.mdb"), before);
    auto db = lmdb::Database{names, disk.Path(), tables};
    auto value = std::string{};
    EXPECT_TRUE(db.Load(0, "k", [&](auto v) { value.assign(v); }));
    EXPECT_EQ(value, "v");
}

// Damage in the meta pages, whose fields LMDB trusts (a page size of 0 divides by zero, a last page past the
// end of the file maps pages that are not there): the database is refused and the file kept as it was.
TEST(LMDBDatabaseFaults, DamagedMetaPagesAreRefused)
{
    const auto names = lmdb::TableNames{{0, "only"}};
    const std::pair<int, unsigned int> tables[] = {{0, 0}};
    const auto page = std::size_t{4096};
    const auto put = [](std::string& bytes, std::size_t at, auto value) {
        std::memcpy(bytes.data() + at, &value, sizeof(value));
    };
    const struct
    {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"page size 0 in meta 0", [&](std::string& b) { put(b, 40, std::uint32_t{0}); }},
        {"page size 0 in meta 1", [&](std::string& b) { put(b, page + 40, std::uint32_t{0}); }},
        {"odd page size", [&](std::string& b) { put(b, page + 40, std::uint32_t{4095}); }},
        {"wrong magic", [&](std::string& b) { put(b, 16, std::uint32_t{0xDEADBEEF}); }},
        {"other format version", [&](std::string& b) { put(b, page + 20, std::uint32_t{2}); }},
        {"not a meta page", [&](std::string& b) { put(b, page + 10, std::uint16_t{0x02}); }},
        {"last page past the end", [&](std::string& b) { put(b, 136, std::uint64_t{1u << 20}); }},
        {"root past the last page", [&](std::string& b) { put(b, page + 128, std::uint64_t{1u << 20}); }},
        {"cut short", [&](std::string& b) { b.resize(page + 64); }},
        {"cut to the meta pages", [&](std::string& b) { b.resize(2 * page); }},
        {"zeros", [&](std::string& b) { b.assign(b.size(), '\0'); }},
    };

    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const auto dir = test::TempDir{};
        {
            auto db = lmdb::Database{names, dir.Path(), tables};
            auto txn = db.TransactionRW();

            for (auto i = 0; i < 200; ++i) {
                ASSERT_TRUE(db.Store(0, "key " + std::to_string(i), std::string(100, 'v'), txn).first);
            }

            ASSERT_TRUE(txn.Finalize(true));
        }

        const auto file = dir.Path() / "data.mdb";
        auto bytes = test::ReadFile(file);
        ASSERT_GT(bytes.size(), 3 * page);
        damage(bytes);
        std::ofstream{file, std::ios::binary | std::ios::trunc} << bytes;
        const auto db = lmdb::Database{names, dir.Path(), tables};
        EXPECT_FALSE(db.IsValid());
        EXPECT_FALSE(db.Load(0, "key 1", [](auto) {}));
        EXPECT_EQ(test::ReadFile(file), bytes);
    }
}
} // namespace util_storage_lmdb_database_tests
} // namespace
