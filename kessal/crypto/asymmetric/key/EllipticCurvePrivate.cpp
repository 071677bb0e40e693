#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"

#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
EllipticCurvePrivate::EllipticCurvePrivate(allocator_type alloc) noexcept
    : asymmetric::KeyPrivate(alloc)
{}

EllipticCurvePrivate::EllipticCurvePrivate(const EllipticCurvePrivate&, allocator_type alloc) noexcept
    : EllipticCurvePrivate(alloc)
{}

auto EllipticCurvePrivate::asEd25519Public() const noexcept -> const key::Ed25519&
{
    return key::Ed25519::Blank();
}

auto EllipticCurvePrivate::asEd25519Public() noexcept -> key::Ed25519&
{
    return key::Ed25519::Blank();
}

auto EllipticCurvePrivate::asHDPublic() const noexcept -> const key::HD&
{
    return key::HD::Blank();
}

auto EllipticCurvePrivate::asHDPublic() noexcept -> key::HD&
{
    return key::HD::Blank();
}

auto EllipticCurvePrivate::asSecp256k1Public() const noexcept -> const key::Secp256k1&
{
    return key::Secp256k1::Blank();
}

auto EllipticCurvePrivate::asSecp256k1Public() noexcept -> key::Secp256k1&
{
    return key::Secp256k1::Blank();
}

auto EllipticCurvePrivate::clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate*
{
    return make_blank<EllipticCurvePrivate>(alloc);
}

auto EllipticCurvePrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto EllipticCurvePrivate::IncrementPrivate(const base::Secret&, const PasswordPrompt&,
                                            allocator_type alloc) const noexcept -> key::EllipticCurve
{
    return key::EllipticCurve{alloc};
}

auto EllipticCurvePrivate::IncrementPublic(const base::Secret&, allocator_type alloc) const noexcept
    -> key::EllipticCurve
{
    return key::EllipticCurve{alloc};
}

auto EllipticCurvePrivate::SignDER(std::string_view, crypto::HashType, Writer&&,
                                   const PasswordPrompt&) const noexcept -> bool
{
    return false;
}

EllipticCurvePrivate::~EllipticCurvePrivate() = default;
} // namespace kessal::crypto::asymmetric::key
