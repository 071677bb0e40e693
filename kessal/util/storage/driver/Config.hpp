#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kessal::api
{
class Options;
class Settings;
} // namespace kessal::api

namespace kessal::api::internal
{
class Paths;
} // namespace kessal::api::internal

namespace kessal::util::storage::driver
{
/// The storage configuration of one session, read from section "storage" of the settings file (missing keys
/// are written with their defaults and the file is saved). Read-only after construction: any thread.
class Config
{
public:
    static constexpr auto default_plugin_ = std::string_view{"lmdb"};
    /// The plugin kept only in memory: it is never recorded as the configured one.
    static constexpr auto memory_plugin_ = std::string_view{"mem"};

    const std::string previous_primary_plugin_;
    const std::string primary_plugin_;
    const bool migrate_plugin_;
    /// False when no storage folder could be set up for the chosen plugin (no data folder given, or the
    /// folder could not be made); no plugin is made from such a configuration.
    const bool usable_;
    const std::int64_t gc_interval_;
    const std::filesystem::path path_;
    const std::string fs_primary_bucket_;
    const std::string fs_secondary_bucket_;
    const std::string fs_root_file_;
    const std::string fs_backup_directory_;
    const std::string fs_encrypted_backup_directory_;
    const std::string sqlite3_primary_bucket_;
    const std::string sqlite3_secondary_bucket_;
    const std::string sqlite3_control_table_;
    const std::string sqlite3_root_key_;
    const std::string sqlite3_db_file_;
    const std::string lmdb_primary_bucket_;
    const std::string lmdb_secondary_bucket_;
    const std::string lmdb_control_table_;
    const std::string lmdb_root_key_;

    /// An empty `dataFolder` or a folder that cannot be made is logged and leaves the configuration unusable.
    /// Ends the process when the settings file cannot be saved.
    Config(const api::internal::Paths& paths, api::Settings& settings, const api::Options& options,
           const std::filesystem::path& dataFolder) noexcept;
    Config(const Config&) = delete;
    Config(Config&&) = delete;
    auto operator=(const Config&) -> Config& = delete;
    auto operator=(Config&&) -> Config& = delete;
    ~Config();

private:
    struct Values;

    Config(Values&& values) noexcept;
};
} // namespace kessal::util::storage::driver
