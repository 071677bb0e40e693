#pragma once

#include <memory>

#include "kessal/api/Crypto.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::crypto
{
class AsymmetricProvider;
class EcdsaProvider;
class Secp256k1;
class SymmetricProvider;
} // namespace kessal::crypto

namespace kessal::crypto::library
{
class OpenSSL;
class Sodium;
} // namespace kessal::crypto::library

namespace kessal::api::internal
{
/// The facade as the library sees it: providers by algorithm, mode or key source. A lookup that finds no
/// provider gives a blank one whose every operation answers false or zero; no lookup logs.
class Crypto : virtual public api::Crypto
{
public:
    [[nodiscard]] virtual auto AsymmetricProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
        -> const kessal::crypto::AsymmetricProvider& = 0;
    [[nodiscard]] virtual auto EllipticProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
        -> const kessal::crypto::EcdsaProvider& = 0;
    [[nodiscard]] virtual auto Libsecp256k1() const noexcept -> const kessal::crypto::Secp256k1& = 0;
    [[nodiscard]] virtual auto Libsodium() const noexcept -> const kessal::crypto::library::Sodium& = 0;
    [[nodiscard]] virtual auto OpenSSL() const noexcept -> const kessal::crypto::library::OpenSSL& = 0;
    [[nodiscard]] virtual auto SymmetricProvider(kessal::crypto::symmetric::Algorithm mode) const noexcept
        -> const kessal::crypto::SymmetricProvider& = 0;
    [[nodiscard]] virtual auto SymmetricProvider(kessal::crypto::symmetric::Source type) const noexcept
        -> const kessal::crypto::SymmetricProvider& = 0;
    [[nodiscard]] virtual auto hasLibsecp256k1() const noexcept -> bool = 0;
    [[nodiscard]] virtual auto hasOpenSSL() const noexcept -> bool = 0;
    [[nodiscard]] virtual auto hasSodium() const noexcept -> bool = 0;

    /// Hands the library's object factory to the encoder, BIP-32 and the providers that make objects.
    /// Called once, by the library context, after it has built its factory.
    virtual auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void = 0;

protected:
    Crypto() noexcept = default;
};
} // namespace kessal::api::internal
