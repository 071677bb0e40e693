#include "evmrpc/common/utils/Shown.hpp"

namespace redezevado::common::utils
{
auto shown(std::string_view text, std::size_t limit) -> std::string
{
    constexpr auto digits = "0123456789abcdef";
    const auto kept = text.substr(0, limit);
    auto out = std::string{};
    out.reserve(kept.size() + 32);
    for (const auto c : kept) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (byte < 0x20 || byte >= 0x7f) {
            out += "\\x";
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0f]);
        } else {
            out.push_back(c);
        }
    }
    if (kept.size() < text.size()) {
        out += "... (";
        out += std::to_string(text.size());
        out += " bytes)";
    }
    return out;
}
} // namespace redezevado::common::utils
