#pragma once

#include <string_view>

namespace kessal::util
{
/// The library's minor version, 246.
[[nodiscard]] auto version_minor() noexcept -> int;
/// The full version text, "1.246.0-0-83ac18ebe4".
[[nodiscard]] auto version_string() noexcept -> std::string_view;
} // namespace kessal::util
