#pragma once

#include <memory_resource>

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::util::pmr
{
/// Mixin that owns one pool (std::pmr::unsynchronized_pool_resource for single-threaded owners,
/// std::pmr::synchronized_pool_resource for owners whose members several threads touch) over the owner's
/// upstream allocator, and the allocator the owner gives its members. Destroying it frees every member's
/// memory at once, so the members must be gone first. A class with both mixins lists HasUpstreamAllocator
/// first.
template <typename PoolType>
class AllocatesChildren
{
public:
    using allocator_type = alloc::Default;

    virtual ~AllocatesChildren() = default;

protected:
    PoolType pool_;
    allocator_type allocator_;

    explicit AllocatesChildren(allocator_type upstream) noexcept
        : pool_(upstream.resource())
        , allocator_(&pool_)
    {}
    AllocatesChildren(const AllocatesChildren&) = delete;
    AllocatesChildren(AllocatesChildren&&) = delete;
    auto operator=(const AllocatesChildren&) -> AllocatesChildren& = delete;
    auto operator=(AllocatesChildren&&) -> AllocatesChildren& = delete;
};
} // namespace kessal::util::pmr
