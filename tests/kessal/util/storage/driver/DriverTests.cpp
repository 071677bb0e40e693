#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/Driver.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/driver/Factory.hpp"
#include "kessal/util/storage/driver/PendingWrite.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace util_storage_driver_driver_tests
{
namespace storage = kessal::util::storage;
using storage::Bucket;
using storage::Key;

auto key(char fill) -> Key
{
    return kessal::Hash{std::string(32, fill)};
}

/// A storage configuration over a temporary data folder.
class ConfigFixture
{
public:
    test::TempDir temp_;
    kessal::api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};
    std::unique_ptr<storage::driver::Config> config_;

    explicit ConfigFixture(std::string_view plugin = {})
    {
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};
        auto options = kessal::api::Options{};

        if (false == plugin.empty()) { options.ImportOption("vq_storage_plugin", plugin); }

        config_ =
            std::make_unique<storage::driver::Config>(paths_, settings, options, paths_.ClientDataFolder(0));
    }
};

using Maker = std::function<std::unique_ptr<storage::Driver>(const kessal::api::Crypto&,
                                                             const storage::driver::Config&)>;

class StorageDriver : public ::testing::TestWithParam<std::pair<const char*, Maker>>
{
protected:
    test::Session session_;
    ConfigFixture config_{GetParam().first};
    std::unique_ptr<storage::Driver> driver_{GetParam().second(session_.Crypto(), *config_.config_)};

    auto load(const Key& k, storage::Search order = storage::Search::ltr) const -> std::string
    {
        auto out = std::string{};

        return driver_->Load(kessal::util::LogTrace(), k, order, kessal::util::writer(out)) ? out
                                                                                            : "<absent>";
    }
};

TEST_P(StorageDriver, RootCommitsAndBuckets)
{
    EXPECT_EQ(driver_->LoadRoot(), Key{});

    ASSERT_TRUE(driver_->Commit(key('r'), {}, Bucket::left));
    EXPECT_EQ(driver_->LoadRoot(), key('r'));
    ASSERT_TRUE(driver_->Commit(Key{}, {}, Bucket::left));
    EXPECT_EQ(driver_->LoadRoot(), Key{});

    auto batch = storage::driver::PendingWrite{};
    batch.Add(key('a'), "in left");
    batch.Add(key('b'), "also in left");
    ASSERT_TRUE(driver_->Commit(key('r'), batch.Get(), Bucket::left));
    batch.Reset();
    batch.Add(key('a'), "in right");
    batch.Add(key('c'), "only in right");
    ASSERT_TRUE(driver_->Store(batch.Get(), Bucket::right));
    EXPECT_EQ(driver_->LoadRoot(), key('r'));

    EXPECT_EQ(load(key('a'), storage::Search::ltr), "in left");
    EXPECT_EQ(load(key('a'), storage::Search::rtl), "in right");
    EXPECT_EQ(load(key('b'), storage::Search::rtl), "also in left");
    EXPECT_EQ(load(key('c'), storage::Search::ltr), "only in right");
    EXPECT_EQ(load(key('d')), "<absent>");

    ASSERT_TRUE(driver_->EmptyBucket(Bucket::right));
    EXPECT_EQ(load(key('c')), "<absent>");
    EXPECT_EQ(load(key('a'), storage::Search::rtl), "in left");
    EXPECT_EQ(driver_->LoadRoot(), key('r'));
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, StorageDriver,
    ::testing::Values(std::pair<const char*, Maker>{"lmdb", &kessal::factory::StorageLMDB},
                      std::pair<const char*, Maker>{"mem", &kessal::factory::StorageMemDB}),
    [](const auto& info) { return std::string{info.param.first}; });

