#include "kessal/core/PageSize.hpp"

#include <unistd.h>

namespace kessal
{
namespace
{
struct Page
{
    std::size_t size_;
    std::size_t mask_; // the two's complement negation of the size: clears the offset within a page
};

auto page() noexcept -> const Page&
{
    static const auto out = [] {
        const auto size = static_cast<std::size_t>(::getpagesize());

        return Page{size, ~size + 1u};
    }();

    return out;
}
} // namespace

auto AdvanceToNextPageBoundry(std::size_t value) noexcept -> std::size_t
{
    if (IsPageAligned(value)) { return value; }

    const auto& [size, mask] = page();

    return (value & mask) + size;
}

auto IsPageAligned(std::size_t value) noexcept -> bool
{
    return 0u == (value & ~page().mask_);
}

auto PageSize() noexcept -> std::size_t
{
    return page().size_;
}
} // namespace kessal
