#pragma once

#include <string>
#include <string_view>

#include "evmrpc/common/datatypes/Int128.hpp"
#include "evmrpc/common/utils/Result.hpp"

namespace redezevado::eth::helpers
{
using common::datatypes::int128_t;

/// Decimal places of ether: wei per ether is 10^18.
inline constexpr auto ether_decimals = 18u;
/// Fraction digits an ether amount is shown with at least: stored transfers and converted records agree.
inline constexpr auto ether_text_places = 10u;

/// units ÷ 10^decimals as exact decimal text: no exponent, trailing fraction zeros and a lone point dropped
/// (10^17 wei with 18 decimals is "0.1").
[[nodiscard]] auto units_to_text(const int128_t& units, unsigned decimals) -> std::string;
/// The same with at least `places` fraction digits; more only where the value needs them to stay exact.
[[nodiscard]] auto units_to_text(const int128_t& units, unsigned decimals, unsigned places) -> std::string;

/// An amount typed or passed by a caller, in base units: digits with at most one point and at most
/// `decimals` digits after it. Signs, exponents, blanks, other characters and values beyond 128 bits are
/// refused with a text saying why.
[[nodiscard]] auto text_to_units(std::string_view text, unsigned decimals)
    -> common::utils::Result<int128_t, std::string>;

/// A node's quantity: "0x" and hex digits, or decimal digits (a leading zero is not octal); "" and "0x" are
/// 0. Throws std::runtime_error for anything else or a value beyond 128 bits.
[[nodiscard]] auto parse_quantity(std::string_view text) -> int128_t;
/// A decimal integer with an optional '-' (explorer rows, stored records); "" is 0. Throws
/// std::runtime_error for anything else or a value beyond 128 bits.
[[nodiscard]] auto parse_decimal(std::string_view text) -> int128_t;
} // namespace redezevado::eth::helpers
