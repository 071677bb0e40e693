#pragma once

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::util::pmr
{
/// Base of the library's allocator-aware objects: stores the allocator the object was built with. Concrete
/// classes implement only get_deleter(), with Deleter::Factory on themselves.
class Allocated : virtual public alloc::Aware
{
public:
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final { return allocator_; }

    ~Allocated() override = default;

protected:
    explicit Allocated(allocator_type alloc) noexcept
        : allocator_(alloc)
    {}
    /// Copies keep the source's allocator; a class that copies into another allocator passes it explicitly.
    Allocated(const Allocated&) noexcept = default;
    Allocated(Allocated&&) noexcept = default;
    // The allocator never changes after construction.
    auto operator=(const Allocated&) -> Allocated& = delete;
    auto operator=(Allocated&&) -> Allocated& = delete;

private:
    allocator_type allocator_;
};
} // namespace kessal::util::pmr
