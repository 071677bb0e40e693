#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace redezevado::common::utils
{
/// How many bytes of an outside text a log line or an error text shows by default.
inline constexpr auto shown_bytes = std::size_t{160};

/// Text that came from outside (a node's reply, a member of it, a parser's message about it) made fit for a
/// log line or an error text: at most `limit` of its bytes, cut with "... (<n> bytes)" when longer; a
/// backslash, control bytes and bytes beyond ASCII escaped ("\\", "\n", "\x1b"), so it stays on one line and
/// cannot forge another record.
[[nodiscard]] auto shown(std::string_view text, std::size_t limit = shown_bytes) -> std::string;
} // namespace redezevado::common::utils
