#pragma once

#include <optional>
#include <string_view>

#include "kessal/base/Amount.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::blockchain::style::evm
{
/// "0x" and the integer part in lower-case hex without leading zeros ("0x0" for zero); false when the writer
/// does not take it or the amount is negative.
[[nodiscard]] auto amount_to_native(const base::Amount& amount, Writer&& out) noexcept -> bool;
/// The amount of an EVM chain's native integer written in hex: an optional "0x" or "0X", then at most 64
/// digits (an odd count reads as if a 0 led it). Nothing for a longer text or a character that is not a hex
/// digit, a second prefix included; an empty text, or the prefix alone, is 0.
[[nodiscard]] auto native_to_amount(std::string_view hex) noexcept -> std::optional<base::Amount>;
} // namespace kessal::blockchain::style::evm
