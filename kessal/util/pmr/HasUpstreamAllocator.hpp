#pragma once

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::util::pmr
{
/// Mixin that keeps the allocator an object was given at construction.
class HasUpstreamAllocator
{
public:
    using allocator_type = alloc::Default;

    [[nodiscard]] auto get_upstream_allocator() const noexcept -> allocator_type { return upstream_; }

protected:
    allocator_type upstream_;

    explicit HasUpstreamAllocator(allocator_type upstream) noexcept
        : upstream_(upstream)
    {}
    HasUpstreamAllocator(const HasUpstreamAllocator&) noexcept = default;
    auto operator=(const HasUpstreamAllocator&) -> HasUpstreamAllocator& = delete;
    ~HasUpstreamAllocator() = default;
};
} // namespace kessal::util::pmr
