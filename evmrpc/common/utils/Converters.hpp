#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace redezevado::common::utils
{
/// "0x" and two upper-case hex digits per byte; "0x" alone for no bytes.
[[nodiscard]] auto to_hex(const std::vector<unsigned char>& bytes) -> std::string;
/// Lower-case hex digits without prefix or leading zeros; "0" for zero.
[[nodiscard]] auto to_hex(std::uint32_t number) -> std::string;
/// A hexadecimal quantity ("0x" optional) read up to its first non-hex character. Nothing (and a warning on
/// the default logger) when there is no digit or the value does not fit in 64 bits; nothing, silently, for
/// "".
[[nodiscard]] auto to_number(const std::string& text) -> std::optional<std::uint64_t>;
/// The characters spelt by consecutive digit pairs of the text.
[[nodiscard]] auto hex_to_ascii(const std::string& text) -> std::string;
[[nodiscard]] auto lowercase(const std::string& text) -> std::string;
/// Inserts '0' at the front until the text is `width` long; longer texts are left alone.
auto fill_leading_zero(std::string& text, std::size_t width) -> void;
} // namespace redezevado::common::utils
