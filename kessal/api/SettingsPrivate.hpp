#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "kessal/api/Settings.internal.hpp"

namespace kessal::api::internal
{
class Paths;
} // namespace kessal::api::internal

namespace kessal::api
{
/// A settings file kept in a SimpleIni document: names compared without regard to ASCII case, texts as
/// bytes, one value per key, no multi-line values, no quote handling, " = " between key and value.
class SettingsPrivate final : public internal::Settings
{
public:
    class SettingsPvt;

    /// The empty text passed by the operations without a comment.
    [[nodiscard]] static auto blank_() noexcept -> const String&;

    auto CheckSetSection(const String& section, const String& comment, bool& newly) -> bool final;
    auto CheckSet_bool(const String& section, const String& key, bool def, bool& out, bool& newly)
        -> bool final;
    auto CheckSet_bool(const String& section, const String& key, bool def, bool& out, bool& newly,
                       const String& comment) -> bool final;
    auto CheckSet_long(const String& section, const String& key, std::int64_t def, std::int64_t& out,
                       bool& newly) -> bool final;
    auto CheckSet_long(const String& section, const String& key, std::int64_t def, std::int64_t& out,
                       bool& newly, const String& comment) -> bool final;
    auto CheckSet_str(const String& section, const String& key, const String& def, String& out, bool& newly)
        -> bool final;
    auto CheckSet_str(const String& section, const String& key, const String& def, String& out, bool& newly,
                      const String& comment) -> bool final;
    auto CheckSet_str(const String& section, const String& key, const String& def, std::string& out,
                      bool& newly) -> bool final;
    auto CheckSet_str(const String& section, const String& key, const String& def, std::string& out,
                      bool& newly, const String& comment) -> bool final;
    auto Check_bool(const String& section, const String& key, bool& out, bool& exists) const -> bool final;
    auto Check_long(const String& section, const String& key, std::int64_t& out, bool& exists) const
        -> bool final;
    auto Check_str(const String& section, const String& key, String& out, bool& exists) const -> bool final;
    [[nodiscard]] auto HasConfigFilePath() const -> bool final;
    [[nodiscard]] auto IsEmpty() const -> bool final;
    [[nodiscard]] auto IsLoaded() const -> bool final;
    auto Load() -> bool final;
    [[nodiscard]] auto Refusal() const -> std::string final;
    auto ReadBool(std::string_view section, std::string_view key, bool& out) const -> bool final;
    auto ReadNumber(std::string_view section, std::string_view key, std::int64_t& out) const -> bool final;
    auto ReadString(std::string_view section, std::string_view key, Writer&& out) const -> bool final;
    auto Save() -> bool final;
    auto SetConfigFilePath(const String& path) -> void final;
    auto SetOption_bool(const String& section, const String& key, bool& value) -> bool final;
    auto Set_bool(const String& section, const String& key, bool value, bool& changed) -> bool final;
    auto Set_bool(const String& section, const String& key, bool value, bool& changed, const String& comment)
        -> bool final;
    auto Set_long(const String& section, const String& key, std::int64_t value, bool& changed) -> bool final;
    auto Set_long(const String& section, const String& key, std::int64_t value, bool& changed,
                  const String& comment) -> bool final;
    auto Set_str(const String& section, const String& key, const String& value, bool& changed) -> bool final;
    auto Set_str(const String& section, const String& key, const String& value, bool& changed,
                 const String& comment) -> bool final;
    auto WriteBool(std::string_view section, std::string_view key, bool value) -> bool final;
    auto WriteNumber(std::string_view section, std::string_view key, std::int64_t value) -> bool final;
    auto WriteString(std::string_view section, std::string_view key, std::string_view value) -> bool final;
    auto Reset() -> bool final;

    /// Loads `file`; see kessal::factory::Settings.
    SettingsPrivate(const internal::Paths& paths, std::string_view file) noexcept;

    /// Saves the document; a failure is an error line.
    ~SettingsPrivate() final;

private:
    const internal::Paths& paths_;
    std::unique_ptr<SettingsPvt> document_;
    std::atomic<bool> loaded_;
    mutable std::recursive_mutex lock_;
    std::string path_;
    // False while a file exists at the path that could neither be read nor moved aside: it is never
    // replaced then.
    bool may_write_;
    // Set when the file exists but this user may not read it.
    std::string refusal_;

    [[nodiscard]] auto check_str(std::string_view section, std::string_view key, std::string& out) const
        -> bool;
    auto init() -> void;
    auto load() -> bool;
    auto move_aside() -> bool;
    auto remove_leftovers() const noexcept -> void;
    auto set_str(std::string_view section, std::string_view key, std::string_view value, bool& changed,
                 std::string_view comment) -> bool;
};
} // namespace kessal::api
