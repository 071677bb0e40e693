#pragma once

#include <source_location>
#include <string_view>

namespace kessal::util
{
class Logger;

/// Ends the process for a broken invariant: a line at abort level, "assertion failure: " and the invariant
/// that no longer holds, with the caller's location and a stack trace. Only for faults of the library
/// itself; a condition of the environment or of outside input is an error that the caller reports.
[[noreturn]] auto
broken_invariant(std::string_view invariant,
                 const std::source_location& location = std::source_location::current()) noexcept -> void;
/// The streamed form of `broken_invariant`, for a text made of several parts: the abort stream with the
/// caller's location already written. The caller appends the text and ends the chain with `Abort()`:
/// `broken_invariant_stream()("unknown type ")(type).Abort();`. Nothing is prefixed to the text.
auto broken_invariant_stream(const std::source_location& location = std::source_location::current()) noexcept
    -> const Logger&;
/// Ends the process with "assertion failure" at the caller's location, for a check whose failing condition
/// the caller's own line shows.
[[noreturn]] auto
assertion_failure(const std::source_location& location = std::source_location::current()) noexcept -> void;
/// `assertion_failure` when `holds` is false.
auto require(bool holds, const std::source_location& location = std::source_location::current()) noexcept
    -> void;
/// Ends the process for a failure to start that happens below the log road: where the log streams cannot
/// be used yet, or would come back to the code that failed. Writes "startup failure: " and `reason` as one
/// line straight to standard error, then aborts. Nothing that the library has started is shut down.
[[noreturn]] auto startup_failure(std::string_view reason) noexcept -> void;
} // namespace kessal::util
