#pragma once

#include <string>
#include <string_view>

namespace redezevado::common::algorithm
{
namespace details
{
inline auto concatenate_impl(std::string& out, std::string_view piece) -> void
{
    out.append(piece);
}
} // namespace details

/// Every piece in order as one text, allocated once: strings, string views, literals and C strings.
template <typename... Pieces>
[[nodiscard]] auto join(const Pieces&... pieces) -> std::string
{
    auto out = std::string{};
    out.reserve((std::string_view{pieces}.size() + ... + 0));
    (details::concatenate_impl(out, std::string_view{pieces}), ...);
    return out;
}
} // namespace redezevado::common::algorithm
