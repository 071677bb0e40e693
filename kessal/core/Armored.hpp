#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "kessal/util/Pimpl.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::base
{
class Data;
} // namespace kessal::base

namespace kessal
{
inline constexpr auto VQ_BEGIN_ARMORED = std::string_view{"-----BEGIN VQ ARMORED"};
inline constexpr auto VQ_END_ARMORED = std::string_view{"-----END VQ ARMORED"};
inline constexpr auto VQ_BEGIN_ARMORED_escaped = std::string_view{"- -----BEGIN VQ ARMORED"};

/// Armoured text: binary or textual payloads carried inside text. The text of this string is the armoured
/// content, base64 in lines of 72 characters, each ended by a line feed. Text content is the base64 of the
/// zlib-compressed text (SetString/GetString); binary content is the base64 of the bytes themselves
/// (SetData/GetData). Nothing in the content tells the two apart: read with the getter that matches the
/// setter. WriteArmoredString and the Load and Save operations add and remove the BEGIN/END block around
/// the content. Failures answer false with at most one log line; nothing throws. A plain value without
/// locks.
class Armored : virtual public vqx::String
{
public:
    /// Empty.
    [[nodiscard]] static auto Factory(const api::Crypto& crypto) -> util::Pimpl<Armored>;
    /// SetString of `value`.
    [[nodiscard]] static auto Factory(const api::Crypto& crypto, const vqx::String& value)
        -> util::Pimpl<Armored>;

    ~Armored() override = default;

    /// A new armoured object with the same content and crypto API; the caller owns it.
    [[nodiscard]] auto clone() const -> Armored* override = 0;
    /// Decodes binary content into `data` (cleared first). An empty content gives empty bytes and true.
    /// The line-break flag is ignored.
    virtual auto GetData(base::Data& data, bool lineBreaks = true) const -> bool = 0;
    /// Decodes and decompresses text content into `data` (cleared first). An empty content gives an empty
    /// text and true. The line-break flag is ignored.
    virtual auto GetString(vqx::String& data, bool lineBreaks = true) const -> bool = 0;
    /// Replaces `output` by the armour block of the content, with `type` after the BEGIN and END markers,
    /// both markers prefixed by "- " when `escaped`.
    virtual auto WriteArmoredString(vqx::String& output, std::string_view type, bool escaped = false) const
        -> bool = 0;
    /// LoadFromString of the whole stream, unescaped, with the marker "-----BEGIN".
    virtual auto LoadFrom_ifstream(std::ifstream& input) -> bool = 0;
    virtual auto LoadFromExactPath(const std::filesystem::path& path) -> bool = 0;
    /// Takes the content of the first armour block in `input`: the block begins at a dashed line that
    /// contains `marker` and ends at a dashed line that contains "-----END"; "Version:" and "Comment:" lines
    /// and lines shorter than 2 characters are dropped. With `escaped` the dashed lines start with "- ".
    virtual auto LoadFromString(vqx::String& input, bool escaped = false,
                                std::string_view marker = "-----BEGIN") -> bool = 0;
    /// Writes the block of type "DATA", unescaped.
    virtual auto SaveTo_ofstream(std::ofstream& output) const -> bool = 0;
    /// Creates or replaces the file.
    virtual auto SaveToExactPath(const std::filesystem::path& path) const -> bool = 0;
    /// The content becomes the base64 of `data`, uncompressed. The line-break flag is ignored.
    virtual auto SetData(const base::Data& data, bool lineBreaks = true) -> bool = 0;
    /// The content becomes the base64 of the zlib-compressed text. The line-break flag is ignored.
    virtual auto SetString(const vqx::String& data, bool lineBreaks = true) -> bool = 0;

protected:
    Armored() = default;
    Armored(const Armored&) = default;
    Armored(Armored&&) = default;
    auto operator=(const Armored&) -> Armored& = default;
    auto operator=(Armored&&) -> Armored& = default;
};
} // namespace kessal
