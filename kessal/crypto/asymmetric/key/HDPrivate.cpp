#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"

#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
HDPrivate::HDPrivate(allocator_type alloc) noexcept
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
{}

HDPrivate::HDPrivate(const HDPrivate&, allocator_type alloc) noexcept
    : HDPrivate(alloc)
{}

auto HDPrivate::clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate*
{
    return make_blank<HDPrivate>(alloc);
}

auto HDPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

HDPrivate::~HDPrivate() = default;
} // namespace kessal::crypto::asymmetric::key
