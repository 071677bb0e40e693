#pragma once

#include <cstdint>
#include <memory>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/key/Keypair.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto::key::implementation
{
/// A credential's key pair: a public key, usually its private key, and their role. The keys are held by value
/// and never change.
class Keypair final : public key::Keypair
{
public:
    operator bool() const noexcept final;
    [[nodiscard]] auto CheckCapability(identity::NymCapability capability) const noexcept -> bool final;
    [[nodiscard]] auto GetPrivateKey() const noexcept(false) -> const asymmetric::Key& final;
    [[nodiscard]] auto GetPublicKey() const noexcept(false) -> const asymmetric::Key& final;
    [[nodiscard]] auto GetPublicKeyBySignature(Keys& output, const Signature& signature,
                                               bool inclusive) const noexcept -> std::int32_t final;
    [[nodiscard]] auto Serialize(protobuf::AsymmetricKey& output, bool privateKey) const noexcept
        -> bool final;
    [[nodiscard]] auto GetTransportKey(base::Data& publicKey, base::Secret& privateKey,
                                       const PasswordPrompt& reason) const noexcept -> bool final;

    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<key::Keypair> final;

    Keypair(const api::Session& api, asymmetric::Role role, asymmetric::Key&& publicKey,
            asymmetric::Key&& privateKey) noexcept;
    Keypair(const Keypair& rhs) noexcept(false);
    Keypair(Keypair&&) = delete;
    auto operator=(const Keypair&) -> Keypair& = delete;
    auto operator=(Keypair&&) -> Keypair& = delete;

    ~Keypair() final;

private:
    const api::Session& api_;
    const asymmetric::Key key_private_;
    const asymmetric::Key key_public_;
    const asymmetric::Role role_;
};
} // namespace kessal::crypto::key::implementation
