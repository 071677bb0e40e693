#pragma once

#include <string_view>

namespace redezevado::common::utils
{
/// Throws std::logic_error whose message is `message` followed directly by the current call stack, one
/// numbered line per frame. For misuse of the library's own types, never for bad input.
[[noreturn]] auto throw_stacktrace(std::string_view message) -> void;
} // namespace redezevado::common::utils
