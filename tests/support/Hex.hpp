#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Hex text and bytes for test fixtures, written here rather than taken from the library under test.
namespace test
{
/// The bytes of `hex` (digits of either case, even length); "<bad hex>" for anything else.
inline auto bytes(std::string_view hex) -> std::string
{
    const auto digit = [](char c) -> int {
        if (('0' <= c) && ('9' >= c)) { return c - '0'; }
        if (('a' <= c) && ('f' >= c)) { return c - 'a' + 10; }
        if (('A' <= c) && ('F' >= c)) { return c - 'A' + 10; }

        return -1;
    };

    if (0u != (hex.size() % 2u)) { return "<bad hex>"; }

    auto out = std::string{};
    out.reserve(hex.size() / 2u);

    for (auto i = std::size_t{0}; i < hex.size(); i += 2u) {
        const auto high = digit(hex[i]);
        const auto low = digit(hex[i + 1u]);

        if ((0 > high) || (0 > low)) { return "<bad hex>"; }

        out.push_back(static_cast<char>((high << 4) | low));
    }

    return out;
}

/// Lower-case hex text of `data`.
inline auto hex(std::string_view data) -> std::string
{
    constexpr auto digits = std::string_view{"0123456789abcdef"};
    auto out = std::string{};
    out.reserve(data.size() * 2u);

    for (const auto c : data) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(digits[byte >> 4u]);
        out.push_back(digits[byte & 0x0fu]);
    }

    return out;
}
} // namespace test
