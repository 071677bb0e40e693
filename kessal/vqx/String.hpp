#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "kessal/util/Pimpl.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::vqx
{
/// The text type of the legacy notary layer. C-text semantics (setters stop at the first NUL byte), a hard
/// ceiling of 8,388,597 text bytes beyond which nothing is stored, text bytes wiped before release, a
/// read cursor for line-by-line reading and a quote-aware key/value tokenizer that never expands anything.
class String
{
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    static constexpr std::uint32_t max_length_ = 0x7fffff;

    [[nodiscard]] static auto Factory() -> util::Pimpl<String>;
    [[nodiscard]] static auto Factory(const char* text) -> util::Pimpl<String>;
    /// The text up to its first NUL but at most `size` bytes; 0 means no bound but the ceiling.
    [[nodiscard]] static auto Factory(const char* text, std::size_t size) -> util::Pimpl<String>;
    [[nodiscard]] static auto Factory(const std::string& text) -> util::Pimpl<String>;

    /// strnlen; a bound above max_length_ + 1 is a broken invariant and ends the process.
    [[nodiscard]] static auto safe_strlen(const char* text, std::size_t bound) -> std::size_t;
    /// Decimal readers that never fail. An optional sign (signed forms only), then digits up to the first
    /// other byte; a value that does not fit gives 0 rather than a wrapped number.
    [[nodiscard]] static auto StringToInt(const std::string& text) -> std::int32_t;
    [[nodiscard]] static auto StringToLong(const std::string& text) -> std::int64_t;
    [[nodiscard]] static auto StringToUint(const std::string& text) -> std::uint32_t;
    [[nodiscard]] static auto StringToUlong(const std::string& text) -> std::uint64_t;
    /// Removes leading and trailing " \t\f\v\n\r"; a text of whitespace only is left as it is.
    static auto trim(std::string& text) -> std::string&;

    virtual auto operator>(const String& rhs) const -> bool = 0;
    virtual auto operator<(const String& rhs) const -> bool = 0;
    virtual auto operator<=(const String& rhs) const -> bool = 0;
    virtual auto operator>=(const String& rhs) const -> bool = 0;
    virtual auto operator==(const String& rhs) const -> bool = 0;

    /// The byte at `index` of the text; false, `output` untouched, past the end.
    virtual auto At(std::uint32_t index, char& output) const -> bool = 0;
    /// The text and its terminating NUL; empty for an empty string.
    [[nodiscard]] virtual auto Bytes() const noexcept -> std::string_view = 0;
    /// Exact equality; false for an empty string or a null text.
    [[nodiscard]] virtual auto Compare(const char* text) const -> bool = 0;
    /// True when this text up to its first space is a prefix of `rhs`.
    [[nodiscard]] virtual auto Compare(const String& rhs) const -> bool = 0;
    [[nodiscard]] virtual auto Contains(const char* text) const -> bool = 0;
    [[nodiscard]] virtual auto Contains(const String& text) const -> bool = 0;
    [[nodiscard]] virtual auto empty() const -> bool = 0;
    [[nodiscard]] virtual auto Exists() const -> bool = 0;
    /// Never null.
    [[nodiscard]] virtual auto Get() const -> const char* = 0;
    [[nodiscard]] virtual auto GetLength() const -> std::uint32_t = 0;
    [[nodiscard]] virtual auto ToInt() const -> std::int32_t = 0;
    /// Reads "key value key value ..." with single or double quotes around words that hold spaces, and
    /// adds each pair that is absent from `map`. Nothing is expanded: "$(id)", "`id`", "${HOME}", "~" and
    /// "*" are plain text. False, after logging the text, on an unmatched quote; pairs read before stay.
    virtual auto TokenizeIntoKeyValuePairs(Map& map) const -> bool = 0;
    [[nodiscard]] virtual auto ToLong() const -> std::int64_t = 0;
    [[nodiscard]] virtual auto ToUint() const -> std::uint32_t = 0;
    [[nodiscard]] virtual auto ToUlong() const -> std::uint64_t = 0;
    /// The text up to its first NUL, without carriage returns.
    virtual auto WriteToFile(std::ostream& out) const -> void = 0;

    /// Appends the other's text. Runs in time linear in the two lengths.
    virtual auto Concatenate(const String& rhs) -> String& = 0;
    /// Appends `bytes`; the result is cut at its first NUL.
    virtual auto Concatenate(std::string_view bytes) -> String& = 0;
    virtual auto ConvertToUpperCase() -> void = 0;
    /// Stores exactly `size` bytes, NUL bytes included; always true.
    virtual auto MemSet(const char* bytes, std::uint32_t size) -> bool = 0;
    /// Wipes the text bytes and empties the string.
    virtual auto Release() -> void = 0;
    virtual auto Set(const char* text, std::uint32_t bound = 0) -> void = 0;
    virtual auto Set(const String& rhs) -> void = 0;
    /// Reads the next line (without its line feed) into `buffer` of `size` bytes, NUL-terminated. True
    /// while text remains after it. A `size` of 0 reads nothing and gives false.
    virtual auto sgets(char* buffer, std::uint32_t size) -> bool = 0;
    /// The next byte, or -1 at the end.
    virtual auto sgetc() -> char = 0;
    virtual auto swap(String& rhs) -> void = 0;
    virtual auto reset() -> void = 0;
    /// Reservations store n bytes of 0x05 as the text.
    [[nodiscard]] virtual auto WriteInto() -> Writer = 0;

    virtual ~String() = default;

    /// A new string holding a copy of this one's bytes; the caller owns it.
    [[nodiscard]] virtual auto clone() const -> String* = 0;

protected:
    String() = default;
    String(const String&) = default;
    String(String&&) = default;
    auto operator=(const String&) -> String& = default;
    auto operator=(String&&) -> String& = default;
};

auto operator<<(std::ostream& out, const String& string) -> std::ostream&;
} // namespace kessal::vqx
