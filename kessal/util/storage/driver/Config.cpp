#include "kessal/util/storage/driver/Config.hpp"

#include <source_location>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::util::storage::driver
{
namespace
{
constexpr auto section_ = std::string_view{"storage"};

auto str(std::string_view text) -> util::Pimpl<vqx::String>
{
    return vqx::String::Factory(std::string{text});
}
} // namespace

struct Config::Values
{
    std::string previous_;
    std::string primary_;
    bool migrate_{false};
    bool usable_{false};
    std::int64_t gc_interval_{3600};
    std::filesystem::path path_;
    std::string fs_primary_, fs_secondary_, fs_root_, fs_backup_, fs_encrypted_;
    std::string sqlite_primary_, sqlite_secondary_, sqlite_control_, sqlite_root_, sqlite_file_;
    std::string lmdb_primary_, lmdb_secondary_, lmdb_control_, lmdb_root_;

    Values(const api::internal::Paths& paths, api::Settings& file, const api::Options& options,
           const std::filesystem::path& dataFolder) noexcept
    {
        auto& settings = file.Internal();
        const auto section = str(section_);
        const auto get = [&](std::string_view key, std::string_view def, std::string& out) {
            auto newly = false;

            if (false == settings.CheckSet_str(section, str(key), str(def), out, newly)) { out = def; }
        };

        // Choosing the primary plugin.
        {
            auto value = vqx::String::Factory();
            auto exists = false;
            settings.Check_str(section, str("primary_plugin"), value, exists);
            previous_ = exists ? std::string{value->Get()} : std::string{};
            const auto option = options.StoragePrimaryPlugin();

            if (false == option.empty()) {
                primary_ = option;
                LogDetail()(std::source_location::current())("Using ")(
                    primary_)(" as primary storage plugin based on initialization arguments")
                    .Flush();
            } else if (memory_plugin_ == previous_) {
                // Only a run that asks for it keeps its tree in memory: taken from the file, every change
                // would be lost at exit while the tree on disk went unused.
                primary_ = default_plugin_;
                LogError()(std::source_location::current())(
                    "the settings name the in-memory storage plugin ")(
                    memory_plugin_)(", which keeps nothing across runs; refused: using ")(
                    primary_)(" instead")
                    .Flush();
            } else if (false == previous_.empty()) {
                primary_ = previous_;
                LogDetail()(std::source_location::current())("Using ")(
                    primary_)(" as primary storage plugin based saved configuration")
                    .Flush();
            } else {
                primary_ = default_plugin_;
                LogDetail()(std::source_location::current())("Using ")(primary_)(" as primary storage plugin")
                    .Flush();
            }

            if (primary_ != previous_) {
                // The in-memory plugin keeps nothing across runs: recording it would make the next run start
                // from an empty tree and move that over the stored one.
                if (memory_plugin_ != primary_) {
                    auto changed = false;
                    settings.Set_str(section, str("primary_plugin"), str(primary_), changed);
                }

                const auto involves_memory = (memory_plugin_ == primary_) || (memory_plugin_ == previous_);
                migrate_ = (false == previous_.empty()) && (false == involves_memory);

                if (migrate_) {
                    LogError()(std::source_location::current())("Migrating primary storage plugin from ")(
                        previous_)(" to ")(primary_)
                        .Flush();
                }
            }
        }

        // Garbage-collection interval.
        {
            auto value = std::int64_t{};
            auto newly = false;

            if (settings.CheckSet_long(section, str("gc_interval"), 3600, value, newly) && (value > 3600)) {
                gc_interval_ = value;
            }
        }

        // Storage folder.
        {
            auto folder = std::filesystem::path{};

            if (dataFolder.empty()) {
                // A relative folder would land wherever the process happens to run.
                LogError()(std::source_location::current())("No data folder given: storage is unavailable")
                    .Flush();
            } else if (false == api::internal::Paths::AppendFolder(folder, dataFolder, paths.Common())) {
                LogError()(std::source_location::current())("Failed to calculate storage path").Flush();
            } else if (false == api::internal::Paths::BuildFolderPath(folder)) {
                LogError()(std::source_location::current())("Failed to construct storage path").Flush();
                folder.clear();
            } else if (default_plugin_ == primary_) {
                auto lmdb = std::filesystem::path{};

                if (false ==
                    api::internal::Paths::AppendFolder(lmdb, folder, std::string{paths.Common()} + "_lmdb")) {
                    LogError()(std::source_location::current())("Failed to calculate lmdb storage path")
                        .Flush();
                    folder.clear();
                } else if (false == api::internal::Paths::BuildFolderPath(lmdb)) {
                    LogError()(std::source_location::current())("Failed to construct lmdb storage path")
                        .Flush();
                    folder.clear();
                } else {
                    folder = lmdb;
                }
            }

            if (false == folder.empty()) {
                auto ignored = std::string{};
                get("path", folder.string(), ignored);
            }

            path_ = folder;
            usable_ =
                (false == dataFolder.empty()) && ((memory_plugin_ == primary_) || (false == folder.empty()));
        }

        // Driver settings, in the order of the settings file.
        get("fs_primary", "a", fs_primary_);
        get("fs_secondary", "b", fs_secondary_);
        get("fs_root_file", "root", fs_root_);
        get("fs_backup_directory", "", fs_backup_);
        get("fs_encrypted_backup", "", fs_encrypted_);
        get("sqlite3_primary", "a", sqlite_primary_);
        get("sqlite3_secondary", "b", sqlite_secondary_);
        get("sqlite3_control", "control", sqlite_control_);
        get("sqlite3_root_key", "root", sqlite_root_);
        get("sqlite3_db_file", "kessal.sqlite3", sqlite_file_);
        get("lmdb_primary", "a", lmdb_primary_);
        get("lmdb_secondary", "b", lmdb_secondary_);
        get("lmdb_control", "control", lmdb_control_);
        get("lmdb_root_key", "root", lmdb_root_);

        // A settings file that cannot be written (a folder that takes no new files, a file that could not be
        // read and is kept as it is) leaves these values in memory: the storage then says for itself whether
        // it can run.
        if (false == settings.Save()) {
            LogError()(std::source_location::current())(
                "failed to save config file; the storage settings are "
                "kept in memory")
                .Flush();
        }
    }
};

Config::Config(const api::internal::Paths& paths, api::Settings& settings, const api::Options& options,
               const std::filesystem::path& dataFolder) noexcept
    : Config(Values{paths, settings, options, dataFolder})
{}

Config::Config(Values&& v) noexcept
    : previous_primary_plugin_(std::move(v.previous_))
    , primary_plugin_(std::move(v.primary_))
    , migrate_plugin_(v.migrate_)
    , usable_(v.usable_)
    , gc_interval_(v.gc_interval_)
    , path_(std::move(v.path_))
    , fs_primary_bucket_(std::move(v.fs_primary_))
    , fs_secondary_bucket_(std::move(v.fs_secondary_))
    , fs_root_file_(std::move(v.fs_root_))
    , fs_backup_directory_(std::move(v.fs_backup_))
    , fs_encrypted_backup_directory_(std::move(v.fs_encrypted_))
    , sqlite3_primary_bucket_(std::move(v.sqlite_primary_))
    , sqlite3_secondary_bucket_(std::move(v.sqlite_secondary_))
    , sqlite3_control_table_(std::move(v.sqlite_control_))
    , sqlite3_root_key_(std::move(v.sqlite_root_))
    , sqlite3_db_file_(std::move(v.sqlite_file_))
    , lmdb_primary_bucket_(std::move(v.lmdb_primary_))
    , lmdb_secondary_bucket_(std::move(v.lmdb_secondary_))
    , lmdb_control_table_(std::move(v.lmdb_control_))
    , lmdb_root_key_(std::move(v.lmdb_root_))
{}

Config::~Config() = default;
} // namespace kessal::util::storage::driver
