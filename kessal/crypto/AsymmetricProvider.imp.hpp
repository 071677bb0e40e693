#pragma once

#include <memory>
#include <string_view>

#include "kessal/crypto/AsymmetricProvider.hpp"

namespace kessal::crypto::implementation
{
/// What the libsodium, OpenSSL and libsecp256k1 providers share: the weak reference to the library's object
/// factory that Init stores, and the short RandomKeypair forms, which end in the provider's full form.
/// Constructing one starts libsodium; a failure there ends the process. Any thread.
class AsymmetricProvider : virtual public crypto::AsymmetricProvider
{
public:
    /// Default parameters from the object factory and the signing role; false without a live factory.
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, Writer&& params) const noexcept
        -> bool override;
    /// Default parameters from the object factory; false without a live factory.
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                     Writer&& params) const noexcept -> bool override;
    /// The signing role.
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, const Parameters& options,
                                     Writer&& params) const noexcept -> bool override;
    using crypto::AsymmetricProvider::RandomKeypair;
    /// Expands `seed` into an Ed25519 key pair and converts it to Curve25519 ("Failed to expand seed." when
    /// the expansion fails). False once the library factory is gone.
    [[nodiscard]] auto SeedToCurveKey(std::string_view seed, Writer&& privateKey,
                                      Writer&& publicKey) const noexcept -> bool override;

    /// Signs the contract's text followed by one zero byte with the provider's Sign and stores the raw
    /// signature in `output` ("Failed to sign contract" when signing fails). `api` is not used.
    [[nodiscard]] auto SignContract(const api::Session& api, const vqx::String& contract,
                                    std::string_view key, HashType hash, Signature& output) const noexcept
        -> bool override;
    /// Verifies `signature` over the contract's text followed by one zero byte with the provider's Verify.
    /// `api` is not used.
    [[nodiscard]] auto VerifyContractSignature(const api::Session& api, const vqx::String& contract,
                                               std::string_view key, const Signature& signature,
                                               HashType hash) const noexcept -> bool override;

    /// Replaces any earlier factory.
    auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void override;

    ~AsymmetricProvider() override = default;

protected:
    std::weak_ptr<const api::internal::Factory> factory_;

    AsymmetricProvider() noexcept;
};
} // namespace kessal::crypto::implementation
