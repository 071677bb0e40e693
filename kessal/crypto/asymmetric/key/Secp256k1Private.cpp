#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"

#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
Secp256k1Private::Secp256k1Private(allocator_type alloc) noexcept
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
{}

Secp256k1Private::Secp256k1Private(const Secp256k1Private&, allocator_type alloc) noexcept
    : Secp256k1Private(alloc)
{}

auto Secp256k1Private::clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate*
{
    return make_blank<Secp256k1Private>(alloc);
}

auto Secp256k1Private::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

Secp256k1Private::~Secp256k1Private() = default;
} // namespace kessal::crypto::asymmetric::key
