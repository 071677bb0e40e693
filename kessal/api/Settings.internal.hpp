#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::api::internal
{
/// One INI settings file in memory. Sections and keys are found whatever the case of their ASCII letters.
/// Changes stay in memory until `Save` (or the object's destruction) writes the file.
///
/// Unless said otherwise an operation returns true on success. An empty section or key is a broken
/// invariant. Writes refuse, with an error line and false, a section, key, value or comment that would
/// change the file's structure: line breaks and NUL bytes anywhere, brackets in section names, "=" in keys,
/// comment lines that do not start with ";" or "#". Every operation holds the object's recursive lock.
class Settings
{
public:
    using String = vqx::String;

    /// Creates the section, with the comment above it, when it does not exist. `newly` tells whether the
    /// section is new or has no keys.
    virtual auto CheckSetSection(const String& section, const String& comment, bool& newly) -> bool = 0;
    /// The stored value, or the default written when none is stored (`newly` true).
    virtual auto CheckSet_bool(const String& section, const String& key, bool def, bool& out, bool& newly)
        -> bool = 0;
    virtual auto CheckSet_bool(const String& section, const String& key, bool def, bool& out, bool& newly,
                               const String& comment) -> bool = 0;
    virtual auto CheckSet_long(const String& section, const String& key, std::int64_t def, std::int64_t& out,
                               bool& newly) -> bool = 0;
    virtual auto CheckSet_long(const String& section, const String& key, std::int64_t def, std::int64_t& out,
                               bool& newly, const String& comment) -> bool = 0;
    /// An empty default writes the key with an empty value; the result is then empty and `newly` false.
    virtual auto CheckSet_str(const String& section, const String& key, const String& def, String& out,
                              bool& newly) -> bool = 0;
    virtual auto CheckSet_str(const String& section, const String& key, const String& def, String& out,
                              bool& newly, const String& comment) -> bool = 0;
    virtual auto CheckSet_str(const String& section, const String& key, const String& def, std::string& out,
                              bool& newly) -> bool = 0;
    virtual auto CheckSet_str(const String& section, const String& key, const String& def, std::string& out,
                              bool& newly, const String& comment) -> bool = 0;
    /// A flag exists only as exactly "true" or "false".
    virtual auto Check_bool(const String& section, const String& key, bool& out, bool& exists) const
        -> bool = 0;
    /// Decimal or "0x" hexadecimal; a value that is not entirely a number reads as 0 but exists.
    virtual auto Check_long(const String& section, const String& key, std::int64_t& out, bool& exists) const
        -> bool = 0;
    /// An empty value counts as no value.
    virtual auto Check_str(const String& section, const String& key, String& out, bool& exists) const
        -> bool = 0;
    [[nodiscard]] virtual auto HasConfigFilePath() const -> bool = 0;
    /// The document has no section.
    [[nodiscard]] virtual auto IsEmpty() const -> bool = 0;
    [[nodiscard]] virtual auto IsLoaded() const -> bool = 0;
    /// Why the file may not be used at all: it exists but its owner or mode keep this user from reading it.
    /// Empty when the file is usable. Such a file is neither moved aside nor replaced.
    [[nodiscard]] virtual auto Refusal() const -> std::string = 0;
    /// Reads the file into the (empty) document; a missing file reads as an empty one and is first written
    /// by Save, so a failed first save leaves no file behind.
    virtual auto Load() -> bool = 0;
    /// Names taken as text (the Read and Write forms below) are refused with an error line, never a broken
    /// invariant, when empty or holding a NUL byte or blanks at either end. Every write refuses blanks at
    /// either end of a name or value, so that what is written reads back the same after a reload.
    /// `Check_bool`; false when nothing is stored. True unless the names are refused.
    virtual auto ReadBool(std::string_view section, std::string_view key, bool& out) const -> bool = 0;
    /// `Check_long`; 0 when nothing is stored. True unless the names are refused.
    virtual auto ReadNumber(std::string_view section, std::string_view key, std::int64_t& out) const
        -> bool = 0;
    /// Copies the stored text (empty when there is none) into `out`; the copy's result.
    virtual auto ReadString(std::string_view section, std::string_view key, Writer&& out) const -> bool = 0;
    /// Writes the document to a temporary file beside the file, syncs it and renames it over the file.
    virtual auto Save() -> bool = 0;
    /// Replaces the file path; the document is not reloaded.
    virtual auto SetConfigFilePath(const String& path) -> void = 0;
    /// `CheckSet_bool` with `value` as the default and as the result.
    virtual auto SetOption_bool(const String& section, const String& key, bool& value) -> bool = 0;
    virtual auto Set_bool(const String& section, const String& key, bool value, bool& changed) -> bool = 0;
    virtual auto Set_bool(const String& section, const String& key, bool value, bool& changed,
                          const String& comment) -> bool = 0;
    virtual auto Set_long(const String& section, const String& key, std::int64_t value, bool& changed)
        -> bool = 0;
    virtual auto Set_long(const String& section, const String& key, std::int64_t value, bool& changed,
                          const String& comment) -> bool = 0;
    /// Stores the value unless it is stored already (then `changed` is false and nothing is logged). An empty
    /// value keeps the key with an empty value.
    virtual auto Set_str(const String& section, const String& key, const String& value, bool& changed)
        -> bool = 0;
    virtual auto Set_str(const String& section, const String& key, const String& value, bool& changed,
                         const String& comment) -> bool = 0;
    virtual auto WriteBool(std::string_view section, std::string_view key, bool value) -> bool = 0;
    virtual auto WriteNumber(std::string_view section, std::string_view key, std::int64_t value) -> bool = 0;
    virtual auto WriteString(std::string_view section, std::string_view key, std::string_view value)
        -> bool = 0;
    /// Empties the document and clears the loaded flag.
    virtual auto Reset() -> bool = 0;

    Settings(const Settings&) = delete;
    Settings(Settings&&) = delete;
    auto operator=(const Settings&) -> Settings& = delete;
    auto operator=(Settings&&) -> Settings& = delete;

    virtual ~Settings() = default;

protected:
    Settings() = default;
};
} // namespace kessal::api::internal
