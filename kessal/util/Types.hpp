#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kessal::util
{
/// A point in time as the library keeps it: the system clock, counted in microseconds.
using Time = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

/// Narrows a size between integer types, refusing what does not fit: std::out_of_range with "negative
/// size" (from long long) or "input value too large to fit in output" (to unsigned int).
template <typename In, typename Out>
auto convert_to_size(In value) noexcept(false) -> Out;
template <>
auto convert_to_size<long long, unsigned long>(long long value) noexcept(false) -> unsigned long;
template <>
auto convert_to_size<unsigned long, unsigned int>(unsigned long value) noexcept(false) -> unsigned int;

/// Decodes a Bitcoin CompactSize from the front of `input` and advances `input` past it. Throws
/// std::runtime_error "failed to decode <what>" when the view is empty or too short; `input` is then
/// left as it was.
auto decode_compact_size(std::string_view& input, std::string_view what) noexcept(false) -> std::size_t;

/// Whole seconds since the Unix epoch, truncated toward zero (negative before the epoch). Always set.
auto seconds_since_epoch(Time time) noexcept -> std::optional<long long>;
/// The time `seconds` after the epoch. Always set; beyond the range a Time can count it is the earliest
/// or latest time point.
auto seconds_since_epoch(long long seconds) noexcept -> std::optional<Time>;
/// Empty before the epoch.
auto seconds_since_epoch_unsigned(Time time) noexcept -> std::optional<unsigned long long>;
/// Empty when `seconds` is 2^63 or more, or too far in the future for a Time to count.
auto seconds_since_epoch_unsigned(unsigned long long seconds) noexcept -> std::optional<Time>;

/// Sleeps at least `duration` by the steady clock, yielding first; zero or negative only yields.
/// Returns true.
auto sleep(std::chrono::microseconds duration) noexcept -> bool;

/// True when `length` bytes from `offset` lie inside a buffer of `size` bytes; an overflowing range is
/// not inside.
auto check_subset(std::size_t size, std::size_t length, std::size_t offset) noexcept -> bool;

/// The system's text for an error number, or "unknown error code: N" when it has none.
auto error_code_to_string(int error) noexcept -> std::string;
} // namespace kessal::util
