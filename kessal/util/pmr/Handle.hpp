#pragma once

#include <source_location>
#include <utility>

#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::util::pmr
{
/// The common body of the library's value handles: an allocator and an owned implementation that is never
/// null. A default handle holds the bare interface class, whose own answers are the blank ones; copies clone
/// the implementation into the new handle's allocator; a move leaves a fresh blank behind in the source's
/// allocator; moves and swaps between unequal memory resources copy. `Interface` answers clone(allocator).
template <typename Interface, typename Blank = Interface>
class Handle : virtual public alloc::Aware
{
public:
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final { return allocator_; }
    [[nodiscard]] auto Internal() const noexcept -> const Interface& { return *imp_; }
    [[nodiscard]] auto Internal() noexcept -> Interface& { return *imp_; }

    /// Exchanges the implementations (copied crosswise between unequal resources).
    auto swap(Handle& rhs) noexcept(false) -> void { do_swap(this, &rhs, imp_, rhs.imp_); }

    /// Detaches a handle from its implementation without freeing it: for the public view an implementation
    /// keeps of itself.
    static auto Reset(Handle& handle) noexcept -> void { handle.imp_ = nullptr; }

protected:
    explicit Handle(allocator_type alloc) noexcept(false)
        : allocator_(alloc)
        , imp_(construct<Blank>(alloc))
    {}
    /// Takes `imp` into `alloc`; a null pointer is a broken invariant.
    Handle(Interface* imp, allocator_type alloc,
           const std::source_location& location = std::source_location::current()) noexcept(false)
        : allocator_(alloc)
        , imp_(accept(imp, alloc, location))
    {}
    Handle(const Handle& rhs, allocator_type alloc) noexcept(false)
        : Handle(rhs.imp_->clone(alloc), alloc)
    {}
    Handle(Handle&& rhs) noexcept(false)
        : allocator_(rhs.allocator_)
        , imp_(std::exchange(rhs.imp_, construct<Blank>(rhs.allocator_)))
    {}
    Handle(Handle&& rhs, allocator_type alloc) noexcept(false)
        : Handle(alloc)
    {
        do_swap(this, &rhs, imp_, rhs.imp_);
    }
    auto operator=(const Handle& rhs) noexcept(false) -> Handle&
    {
        if (this != &rhs) { copy_assign_base(this, imp_, static_cast<const Interface*>(rhs.imp_)); }

        return *this;
    }
    /// Exchanges implementations within one resource; copies the other's value otherwise.
    auto operator=(Handle&& rhs) noexcept(false) -> Handle&
    {
        if (same_resource(allocator_, rhs.allocator_)) {
            std::swap(imp_, rhs.imp_);
        } else {
            copy_assign_base(this, imp_, static_cast<const Interface*>(rhs.imp_));
        }

        return *this;
    }

    ~Handle() override { internal::destroy(std::exchange(imp_, nullptr)); }

    /// Hands the implementation to the caller and keeps a fresh blank in its place.
    [[nodiscard]] auto release() noexcept(false) -> Interface*
    {
        return std::exchange(imp_, construct<Blank>(allocator_));
    }

private:
    allocator_type allocator_;
    Interface* imp_;
};
} // namespace kessal::util::pmr
