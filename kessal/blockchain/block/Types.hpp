#pragma once

#include <cstdint>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/type/Type.hpp"

namespace kessal::blockchain::block
{
/// A signed block height; genesis is 0.
using Height = std::int64_t;

/// True for 0 and every positive height.
[[nodiscard]] constexpr auto is_valid_height(Height height) noexcept -> bool
{
    return 0 <= height;
}

/// The target of a compact difficulty value ("nBits"): mantissa = bits & 0x007FFFFF (the sign bit is
/// dropped), shifted by 8 × (size − 3) bits, size = bits >> 24. A target longer than 256 bits gives zero
/// after the error line "failed to calculate target".
[[nodiscard]] auto decode_difficulty(std::uint32_t bits) noexcept -> base::Amount;
/// Whether a header may carry this compact difficulty on the chain: not with the sign bit set on a non-zero
/// mantissa, not a zero or unrepresentable target, and not a target above the chain's limit. False for a
/// chain the table does not define.
[[nodiscard]] auto valid_difficulty(type::Type chain, std::uint32_t bits) noexcept -> bool;
/// Whether a decoded target is usable on the chain: not zero and not above the chain's limit.
[[nodiscard]] auto valid_target(type::Type chain, const base::Amount& target) noexcept -> bool;
} // namespace kessal::blockchain::block
