#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace kessal::util
{
/// The fault signals this platform has beyond SIGSEGV and SIGABRT, with their names.
[[nodiscard]] auto platform_signals() noexcept -> const std::vector<std::pair<int, std::string_view>>&;
} // namespace kessal::util

namespace kessal
{
/// Installs the terminate handler and the crash handlers of the fault signals. A host calls it first thing.
auto init_terminate_handler() noexcept -> void;
/// The process's terminate function: reports the exception in flight ("unknown exception type" for one that
/// is no std::exception, "unknown failure" without one) and ends the process.
[[noreturn]] auto terminate_handler() noexcept -> void;
/// Writes "(<thread>) application terminated due to <reason>" and a stack trace to standard error and ends
/// the process at once with status 1, running no destructor of the library.
[[noreturn]] auto terminate_handler(std::string_view reason) noexcept -> void;
/// The names of the fault signals the crash handlers report.
[[nodiscard]] auto signal_names() noexcept -> const std::vector<std::pair<int, std::string_view>>&;
} // namespace kessal
