#include "kessal/crypto/asymmetric/key/RSAPrivate.hpp"

#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
RSAPrivate::RSAPrivate(allocator_type alloc) noexcept
    : asymmetric::KeyPrivate(alloc)
{}

RSAPrivate::RSAPrivate(const RSAPrivate&, allocator_type alloc) noexcept
    : RSAPrivate(alloc)
{}

auto RSAPrivate::clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate*
{
    return make_blank<RSAPrivate>(alloc);
}

auto RSAPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

RSAPrivate::~RSAPrivate() = default;
} // namespace kessal::crypto::asymmetric::key
