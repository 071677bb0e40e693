#pragma once

#include <source_location>
#include <utility>

#include "kessal/crypto/hasher/Handle.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::hasher
{
namespace internal
{
template <typename Pointer>
auto adopt(Pointer& imp, util::alloc::Default alloc) noexcept -> Pointer
{
    if (false == bool(imp)) { util::broken_invariant("the hasher has its implementation"); }
    if (util::pmr::same_resource(imp->get_allocator(), alloc)) { return std::move(imp); }

    auto out = imp->clone(alloc);

    if (false == bool(out)) { util::broken_invariant("the hasher's copy is made"); }

    return out;
}
} // namespace internal

template <typename Interface>
Handle<Interface>::Handle(Pointer&& imp, allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , imp_(internal::adopt(imp, alloc).release())
    , relocate_(nullptr)
{}

template <typename Interface>
Handle<Interface>::Handle(allocator_type alloc) noexcept
    : Handle(std::in_place_type<Interface>, alloc)
{}

template <typename Interface>
Handle<Interface>::Handle(const Handle& rhs, allocator_type alloc) noexcept
    : Handle(rhs.imp_->clone(alloc), alloc)
{}

template <typename Interface>
Handle<Interface>::Handle(Handle&& rhs) noexcept
    : Handle(rhs.get_allocator())
{
    swap(rhs);
}

template <typename Interface>
Handle<Interface>::Handle(Handle&& rhs, allocator_type alloc) noexcept
    : Handle(alloc)
{
    *this = std::move(rhs);
}

template <typename Interface>
auto Handle<Interface>::destroy() noexcept -> void
{
    if (nullptr == relocate_) {
        util::pmr::Deleter{}(imp_);
    } else {
        imp_->~Interface();
    }

    imp_ = nullptr;
}

template <typename Interface>
auto Handle<Interface>::operator=(Handle&& rhs) noexcept -> Handle&
{
    if (this == &rhs) { return *this; }

    if (util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        swap(rhs);
    } else {
        auto clone = rhs.imp_->clone(get_allocator());

        if (false == bool(clone)) { util::broken_invariant("the hasher's copy is made"); }

        destroy();
        put({clone.release(), nullptr});
    }

    return *this;
}

template <typename Interface>
auto Handle<Interface>::put(Held held) noexcept -> void
{
    relocate_ = held.relocate_;
    imp_ = (nullptr == relocate_) ? held.imp_ : relocate_(*held.imp_, storage_, get_allocator());
}

template <typename Interface>
auto Handle<Interface>::swap(Handle& rhs) noexcept -> void
{
    if ((nullptr == relocate_) && (nullptr == rhs.relocate_)) {
        std::swap(imp_, rhs.imp_);

        return;
    }

    alignas(std::max_align_t) std::byte mine[inline_size_];
    alignas(std::max_align_t) std::byte theirs[inline_size_];
    const auto a = take(mine);
    const auto b = rhs.take(theirs);
    put(b);
    rhs.put(a);
}

template <typename Interface>
auto Handle<Interface>::take(void* storage) noexcept -> Held
{
    auto out = Held{imp_, relocate_};

    if (nullptr != relocate_) { out.imp_ = relocate_(*imp_, storage, get_allocator()); }

    imp_ = nullptr;

    return out;
}

template <typename Interface>
Handle<Interface>::~Handle()
{
    destroy();
}
} // namespace kessal::crypto::hasher
