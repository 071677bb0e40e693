#pragma once

#include "kessal/crypto/asymmetric/Key.internal.hpp"

namespace kessal::crypto
{
class EcdsaProvider;
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric::internal::key
{
class Ed25519;
class HD;
class Secp256k1;
} // namespace kessal::crypto::asymmetric::internal::key

namespace kessal::crypto::asymmetric::internal::key
{
/// What the library asks of an elliptic-curve key beyond any key. Answers here are those of a key of
/// another kind: the shared blank objects and a blank curve provider.
class EllipticCurve : virtual public internal::Key
{
public:
    /// One object of this interface itself, shared by the whole process.
    [[nodiscard]] static auto Blank() noexcept -> EllipticCurve&;

    ~EllipticCurve() override = default;

    [[nodiscard]] virtual auto asEd25519() const noexcept -> const key::Ed25519&;
    [[nodiscard]] virtual auto asHD() const noexcept -> const key::HD&;
    [[nodiscard]] virtual auto asSecp256k1() const noexcept -> const key::Secp256k1&;
    /// The curve arithmetic and signing engine of the key.
    [[nodiscard]] virtual auto ECDSA() const noexcept -> const crypto::EcdsaProvider&;
    [[nodiscard]] virtual auto asEd25519() noexcept -> key::Ed25519&;
    [[nodiscard]] virtual auto asHD() noexcept -> key::HD&;
    [[nodiscard]] virtual auto asSecp256k1() noexcept -> key::Secp256k1&;

protected:
    EllipticCurve() noexcept = default;
    EllipticCurve(const EllipticCurve&) noexcept = default;
    EllipticCurve(EllipticCurve&&) noexcept = default;
    auto operator=(const EllipticCurve&) noexcept -> EllipticCurve& = default;
    auto operator=(EllipticCurve&&) noexcept -> EllipticCurve& = default;
};
} // namespace kessal::crypto::asymmetric::internal::key
