#include "kessal/base/Data.hpp"

#include <algorithm>

namespace kessal::base
{
auto operator==(const Data& lhs, const Data& rhs) noexcept -> bool
{
    return lhs.Bytes() == rhs.Bytes();
}

auto operator<=>(const Data& lhs, const Data& rhs) noexcept -> std::strong_ordering
{
    const auto l = lhs.Bytes();
    const auto r = rhs.Bytes();

    // Unsigned bytes over the common prefix; then the shorter value is less.
    return std::lexicographical_compare_three_way(l.begin(), l.end(), r.begin(), r.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) <=> static_cast<unsigned char>(b);
    });
}
} // namespace kessal::base