TEST(StorageLMDBDriver, OnDiskFormat)
{
    auto session = test::Session{};
    auto fixture = ConfigFixture{};
    const auto& config = *fixture.config_;
    {
        const auto driver = kessal::factory::StorageLMDB(session.Crypto(), config);
        EXPECT_EQ(driver->Description(), "lmdb");
        auto batch = storage::driver::PendingWrite{};
        batch.Add(key('a'), "value");
        ASSERT_TRUE(driver->Commit(key('r'), batch.Get(), Bucket::right));
    }

    const auto names = storage::lmdb::TableNames{{0, "control"}, {1, "a"}, {2, "b"}};
    const std::pair<int, unsigned int> tables[] = {{0, 0u}, {1, 0u}, {2, 0u}};
    const auto db = storage::lmdb::Database{names, config.path_, tables};
    auto root = std::string{};
    EXPECT_TRUE(db.Load(0, "root", [&](auto v) { root.assign(v); }));
    EXPECT_EQ(root, std::string(32, 'r'));
    auto right = std::vector<std::pair<std::string, std::string>>{};
    db.Read(
        2, [&](auto k, auto v) { return right.emplace_back(k, v), true; }, storage::lmdb::Dir::Forward);
    EXPECT_EQ(right, (std::vector<std::pair<std::string, std::string>>{{std::string(32, 'a'), "value"}}));
    EXPECT_FALSE(db.Exists(1, std::string(32, 'a')));
}

TEST(StorageLMDBDriver, AFailedPutLeavesNothingOfTheBatch)
{
    auto session = test::Session{};
    auto fixture = ConfigFixture{};
    const auto driver = kessal::factory::StorageLMDB(session.Crypto(), *fixture.config_);
    ASSERT_TRUE(driver->Commit(key('r'), {}, Bucket::left));

    auto batch = storage::driver::PendingWrite{};
    batch.Add(key('a'), "first");
    // LMDB refuses keys over 511 bytes.
    batch.Add(Key{std::string(600, 'k')}, "second");
    EXPECT_FALSE(driver->Commit(key('s'), batch.Get(), Bucket::left));
    EXPECT_EQ(driver->LoadRoot(), key('r'));
    auto out = std::string{};
    EXPECT_FALSE(
        driver->Load(kessal::util::LogTrace(), key('a'), storage::Search::ltr, kessal::util::writer(out)));
}

TEST(StoragePendingWrite, ViewsFollowTheValues)
{
    auto batch = storage::driver::PendingWrite{};
    batch.Add(key('a'), "one");
    {
        auto writer = batch.Add(key('b'));
        ASSERT_TRUE(kessal::util::copy("written later", std::move(writer)));
    }
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch.Data()[0], "one");
    EXPECT_TRUE(batch.Data()[1].empty());
    batch.RecalculateViews();
    EXPECT_EQ(batch.Data()[1], "written later");
    EXPECT_EQ(batch.Keys()[1], key('b'));

    auto other = storage::driver::PendingWrite{};
    other.swap(batch);
    EXPECT_EQ(batch.size(), 0u);
    EXPECT_EQ(other.size(), 2u);
    other.Reset();
    EXPECT_EQ(other.size(), 0u);
}

// A refilled batch reuses the buffers of its earlier values: none of their bytes may show through.
TEST(StoragePendingWrite, RefilledBatchHoldsOnlyTheNewValues)
{
    auto batch = storage::driver::PendingWrite{};
    batch.Add(key('a'), std::string(5000, 'x'));
    batch.Add(key('b'), "short");
    batch.Reset();
    batch.Add(key('c'), "ab");
    {
        auto writer = batch.Add(key('d'));
        ASSERT_TRUE(kessal::util::copy("appended", std::move(writer)));
    }
    batch.Add(key('e'), "fresh");
    batch.RecalculateViews();
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch.Data()[0], "ab");
    EXPECT_EQ(batch.Data()[1], "appended");
    EXPECT_EQ(batch.Data()[2], "fresh");
    EXPECT_EQ(batch.Keys()[2], key('e'));
}
} // namespace util_storage_driver_driver_tests
} // namespace
