#include "kessal/core/Hex.hpp"

#include <algorithm>

namespace kessal
{
namespace
{
constexpr char digits[] = "0123456789abcdef";

template <typename String>
auto write_hex(const std::byte* data, std::size_t size, String& out) -> void
{
    if ((nullptr == data) || (0u == size)) { return; }

    out.resize(size * 2u);
    auto* cursor = out.data();

    for (auto i = 0u; i < size; ++i) {
        const auto byte = std::to_integer<unsigned>(data[i]);
        *cursor++ = digits[byte >> 4u];
        *cursor++ = digits[byte & 0x0fu];
    }
}
} // namespace

auto append_escaped(std::string& out, unsigned char byte) -> void
{
    static constexpr auto digits = std::string_view{"0123456789abcdef"};
    out.append("\\x");
    out.push_back(digits[byte >> 4u]);
    out.push_back(digits[byte & 0x0Fu]);
}

auto to_hex(const std::byte* data, std::size_t size) -> std::string
{
    auto out = std::string{};
    write_hex(data, size, out);

    return out;
}

auto to_hex(const std::byte* data, std::size_t size, std::pmr::polymorphic_allocator<std::byte> alloc)
    -> std::pmr::string
{
    auto out = std::pmr::string{alloc};
    write_hex(data, size, out);

    return out;
}
} // namespace kessal

namespace kessal
{
namespace
{
constexpr auto nibble(char c) noexcept -> int
{
    if (('0' <= c) && (c <= '9')) { return c - '0'; }
    if (('a' <= c) && (c <= 'f')) { return c - 'a' + 10; }
    if (('A' <= c) && (c <= 'F')) { return c - 'A' + 10; }

    return -1;
}
} // namespace

auto strip_hex_prefix(std::string_view hex) noexcept -> std::string_view
{
    if (hex.starts_with("0x") || hex.starts_with("0X")) { hex.remove_prefix(2u); }

    return hex;
}

auto decode_hex(std::string_view text, std::span<std::byte> out) noexcept -> bool
{
    const auto digits = strip_hex_prefix(text);

    if (digits.empty()) { return true; }

    if (digits.size() > (2u * out.size())) { return false; }

    // Checked whole before anything is written: a character that is not a hex digit refuses the text.
    if (std::any_of(digits.begin(), digits.end(), [](char c) { return 0 > nibble(c); })) { return false; }

    const auto odd = (0u != (digits.size() % 2u));
    const auto bytes = (digits.size() + 1u) / 2u;
    auto* it = std::next(out.data(), static_cast<std::ptrdiff_t>(out.size() - bytes));
    auto pos = std::size_t{0};

    if (odd) {
        *it++ = static_cast<std::byte>(nibble(digits[0]));
        pos = 1u;
    }

    for (; pos < digits.size(); pos += 2u) {
        *it++ = decode_hex(static_cast<std::byte>(digits[pos]), static_cast<std::byte>(digits[pos + 1u]));
    }

    return true;
}

auto decode_hex(std::byte high, std::byte low) noexcept -> std::byte
{
    const auto value = [](std::byte c) { return std::max(0, nibble(static_cast<char>(c))); };

    return static_cast<std::byte>((value(high) << 4) | value(low));
}
} // namespace kessal
