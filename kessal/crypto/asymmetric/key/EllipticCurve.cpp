#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"

#include <utility>

#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.internal.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.internal.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::internal::key
{
auto EllipticCurve::Blank() noexcept -> EllipticCurve&
{
    static EllipticCurve blank{};

    return blank;
}

auto EllipticCurve::asEd25519() const noexcept -> const key::Ed25519&
{
    return Ed25519::Blank();
}

auto EllipticCurve::asEd25519() noexcept -> key::Ed25519&
{
    return Ed25519::Blank();
}

auto EllipticCurve::asHD() const noexcept -> const key::HD&
{
    return HD::Blank();
}

auto EllipticCurve::asHD() noexcept -> key::HD&
{
    return HD::Blank();
}

auto EllipticCurve::asSecp256k1() const noexcept -> const key::Secp256k1&
{
    return Secp256k1::Blank();
}

auto EllipticCurve::asSecp256k1() noexcept -> key::Secp256k1&
{
    return Secp256k1::Blank();
}

auto EllipticCurve::ECDSA() const noexcept -> const crypto::EcdsaProvider&
{
    static const auto blank = crypto::blank::EcdsaProvider{};

    return blank;
}
} // namespace kessal::crypto::asymmetric::internal::key

namespace kessal::crypto::asymmetric::key
{
EllipticCurve::EllipticCurve(KeyPrivate* imp) noexcept
    : asymmetric::Key(imp)
{}

EllipticCurve::EllipticCurve(allocator_type alloc) noexcept
    : EllipticCurve(make_blank<EllipticCurvePrivate>(alloc))
{}

EllipticCurve::EllipticCurve(const EllipticCurve& rhs, allocator_type alloc) noexcept
    : asymmetric::Key(rhs, alloc)
{}

EllipticCurve::EllipticCurve(EllipticCurve&& rhs) noexcept
    : asymmetric::Key(std::move(rhs))
{}

auto EllipticCurve::operator=(EllipticCurve&& rhs) noexcept -> EllipticCurve&
{
    asymmetric::Key::operator=(std::move(rhs));

    return *this;
}

auto EllipticCurve::Blank() noexcept -> EllipticCurve&
{
    static auto blank = EllipticCurve{allocator_type{}};

    return blank;
}

auto EllipticCurve::asSecp256k1() const noexcept -> const Secp256k1&
{
    return imp_->asEllipticCurvePrivate().asSecp256k1Public();
}

auto EllipticCurve::IncrementPrivate(const base::Secret& scalar, const PasswordPrompt& reason,
                                     allocator_type alloc) const noexcept -> EllipticCurve
{
    return imp_->asEllipticCurvePrivate().IncrementPrivate(scalar, reason, alloc);
}

auto EllipticCurve::IncrementPublic(const base::Secret& scalar, allocator_type alloc) const noexcept
    -> EllipticCurve
{
    return imp_->asEllipticCurvePrivate().IncrementPublic(scalar, alloc);
}

auto EllipticCurve::SignDER(std::string_view preimage, crypto::HashType hash, Writer&& signature,
                            const PasswordPrompt& reason) const noexcept -> bool
{
    return imp_->asEllipticCurvePrivate().SignDER(preimage, hash, std::move(signature), reason);
}

auto EllipticCurve::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

EllipticCurve::~EllipticCurve() = default;
} // namespace kessal::crypto::asymmetric::key
