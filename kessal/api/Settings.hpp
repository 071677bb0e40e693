#pragma once

#include <memory>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
namespace internal
{
class Settings;
} // namespace internal

/// One of the library's INI settings files (kessal.cfg-0, client.cfg-N, server.cfg-N). The context keeps
/// one per file path for its whole life; destroying it saves the file.
class Settings
{
public:
    /// Copies the stored text (empty when there is none) into `out`; the copy's result.
    auto ReadString(std::string_view section, std::string_view key, Writer&& out) const noexcept -> bool;
    /// Stores the value in memory; see internal::Settings::Set_str.
    auto WriteString(std::string_view section, std::string_view key, std::string_view value) noexcept -> bool;
    /// Writes the file (atomically: a temporary file, synced, renamed over the old one).
    auto Save() noexcept -> bool;

    [[nodiscard]] auto Internal() noexcept -> internal::Settings&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Settings&;

    /// Takes ownership; a null implementation is a broken invariant.
    explicit Settings(std::unique_ptr<internal::Settings> imp) noexcept;
    Settings(const Settings&) = delete;
    Settings(Settings&&) = delete;
    auto operator=(const Settings&) -> Settings& = delete;
    auto operator=(Settings&&) -> Settings& = delete;
    ~Settings();

private:
    std::unique_ptr<internal::Settings> imp_;
};
} // namespace kessal::api
