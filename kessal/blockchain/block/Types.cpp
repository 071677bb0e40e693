#include "kessal/blockchain/block/Types.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>

#include "kessal/base/AmountPrivate.hpp"
#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::blockchain::block
{
namespace
{
constexpr auto sign_bit = std::uint32_t{0x00800000};
constexpr auto mantissa_mask = std::uint32_t{0x007FFFFF};

auto chain_limit(type::Type chain) noexcept(false) -> base::Amount
{
    return decode_difficulty(params::Chains().at(chain).difficulty);
}
} // namespace

auto decode_difficulty(std::uint32_t bits) noexcept -> base::Amount
{
    using base::amount::Integer;
    const auto mantissa = bits & mantissa_mask;
    const auto size = bits >> 24u;

    try {
        auto target = Integer{mantissa};

        if (size >= 3u) {
            target <<= 8u * (size - 3u);
        } else {
            target >>= 8u * (3u - size);
        }

        // Whole units: the raw value is the target times 2^64, which must fit 320 bits.
        if ((0 != target) && (256u <= boost::multiprecision::msb(target))) {
            throw std::overflow_error{"target"};
        }

        return base::Amount{new base::AmountPrivate{target << 64u}};
    } catch (...) {
        util::LogError()(std::source_location::current())("failed to calculate target").Flush();

        return base::Amount{};
    }
}

auto valid_difficulty(type::Type chain, std::uint32_t bits) noexcept -> bool
{
    if ((0u != (bits & sign_bit)) && (0u != (bits & mantissa_mask))) { return false; }

    return valid_target(chain, decode_difficulty(bits));
}

auto valid_target(type::Type chain, const base::Amount& target) noexcept -> bool
{
    try {
        return (target > 0) && (target <= chain_limit(chain));
    } catch (...) {
        return false;
    }
}
} // namespace kessal::blockchain::block
