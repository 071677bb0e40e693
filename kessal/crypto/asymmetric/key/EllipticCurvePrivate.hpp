#pragma once

#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.internal.hpp"

namespace kessal
{
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto::asymmetric::key
{
class Ed25519;
class HD;
class Secp256k1;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::crypto::asymmetric::key
{
/// The private side of an elliptic-curve key. An object of this class itself is a blank key of the kind: it
/// holds no key material and answers as a blank key, except that it casts to itself.
class EllipticCurvePrivate : virtual public internal::key::EllipticCurve,
                             virtual public asymmetric::KeyPrivate
{
public:
    [[nodiscard]] auto asEllipticCurve() const noexcept -> const internal::key::EllipticCurve& override
    {
        return *this;
    }
    /// This key as an Ed25519 handle; the shared blank one here.
    [[nodiscard]] virtual auto asEd25519Public() const noexcept -> const key::Ed25519&;
    [[nodiscard]] auto asEllipticCurvePrivate() const noexcept -> const EllipticCurvePrivate& override
    {
        return *this;
    }
    /// This key as an HD handle; the shared blank one here.
    [[nodiscard]] virtual auto asHDPublic() const noexcept -> const key::HD&;
    /// This key as a secp256k1 handle; the shared blank one here.
    [[nodiscard]] virtual auto asSecp256k1Public() const noexcept -> const key::Secp256k1&;
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* override;
    /// A blank key in `alloc` here.
    [[nodiscard]] virtual auto IncrementPrivate(const base::Secret& scalar, const PasswordPrompt& reason,
                                                allocator_type alloc) const noexcept -> key::EllipticCurve;
    /// A blank key in `alloc` here.
    [[nodiscard]] virtual auto IncrementPublic(const base::Secret& scalar,
                                               allocator_type alloc) const noexcept -> key::EllipticCurve;
    /// False here.
    [[nodiscard]] virtual auto SignDER(std::string_view preimage, crypto::HashType hash, Writer&& signature,
                                       const PasswordPrompt& reason) const noexcept -> bool;

    [[nodiscard]] auto asEllipticCurve() noexcept -> internal::key::EllipticCurve& override { return *this; }
    [[nodiscard]] virtual auto asEd25519Public() noexcept -> key::Ed25519&;
    [[nodiscard]] auto asEllipticCurvePrivate() noexcept -> EllipticCurvePrivate& override { return *this; }
    [[nodiscard]] virtual auto asHDPublic() noexcept -> key::HD&;
    [[nodiscard]] virtual auto asSecp256k1Public() noexcept -> key::Secp256k1&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit EllipticCurvePrivate(allocator_type alloc) noexcept;
    EllipticCurvePrivate(const EllipticCurvePrivate& rhs, allocator_type alloc) noexcept;
    EllipticCurvePrivate(const EllipticCurvePrivate&) = delete;
    EllipticCurvePrivate(EllipticCurvePrivate&&) = delete;
    auto operator=(const EllipticCurvePrivate&) -> EllipticCurvePrivate& = delete;
    auto operator=(EllipticCurvePrivate&&) -> EllipticCurvePrivate& = delete;

    ~EllipticCurvePrivate() override;
};
} // namespace kessal::crypto::asymmetric::key
