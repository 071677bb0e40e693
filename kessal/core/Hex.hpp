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
/// Decodes `digits` (no prefix, upper or lower case) into `out`, which must hold exactly half as many bytes.
/// False for an odd count, a size mismatch or any character that is not a hex digit; `out` may then hold a
/// part of the result, so decode into a scratch buffer when the old bytes must survive.
[[nodiscard]] auto decode_hex(std::string_view digits, std::span<std::byte> out) noexcept -> bool;
} // namespace kessal
