#pragma once

#include <memory>
#include <source_location>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::util::pmr
{
namespace internal
{
template <typename T>
concept Clonable = requires(const T& object, alloc::Default alloc)
{
    {object.clone(alloc)};
};
} // namespace internal

/// Allocates a T from `alloc` and constructs it from `args` followed by the allocator, which is always the
/// last constructor argument. If the constructor throws, the block is freed and the exception rethrown.
template <typename T, typename... Args>
[[nodiscard]] auto construct(alloc::Default alloc, Args&&... args) noexcept(false) -> T*
{
    auto* const resource = alloc.resource();
    void* const block = resource->allocate(sizeof(T), alignof(T));

    try {
        return ::new (block) T(std::forward<Args>(args)..., alloc);
    } catch (...) {
        resource->deallocate(block, sizeof(T), alignof(T));

        throw;
    }
}

template <typename T>
[[nodiscard]] auto default_construct(alloc::Default alloc) noexcept(false) -> T*
{
    return construct<T>(alloc);
}

/// A copy of `source` in `alloc` (T's copy constructor that takes an allocator), returned as a Base pointer.
template <typename Base, typename T>
[[nodiscard]] auto clone_as(const T* source, alloc::Default alloc) noexcept(false) -> Base*
{
    return construct<T>(alloc, *source);
}

/// True when memory of one allocator may be freed by the other: the same resource or resources that compare
/// equal.
[[nodiscard]] inline auto same_resource(const alloc::Default& lhs, const alloc::Default& rhs) noexcept -> bool
{
    return lhs.resource() == rhs.resource() || lhs.resource()->is_equal(*rhs.resource());
}

namespace internal
{
/// A copy of `source` in `alloc`: through its virtual clone() when the type has one, else its copy
/// constructor.
template <typename T>
[[nodiscard]] auto copy_into(const T& source, alloc::Default alloc) noexcept(false) -> T*
{
    if constexpr (Clonable<T>) {
        return source.clone(alloc);
    } else {
        return construct<T>(alloc, source);
    }
}

template <typename T>
auto destroy(T* object) noexcept -> void
{
    Deleter{}(object);
}
} // namespace internal

/// Takes `pointer` into `alloc`: the object itself when it lives in the same (or an equal) resource,
/// otherwise a clone made with its virtual clone(alloc), after which the source is deleted. A null pointer is
/// a broken invariant.
template <typename T>
[[nodiscard]] auto
accept(T* pointer, alloc::Default alloc,
       const std::source_location& location = std::source_location::current()) noexcept(false) -> T*
{
    if (nullptr == pointer) { util::broken_invariant("the object to accept is given", location); }

    if (same_resource(pointer->get_allocator(), alloc)) { return pointer; }

    auto* const out = pointer->clone(alloc);
    internal::destroy(pointer);

    return out;
}

/// The std::unique_ptr form of accept(): with the same (or an equal) resource ownership moves out of
/// `holder`; otherwise a copy is made in `alloc` and `holder` keeps its object. A null holder is a broken
/// invariant.
template <typename T>
[[nodiscard]] auto
accept_unique(std::unique_ptr<T, Deleter>& holder, alloc::Default alloc,
              const std::source_location& location = std::source_location::current()) noexcept(false)
    -> std::unique_ptr<T, Deleter>
{
    if (!holder) { util::broken_invariant("the holder to accept holds an object", location); }

    if (same_resource(holder->get_allocator(), alloc)) { return std::move(holder); }

    return std::unique_ptr<T, Deleter>{construct<T>(alloc, *holder)};
}

/// Installs a copy of `source`, made in the allocator of `target`, as `target`'s implementation and deletes
/// the previous one. A null source is a broken invariant.
template <typename Public, typename Interface>
auto copy_assign_base(Public* target, Interface*& target_imp, const Interface* source,
                      const std::source_location& location = std::source_location::current()) noexcept(false)
    -> void
{
    if (nullptr == source) { util::broken_invariant("the source implementation is set", location); }

    Interface* copy = internal::copy_into(*source, target->get_allocator());
    std::swap(target_imp, copy);
    internal::destroy(copy);
}

/// Exchanges the implementations of two holders: a pointer swap when their allocators share a resource (or
/// compare equal); otherwise each implementation is copied into the other holder's allocator, the copies are
/// installed crosswise and both previous implementations are deleted. Null implementations are broken
/// invariants.
template <typename Holder, typename Imp>
auto do_swap(Holder* lhs, Holder* rhs, Imp*& lhs_imp, Imp*& rhs_imp,
             const std::source_location& location = std::source_location::current()) noexcept(false) -> void
{
    if (nullptr == lhs_imp) { util::broken_invariant("both implementations are set", location); }
    if (nullptr == rhs_imp) { util::broken_invariant("both implementations are set", location); }

    if (same_resource(lhs->get_allocator(), rhs->get_allocator())) {
        std::swap(lhs_imp, rhs_imp);

        return;
    }

    auto* const for_lhs = internal::copy_into(*rhs_imp, lhs->get_allocator());
    auto* const for_rhs = [&] {
        try {
            return internal::copy_into(*lhs_imp, rhs->get_allocator());
        } catch (...) {
            internal::destroy(for_lhs);

            throw;
        }
    }();
    internal::destroy(lhs_imp);
    internal::destroy(rhs_imp);
    lhs_imp = for_lhs;
    rhs_imp = for_rhs;
}

/// do_swap() for implementations held by std::unique_ptr with Deleter.
template <typename Holder, typename Imp>
auto do_swap(Holder* lhs, Holder* rhs, std::unique_ptr<Imp, Deleter>& lhs_imp,
             std::unique_ptr<Imp, Deleter>& rhs_imp,
             const std::source_location& location = std::source_location::current()) noexcept(false) -> void
{
    if (!lhs_imp) { util::broken_invariant("both implementations are set", location); }
    if (!rhs_imp) { util::broken_invariant("both implementations are set", location); }

    if (same_resource(lhs->get_allocator(), rhs->get_allocator())) {
        lhs_imp.swap(rhs_imp);

        return;
    }

    auto for_lhs = std::unique_ptr<Imp, Deleter>{internal::copy_into(*rhs_imp, lhs->get_allocator())};
    auto for_rhs = std::unique_ptr<Imp, Deleter>{internal::copy_into(*lhs_imp, rhs->get_allocator())};
    lhs_imp = std::move(for_lhs);
    rhs_imp = std::move(for_rhs);
}
} // namespace kessal::util::pmr
