#pragma once

#include <string_view>

#include "kessal/crypto/AsymmetricProvider.hpp"

namespace kessal::crypto
{
/// Elliptic-curve arithmetic beside the asymmetric operations. Every operation answers false here.
class EcdsaProvider : virtual public AsymmetricProvider
{
public:
    /// `publicKey` plus `scalar` times the generator.
    [[nodiscard]] virtual auto PubkeyAdd(std::string_view publicKey, std::string_view scalar,
                                         Writer&& result) const noexcept -> bool;
    /// The sum of two private scalars modulo the group order.
    [[nodiscard]] virtual auto ScalarAdd(std::string_view lhs, std::string_view rhs,
                                         Writer&& result) const noexcept -> bool;
    /// The public key of a private scalar.
    [[nodiscard]] virtual auto ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept
        -> bool;
    /// An ECDSA signature of the preimage's hash in DER form.
    [[nodiscard]] virtual auto SignDER(std::string_view plaintext, std::string_view key, HashType hash,
                                       Writer&& signature) const noexcept -> bool;
    /// A compressed public key in its uncompressed form.
    [[nodiscard]] virtual auto Uncompress(std::string_view publicKey, Writer&& result) const noexcept -> bool;

protected:
    EcdsaProvider() noexcept = default;
};
} // namespace kessal::crypto

namespace kessal::crypto::blank
{
/// Answers false to everything; Init does nothing.
class EcdsaProvider final : public crypto::EcdsaProvider, public blank::AsymmetricProvider
{
public:
    EcdsaProvider() noexcept = default;
};
} // namespace kessal::crypto::blank
