#include "kessal/crypto/asymmetric/key/Ed25519Private.hpp"

#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
Ed25519Private::Ed25519Private(allocator_type alloc) noexcept
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
{}

Ed25519Private::Ed25519Private(const Ed25519Private&, allocator_type alloc) noexcept
    : Ed25519Private(alloc)
{}

auto Ed25519Private::clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate*
{
    return make_blank<Ed25519Private>(alloc);
}

auto Ed25519Private::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

Ed25519Private::~Ed25519Private() = default;
} // namespace kessal::crypto::asymmetric::key
