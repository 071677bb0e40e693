#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::internal
{
/// The data folder and the names below it, fixed at construction.
class PathsPrivate
{
public:
    using path = std::filesystem::path;

    static constexpr std::string_view client_data_folder_{"client_data"};
    static constexpr std::string_view server_data_folder_{"server_data"};
    static constexpr std::string_view client_config_file_{"client.cfg"};
    static constexpr std::string_view kessal_config_file_{"kessal.cfg"};
    static constexpr std::string_view server_config_file_{"server.cfg"};
    static constexpr std::string_view lock_file_{"kessal.lock"};

    const path root_;
    // Set once by Paths::Init; the paths never keep the crypto services alive.
    std::weak_ptr<const api::Crypto> crypto_;

    /// `home` empty selects the per-user default. Throws std::runtime_error ("Unable to determine home
    /// directory.") when `home` is empty and the process has no home folder.
    [[nodiscard]] static auto select_root(const path& home) noexcept(false) -> path;

    /// A session folder below the root: the name, then "-" and the session number unless `legacy` is set
    /// and the number is 0; ends in a separator.
    [[nodiscard]] auto get_path(std::string_view name, std::int32_t session, bool legacy) const noexcept
        -> path;
    /// The same without the trailing separator, and always with the number.
    [[nodiscard]] auto get_file(std::string_view name, std::int32_t session) const noexcept -> path;

    /// Throws as select_root does.
    explicit PathsPrivate(const path& home) noexcept(false);
};
} // namespace kessal::api::internal
