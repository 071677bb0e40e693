#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::hasher
{
/// What the two hasher handles share: exactly one implementation of `Interface`, which is either allocated
/// with the handle's allocator or, for the small hashers the hash service makes itself, kept inside the
/// handle so that handing one out allocates nothing. A handle never holds nothing: a hasher that cannot be
/// served is blank. One thread at a time.
template <typename Interface>
class Handle : public util::pmr::Allocated
{
public:
    using Pointer = typename Interface::Pointer;

    /// Bytes of implementation a handle keeps inside itself.
    static constexpr auto inline_size_ = std::size_t{160};

    [[nodiscard]] auto IsValid() const noexcept -> bool { return imp_->IsValid(); }

    Handle(const Handle&) = delete;
    auto operator=(const Handle&) -> Handle& = delete;

protected:
    /// Adopts `imp`: takes it when it lives in `alloc`'s resource, otherwise keeps a clone made in `alloc`
    /// and leaves `imp` to its owner. An empty `imp`, or a clone that fails, is a broken invariant.
    Handle(Pointer&& imp, allocator_type alloc) noexcept;
    /// A blank hasher.
    explicit Handle(allocator_type alloc) noexcept;
    /// A T made from `args` and `alloc`, inside the handle.
    template <typename T, typename... Args>
    Handle(std::in_place_type_t<T>, allocator_type alloc, Args&&... args) noexcept;
    Handle(const Handle& rhs, allocator_type alloc) noexcept;
    /// The source is left blank.
    Handle(Handle&& rhs) noexcept;
    Handle(Handle&& rhs, allocator_type alloc) noexcept;
    /// On equal resources the two implementations change places; otherwise the target gets a clone made in
    /// its own allocator and the source keeps its implementation.
    auto operator=(Handle&& rhs) noexcept -> Handle&;

    ~Handle() override;

    [[nodiscard]] auto imp() const noexcept -> Interface& { return *imp_; }

private:
    // Moves an implementation kept inside a handle into other storage.
    using Relocate = Interface* (*)(Interface& from, void* to, allocator_type alloc) noexcept;

    struct Held
    {
        Interface* imp_;
        Relocate relocate_;
    };

    alignas(std::max_align_t) std::byte storage_[inline_size_];
    Interface* imp_;
    // Null when the implementation is allocated.
    Relocate relocate_;

    template <typename T>
    static auto relocate(Interface& from, void* to, allocator_type alloc) noexcept -> Interface*
    {
        auto* out = ::new (to) T(static_cast<T&>(from), alloc);
        from.~Interface();

        return out;
    }

    auto destroy() noexcept -> void;
    auto put(Held held) noexcept -> void;
    auto swap(Handle& rhs) noexcept -> void;
    auto take(void* storage) noexcept -> Held;
};

template <typename Interface>
template <typename T, typename... Args>
Handle<Interface>::Handle(std::in_place_type_t<T>, allocator_type alloc, Args&&... args) noexcept
    : util::pmr::Allocated(alloc)
    , imp_()
    , relocate_(&relocate<T>)
{
    static_assert(std::is_base_of_v<Interface, T>);
    static_assert((sizeof(T) <= inline_size_) && (alignof(T) <= alignof(std::max_align_t)));
    static_assert(std::is_nothrow_constructible_v<T, Args..., allocator_type>);
    static_assert(std::is_nothrow_constructible_v<T, const T&, allocator_type>);

    imp_ = ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)..., alloc);
}
} // namespace kessal::crypto::hasher
