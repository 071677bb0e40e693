#pragma once

#include <memory>
#include <string_view>

#include "kessal/crypto/Types.hpp"

namespace kessal
{
class Signature;
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::crypto
{
/// Key generation, signatures and key agreement of one asymmetric key type. Every operation answers false
/// here and Init does nothing, so a provider overrides only what it serves. Any thread.
class AsymmetricProvider
{
public:
    /// A Curve25519 key pair derived from `seed`.
    [[nodiscard]] virtual auto SeedToCurveKey(std::string_view seed, Writer&& privateKey,
                                              Writer&& publicKey) const noexcept -> bool;
    [[nodiscard]] virtual auto SharedSecret(std::string_view publicKey, std::string_view privateKey,
                                            SecretStyle style, base::Secret& secret) const noexcept -> bool;
    [[nodiscard]] virtual auto RandomKeypair(Writer&& privateKey, Writer&& publicKey,
                                             Writer&& params) const noexcept -> bool;
    [[nodiscard]] virtual auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                             Writer&& params) const noexcept -> bool;
    [[nodiscard]] virtual auto RandomKeypair(Writer&& privateKey, Writer&& publicKey,
                                             const Parameters& options, Writer&& params) const noexcept
        -> bool;
    /// The full form; the three shorter forms supply defaults and end here.
    [[nodiscard]] virtual auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                             const Parameters& options, Writer&& params) const noexcept
        -> bool;
    [[nodiscard]] virtual auto Sign(std::string_view plaintext, std::string_view key, HashType hash,
                                    Writer&& signature) const noexcept -> bool;
    [[nodiscard]] virtual auto SignContract(const api::Session& api, const vqx::String& contract,
                                            std::string_view key, HashType hash,
                                            Signature& output) const noexcept -> bool;
    [[nodiscard]] virtual auto Verify(std::string_view plaintext, std::string_view key,
                                      std::string_view signature, HashType hash) const noexcept -> bool;
    [[nodiscard]] virtual auto VerifyContractSignature(const api::Session& api, const vqx::String& contract,
                                                       std::string_view key, const Signature& signature,
                                                       HashType hash) const noexcept -> bool;

    /// The curve of an elliptic-curve key type: secp256k1 and ED25519 have theirs, every other type none.
    [[nodiscard]] static auto KeyTypeToCurve(asymmetric::Algorithm type) noexcept -> EcdsaCurve;

    /// Hands the library's object factory to the provider, which keeps only a weak reference.
    virtual auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void;

    virtual ~AsymmetricProvider() = default;

protected:
    AsymmetricProvider() noexcept = default;
    AsymmetricProvider(const AsymmetricProvider&) noexcept = default;
    AsymmetricProvider(AsymmetricProvider&&) noexcept = default;
    auto operator=(const AsymmetricProvider&) noexcept -> AsymmetricProvider& = default;
    auto operator=(AsymmetricProvider&&) noexcept -> AsymmetricProvider& = default;
};
} // namespace kessal::crypto

namespace kessal::crypto::blank
{
/// Answers false to everything; Init does nothing.
class AsymmetricProvider : virtual public crypto::AsymmetricProvider
{
public:
    AsymmetricProvider() noexcept = default;
};
} // namespace kessal::crypto::blank
