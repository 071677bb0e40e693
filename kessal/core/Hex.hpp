#pragma once

#include <cstddef>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>

namespace kessal
{
/// Two lower-case hex digits per byte, high nibble first. A null pointer or a count of 0 gives "".
[[nodiscard]] auto to_hex(const std::byte* data, std::size_t size) -> std::string;
[[nodiscard]] auto to_hex(const std::byte* data, std::size_t size,
                          std::pmr::polymorphic_allocator<std::byte> alloc) -> std::pmr::string;

/// Appends `byte` as the escape "\xNN" (lower-case digits), the form log lines show bytes that are not text
/// in.
auto append_escaped(std::string& out, unsigned char byte) -> void;

/// The text without a leading "0x" or "0X".
[[nodiscard]] auto strip_hex_prefix(std::string_view hex) noexcept -> std::string_view;
/// Decodes hex text (an optional "0x" or "0X", then digits of either case) right-aligned into `out`: the last
/// ceil(digits / 2) bytes receive the value, an odd count reading as if a "0" led it, and the bytes before
/// them keep their values. An empty text succeeds and writes nothing. False, with `out` untouched, for more
/// digits than `out` holds or for any character that is not a hex digit.
[[nodiscard]] auto decode_hex(std::string_view text, std::span<std::byte> out) noexcept -> bool;
/// One byte from two hex digit characters (upper or lower case); a character that is no digit counts as 0.
[[nodiscard]] auto decode_hex(std::byte high, std::byte low) noexcept -> std::byte;
} // namespace kessal
