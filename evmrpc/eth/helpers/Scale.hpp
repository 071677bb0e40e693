#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>

namespace redezevado::eth::helpers
{
/// 10^18, wei per ether.
extern const boost::multiprecision::cpp_bin_float_100 WEI_ETH_SCALE_FACTOR;

/// units ÷ 10^decimals in the 100-digit float. Texts shown or stored come from units_to_text, which is exact.
[[nodiscard]] auto fraction_to_token(const boost::multiprecision::int128_t& units, std::uint8_t decimals)
    -> boost::multiprecision::cpp_bin_float_100;
} // namespace redezevado::eth::helpers
