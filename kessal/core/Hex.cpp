#include "kessal/core/Hex.hpp"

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

auto decode_hex(std::string_view digits, std::span<std::byte> out) noexcept -> bool
{
    if ((0u != (digits.size() % 2u)) || ((digits.size() / 2u) != out.size())) { return false; }

    for (auto i = 0u; i < out.size(); ++i) {
        const auto high = nibble(digits[2u * i]);
        const auto low = nibble(digits[(2u * i) + 1u]);

        if ((0 > high) || (0 > low)) { return false; }

        out[i] = static_cast<std::byte>((high << 4) | low);
    }

    return true;
}
} // namespace kessal
