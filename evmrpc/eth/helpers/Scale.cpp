#include "evmrpc/eth/helpers/Scale.hpp"

namespace redezevado::eth::helpers
{
using boost::multiprecision::cpp_bin_float_100;

const cpp_bin_float_100 WEI_ETH_SCALE_FACTOR{1e18};

auto fraction_to_token(const boost::multiprecision::int128_t& units, std::uint8_t decimals)
    -> cpp_bin_float_100
{
    return cpp_bin_float_100{units} / boost::multiprecision::pow(cpp_bin_float_100{10}, decimals);
}
} // namespace redezevado::eth::helpers
