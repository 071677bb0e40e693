#include "kessal/crypto/symmetric/KeyPrivate.hpp"

#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::symmetric
{
KeyPrivate::KeyPrivate(allocator_type alloc) noexcept
    : Allocated(alloc)
{}

KeyPrivate::KeyPrivate(const KeyPrivate&, allocator_type alloc) noexcept
    : internal::Key()
    , Allocated(alloc)
{}

auto KeyPrivate::clone(allocator_type alloc) const noexcept(false) -> KeyPrivate*
{
    return util::pmr::construct<KeyPrivate>(alloc, *this);
}

auto KeyPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

KeyPrivate::~KeyPrivate() = default;
} // namespace kessal::crypto::symmetric
