#include "evmrpc/common/utils/Converters.hpp"

#include <spdlog/spdlog.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "evmrpc/common/utils/Shown.hpp"

namespace redezevado::common::utils
{
namespace
{
constexpr auto upper_digits = "0123456789ABCDEF";
}

auto to_hex(const std::vector<unsigned char>& bytes) -> std::string
{
    auto out = std::string{"0x"};
    out.reserve(2 + 2 * bytes.size());
    for (const auto byte : bytes) {
        out.push_back(upper_digits[byte >> 4]);
        out.push_back(upper_digits[byte & 0x0f]);
    }
    return out;
}

auto to_hex(std::uint32_t number) -> std::string
{
    char buffer[8];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), number, 16);
    return std::string(buffer, end);
}

auto to_number(const std::string& text) -> std::optional<std::uint64_t>
{
    if (text.empty()) return std::nullopt;
    auto begin = text.data();
    const auto end = text.data() + text.size();
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x') begin += 2;
    auto value = std::uint64_t{};
    const auto [stop, ec] = std::from_chars(begin, end, value, 16);
    if (ec != std::errc{}) {
        SPDLOG_WARN("Cannot convert {} to number", shown(text));
        return std::nullopt;
    }
    return value;
}

auto hex_to_ascii(const std::string& text) -> std::string
{
    auto out = std::string{};
    out.reserve((text.size() + 1) / 2);
    for (auto i = std::size_t{}; i < text.size(); i += 2) {
        const auto piece = text.substr(i, 2);
        out.push_back(static_cast<char>(std::strtol(piece.c_str(), nullptr, 16) & 0xff));
    }
    return out;
}

auto lowercase(const std::string& text) -> std::string
{
    auto out = text;
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

auto fill_leading_zero(std::string& text, std::size_t width) -> void
{
    if (text.size() < width) text.insert(0, width - text.size(), '0');
}
} // namespace redezevado::common::utils
