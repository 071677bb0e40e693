#include "kessal/crypto/asymmetric/KeyPrivate.hpp"

#include "kessal/crypto/asymmetric/key/Ed25519Private.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/crypto/asymmetric/key/RSA.hpp"
#include "kessal/crypto/asymmetric/key/RSAPrivate.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
// One blank object per private kind, shared by every blank key and living until the process ends.
template <typename T>
auto shared_blank() noexcept -> T&
{
    static auto blank = T{util::alloc::Default{}};

    return blank;
}
} // namespace

KeyPrivate::KeyPrivate(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

KeyPrivate::KeyPrivate(const KeyPrivate&, allocator_type alloc) noexcept
    : KeyPrivate(alloc)
{}

auto KeyPrivate::Reset(asymmetric::Key& key) noexcept -> void
{
    key.imp_ = nullptr;
}

auto KeyPrivate::asEd25519Private() const noexcept -> const key::Ed25519Private&
{
    return shared_blank<key::Ed25519Private>();
}

auto KeyPrivate::asEd25519Private() noexcept -> key::Ed25519Private&
{
    return shared_blank<key::Ed25519Private>();
}

auto KeyPrivate::asEllipticCurvePrivate() const noexcept -> const key::EllipticCurvePrivate&
{
    return shared_blank<key::EllipticCurvePrivate>();
}

auto KeyPrivate::asEllipticCurvePrivate() noexcept -> key::EllipticCurvePrivate&
{
    return shared_blank<key::EllipticCurvePrivate>();
}

auto KeyPrivate::asEllipticCurvePublic() const noexcept -> const key::EllipticCurve&
{
    return key::EllipticCurve::Blank();
}

auto KeyPrivate::asEllipticCurvePublic() noexcept -> key::EllipticCurve&
{
    return key::EllipticCurve::Blank();
}

auto KeyPrivate::asHDPrivate() const noexcept -> const key::HDPrivate&
{
    return shared_blank<key::HDPrivate>();
}

auto KeyPrivate::asHDPrivate() noexcept -> key::HDPrivate&
{
    return shared_blank<key::HDPrivate>();
}

auto KeyPrivate::asPublic(allocator_type) const noexcept -> asymmetric::Key
{
    return asymmetric::Key{allocator_type{}};
}

auto KeyPrivate::asRSAPrivate() const noexcept -> const key::RSAPrivate&
{
    return shared_blank<key::RSAPrivate>();
}

auto KeyPrivate::asRSAPrivate() noexcept -> key::RSAPrivate&
{
    return shared_blank<key::RSAPrivate>();
}

auto KeyPrivate::asRSAPublic() const noexcept -> const key::RSA&
{
    return key::RSA::Blank();
}

auto KeyPrivate::asRSAPublic() noexcept -> key::RSA&
{
    return key::RSA::Blank();
}

auto KeyPrivate::asSecp256k1Private() const noexcept -> const key::Secp256k1Private&
{
    return shared_blank<key::Secp256k1Private>();
}

auto KeyPrivate::asSecp256k1Private() noexcept -> key::Secp256k1Private&
{
    return shared_blank<key::Secp256k1Private>();
}

auto KeyPrivate::clone(allocator_type alloc) const noexcept -> KeyPrivate*
{
    return make_blank<KeyPrivate>(alloc);
}

auto KeyPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

KeyPrivate::~KeyPrivate() = default;
} // namespace kessal::crypto::asymmetric
