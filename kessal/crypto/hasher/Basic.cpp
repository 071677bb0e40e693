#include "kessal/crypto/hasher/Basic.hpp"

#include <source_location>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/hasher/Handle.imp.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::hasher::internal
{
Basic::Basic(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

Basic::Basic(const Basic&, allocator_type alloc) noexcept
    : Basic(alloc)
{}

auto Basic::Blank(allocator_type alloc) noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Basic>(alloc)};
    } catch (...) {
        util::broken_invariant("the blank hasher is made");
    }
}

auto Basic::clone(allocator_type alloc) const noexcept -> Pointer
{
    return Blank(alloc);
}

auto Basic::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Basic::operator()(std::string_view, Writer&&) noexcept -> bool
{
    return false;
}

auto Basic::Reset(std::optional<std::string_view>) noexcept -> bool
{
    return true;
}
} // namespace kessal::crypto::hasher::internal

namespace kessal::crypto::hasher
{
template class Handle<internal::Basic>;

Basic::Basic(internal::Basic::Pointer&& imp, allocator_type alloc) noexcept
    : Handle(std::move(imp), alloc)
{}

Basic::Basic(allocator_type alloc) noexcept
    : Handle(alloc)
{}

Basic::Basic(const Basic& rhs, allocator_type alloc) noexcept
    : Handle(rhs, alloc)
{}

Basic::Basic(Basic&& rhs) noexcept
    : Handle(std::move(rhs))
{}

Basic::Basic(Basic&& rhs, allocator_type alloc) noexcept
    : Handle(std::move(rhs), alloc)
{}

auto Basic::operator=(Basic&& rhs) noexcept -> Basic&
{
    Handle::operator=(std::move(rhs));

    return *this;
}

auto Basic::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Basic::operator()(std::string_view input, Writer&& output) noexcept -> bool
{
    return imp()(input, std::move(output));
}

Basic::~Basic() = default;
} // namespace kessal::crypto::hasher
