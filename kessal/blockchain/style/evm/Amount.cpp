#include "kessal/blockchain/style/evm/Amount.hpp"

#include <array>

#include "kessal/base/Amount.internal.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"

namespace kessal::blockchain::style::evm
{
auto amount_to_native(const base::Amount& amount, Writer&& out) noexcept -> bool
{
    return amount.Internal().SerializeEthereum(std::move(out));
}

auto native_to_amount(std::string_view hex) noexcept -> std::optional<base::Amount>
{
    const auto digits = strip_hex_prefix(hex);

    // One prefix only: decode_hex would take a second one off the digits.
    if (digits.starts_with("0x") || digits.starts_with("0X")) { return std::nullopt; }

    const auto bytes = (digits.size() + 1u) / 2u;

    if (bytes > 32u) { return std::nullopt; }

    auto buffer = std::array<std::byte, 32>{};
    const auto out = std::span<std::byte>{buffer}.last(bytes);

    if (false == decode_hex(digits, out)) { return std::nullopt; }

    // Read big-endian; the amount reads its bytes little-endian.
    auto little = std::array<char, 32>{};

    for (auto i = std::size_t{0}; i < bytes; ++i) {
        little[i] = static_cast<char>(out[bytes - 1u - i]);
    }

    return base::Amount::FromBytes(std::string_view{little.data(), bytes}, false);
}
} // namespace kessal::blockchain::style::evm
