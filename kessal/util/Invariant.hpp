#pragma once

#include <source_location>
#include <string_view>

namespace kessal::util
{
/// Ends the process for a broken invariant: a line at abort level, "assertion failure: " and the invariant
/// that no longer holds, with the caller's location and a stack trace. Only for faults of the library
/// itself; a condition of the environment or of outside input is an error that the caller reports.
[[noreturn]] auto
broken_invariant(std::string_view invariant,
                 const std::source_location& location = std::source_location::current()) noexcept -> void;
/// Ends the process with "assertion failure" at the caller's location, for a check whose failing condition
/// the caller's own line shows.
[[noreturn]] auto
assertion_failure(const std::source_location& location = std::source_location::current()) noexcept -> void;
/// `assertion_failure` when `holds` is false.
auto require(bool holds, const std::source_location& location = std::source_location::current()) noexcept
    -> void;
} // namespace kessal::util
