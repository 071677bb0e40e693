#pragma once

#include <cstddef>
#include <string_view>

namespace kessal
{
class WriteBuffer;
class Writer;
} // namespace kessal

namespace kessal::network::blockchain::txo
{
class CompactSize;
} // namespace kessal::network::blockchain::txo

// Exact, throwing size checks for parsers and serialisers. Each throws std::runtime_error with a text naming
// the field (`name`) and the sizes involved. Parsers consume input views from the front, and only after the
// check and the copy have both succeeded.
namespace kessal::util
{
/// Reserves n bytes and returns the buffer. Throws "failed to reserve space for NAME" unless n is 0 or the
/// buffer is valid for n.
auto reserve(Writer&& out, std::size_t n, std::string_view name) noexcept(false) -> WriteBuffer;
/// Writes the input into the next bytes of the cursor. Throws "failed to write NAME" when it does not fit;
/// the cursor has then moved to its end.
auto copy(std::string_view in, WriteBuffer& out, std::string_view name) noexcept(false) -> void;
/// Copies the first n bytes of the input into the output and removes them from the input.
auto deserialize(std::string_view& in, Writer&& out, std::size_t n, std::string_view name) noexcept(false)
    -> void;
/// Returns the first n bytes of the input and removes them from it.
[[nodiscard]] auto extract_prefix(std::string_view& in, std::size_t n, std::string_view name) noexcept(false)
    -> std::string_view;

/// Throws "expected R bytes for NAME but only have A bytes available" when available < required.
auto check_at_least(std::size_t available, std::size_t required, std::string_view name) noexcept(false)
    -> void;
auto check_at_least(std::string_view in, std::size_t required, std::string_view name) noexcept(false) -> void;
/// Throws "expected R bytes for NAME but have S bytes" when the size differs.
auto check_exactly(std::string_view in, std::size_t required, std::string_view name) noexcept(false) -> void;
/// Throws "expected empty write buffer but have S bytes remaining" when bytes remain in the cursor.
auto check_finished(const WriteBuffer& cursor) noexcept(false) -> void;
/// Logs "S unexpected bytes remaining after parsing NAME" at error level when bytes remain; never throws.
auto check_finished_nonfatal(std::string_view in, std::string_view name) noexcept -> void;

/// Writes the CompactSize of `value` at the front of the cursor and advances it. Throws "failed to serialize
/// NAME".
auto serialize_compact_size(std::size_t value, WriteBuffer& out, std::string_view name) noexcept(false)
    -> void;
auto serialize_compact_size(const network::blockchain::txo::CompactSize& value, WriteBuffer& out,
                            std::string_view name) noexcept(false) -> void;
} // namespace kessal::util
