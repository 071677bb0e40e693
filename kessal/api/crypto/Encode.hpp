#pragma once

#include <cstddef>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api::crypto::internal
{
class Encode;
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
/// Text encodings of binary data. Every operation returns true on success and writes nothing on failure;
/// Armor and Dearmor need the library's object factory (after the facade's Init). Any thread.
class Encode
{
public:
    [[nodiscard]] virtual auto Armor(std::string_view input, Writer&& output,
                                     std::string_view bookend) const noexcept -> bool = 0;
    /// The Base58 text of `input` followed by its 4-byte double-SHA-256 checksum. Empty input writes nothing.
    [[nodiscard]] virtual auto Base58CheckEncode(std::string_view input, Writer&& output) const noexcept
        -> bool = 0;
    /// Characters outside the Base58 alphabet (blanks, line breaks) are dropped first; a missing or wrong
    /// checksum fails, and so does a text of more than `max_base58check_digits_` digits, refused before it
    /// is decoded.
    [[nodiscard]] virtual auto Base58CheckDecode(std::string_view input, Writer&& output) const noexcept
        -> bool = 0;
    /// Padded Base64, a zero byte after the last character, a line break after every 72 characters and
    /// at the end.
    [[nodiscard]] virtual auto Base64Encode(std::string_view input, Writer&& output) const noexcept
        -> bool = 0;
    /// Characters outside the Base64 alphabet are dropped first; text that decodes to nothing fails.
    [[nodiscard]] virtual auto Base64Decode(std::string_view input, Writer&& output) const noexcept
        -> bool = 0;
    [[nodiscard]] virtual auto Dearmor(std::string_view input, Writer&& output) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto InternalEncode() const noexcept -> const internal::Encode& = 0;
    /// Needs a multiple of 4 bytes.
    [[nodiscard]] virtual auto Z85Encode(std::string_view input, Writer&& output) const noexcept -> bool = 0;
    /// Needs a multiple of 5 characters of the Z85 alphabet.
    [[nodiscard]] virtual auto Z85Decode(std::string_view input, Writer&& output) const noexcept -> bool = 0;

    [[nodiscard]] virtual auto InternalEncode() noexcept -> internal::Encode& = 0;

    /// About 1 KiB of payload: far above the longest text the library reads (a payment code has 116 digits).
    static constexpr auto max_base58check_digits_ = std::size_t{1400};

    virtual ~Encode() = default;

protected:
    Encode() noexcept = default;
    Encode(const Encode&) = delete;
    Encode(Encode&&) = delete;
    auto operator=(const Encode&) -> Encode& = delete;
    auto operator=(Encode&&) -> Encode& = delete;
};
} // namespace kessal::api::crypto
