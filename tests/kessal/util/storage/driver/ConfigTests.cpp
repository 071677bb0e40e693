#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace util_storage_driver_config_tests
{
namespace fs = std::filesystem;
using kessal::util::storage::driver::Config;

class StorageConfig : public ::testing::Test
{
protected:
    test::TempDir temp_;
    kessal::api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};
    fs::path file_{paths_.ClientConfigFilePath(0)};
    fs::path data_{paths_.ClientDataFolder(0)};

    auto config(std::string_view plugin = {}) -> std::unique_ptr<Config>
    {
        auto settings = kessal::api::Settings{kessal::factory::Settings(paths_, file_)};
        auto options = kessal::api::Options{};

        if (false == plugin.empty()) { options.ImportOption("vq_storage_plugin", plugin); }

        return std::make_unique<Config>(paths_, settings, options, data_);
    }

    auto write(const std::string& text) -> void
    {
        fs::create_directories(file_.parent_path());
        std::ofstream{file_, std::ios::binary} << text;
    }

    /// The keys of section "storage", in file order, with their values.
    auto stored() const -> std::vector<std::pair<std::string, std::string>>
    {
        auto in = std::ifstream{file_};
        auto out = std::vector<std::pair<std::string, std::string>>{};
        auto inside = false;

        for (auto line = std::string{}; std::getline(in, line);) {
            if (line.starts_with("[")) {
                inside = (line == "[storage]");
            } else if (inside && (line.find('=') != std::string::npos)) {
                const auto at = line.find('=');
                auto key = line.substr(0, at);
                auto value = line.substr(at + 1);
                while (key.ends_with(' ')) {
                    key.pop_back();
                }
                while (value.starts_with(' ')) {
                    value.erase(0, 1);
                }
                out.emplace_back(key, value);
            }
        }

        return out;
    }

    auto value(std::string_view key) const -> std::string
    {
        for (const auto& [k, v] : stored()) {
            if (k == key) { return v; }
        }

        return "<missing>";
    }
};

TEST_F(StorageConfig, AFirstRunWritesEveryKeyWithItsDefault)
{
    const auto c = config();
    const auto lmdb = data_ / "storage" / "storage_lmdb/";

    EXPECT_EQ(c->primary_plugin_, "lmdb");
    EXPECT_TRUE(c->previous_primary_plugin_.empty());
    EXPECT_FALSE(c->migrate_plugin_);
    EXPECT_TRUE(c->usable_);
    EXPECT_EQ(c->gc_interval_, 3600);
    EXPECT_EQ(c->path_, lmdb);
    EXPECT_TRUE(fs::is_directory(lmdb));
    struct stat info
    {};
    ASSERT_EQ(::stat(lmdb.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(c->lmdb_control_table_, "control");
    EXPECT_EQ(c->lmdb_root_key_, "root");

    const auto expected = std::vector<std::pair<std::string, std::string>>{
        {"primary_plugin", "lmdb"},
        {"gc_interval", "3600"},
        {"path", lmdb.string()},
        {"fs_primary", "a"},
        {"fs_secondary", "b"},
        {"fs_root_file", "root"},
        {"fs_backup_directory", ""},
        {"fs_encrypted_backup", ""},
        {"sqlite3_primary", "a"},
        {"sqlite3_secondary", "b"},
        {"sqlite3_control", "control"},
        {"sqlite3_root_key", "root"},
        {"sqlite3_db_file", "kessal.sqlite3"},
        {"lmdb_primary", "a"},
        {"lmdb_secondary", "b"},
        {"lmdb_control", "control"},
        {"lmdb_root_key", "root"},
    };
    EXPECT_EQ(stored(), expected);

    // A second run reads the same values and changes nothing.
    const auto again = config();
    EXPECT_EQ(again->primary_plugin_, "lmdb");
    EXPECT_EQ(again->previous_primary_plugin_, "lmdb");
    EXPECT_FALSE(again->migrate_plugin_);
    EXPECT_EQ(stored(), expected);
}

TEST_F(StorageConfig, GarbageCollectionIntervalHasAFloor)
{
    for (const auto& [given, expected] : std::vector<std::pair<std::string, std::int64_t>>{
             {"60", 3600}, {"0", 3600}, {"-5", 3600}, {"3600", 3600}, {"3601", 3601}, {"7200", 7200}}) {
        write("[storage]\ngc_interval = " + given + "\n");
        EXPECT_EQ(config()->gc_interval_, expected) << given;
    }
}

TEST_F(StorageConfig, TheMemoryPluginIsNeverRecorded)
{
    (void)config();
    ASSERT_EQ(value("primary_plugin"), "lmdb");

    const auto mem = config("mem");
    EXPECT_EQ(mem->primary_plugin_, "mem");
    EXPECT_FALSE(mem->migrate_plugin_);
    EXPECT_EQ(mem->path_, data_ / "storage/");
    EXPECT_EQ(value("primary_plugin"), "lmdb");

    // Back without the option: the recorded plugin, nothing to move.
    const auto back = config();
    EXPECT_EQ(back->primary_plugin_, "lmdb");
    EXPECT_FALSE(back->migrate_plugin_);
}

TEST_F(StorageConfig, PluginChoiceAndMigration)
{
    // A hand-written "mem" would lose every change at exit and hide the tree on disk: it is refused, the
    // tree on disk is used and nothing moves.
    write("[storage]\nprimary_plugin = mem\n");
    const auto saved = config();
    EXPECT_EQ(saved->primary_plugin_, "lmdb");
    EXPECT_FALSE(saved->migrate_plugin_);
    EXPECT_TRUE(saved->usable_);
    EXPECT_EQ(saved->path_, data_ / "storage" / "storage_lmdb/");
    EXPECT_EQ(value("primary_plugin"), "lmdb");
    write("[storage]\nprimary_plugin = mem\n");

    const auto out = config("lmdb");
    EXPECT_EQ(out->previous_primary_plugin_, "mem");
    EXPECT_FALSE(out->migrate_plugin_);
    EXPECT_EQ(value("primary_plugin"), "lmdb");

    // A real change of plugin between runs asks for a migration and is recorded.
    write("[storage]\nprimary_plugin = sqlite\n");
    const auto changed = config();
    EXPECT_EQ(changed->primary_plugin_, "sqlite");
    const auto migrated = config("lmdb");
    EXPECT_TRUE(migrated->migrate_plugin_);
    EXPECT_EQ(migrated->previous_primary_plugin_, "sqlite");
    EXPECT_EQ(value("primary_plugin"), "lmdb");
}

TEST_F(StorageConfig, TheComputedFolderWinsOverTheStoredPath)
{
    write("[storage]\npath = /elsewhere\n");
    const auto c = config();
    EXPECT_EQ(c->path_, data_ / "storage" / "storage_lmdb/");
    EXPECT_EQ(value("path"), "/elsewhere");
}
} // namespace util_storage_driver_config_tests
} // namespace
