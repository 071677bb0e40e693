#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/crypto/asymmetric/key/CurveKey.imp.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519Private.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
/// An Ed25519 key. It keeps a handle to itself, which its public-handle casts return.
class Ed25519 final : public CurveKey<Ed25519, Ed25519Private, key::Ed25519>
{
public:
    [[nodiscard]] auto asEd25519Public() const noexcept -> const key::Ed25519& final { return self_; }
    [[nodiscard]] auto asEllipticCurvePublic() const noexcept -> const key::EllipticCurve& final
    {
        return self_;
    }
    /// The key pair converted to Curve25519 (X25519); false for a key without public or private key.
    [[nodiscard]] auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                    const PasswordPrompt& reason) const noexcept -> bool final;

    [[nodiscard]] auto asEd25519Public() noexcept -> key::Ed25519& final { return self_; }
    [[nodiscard]] auto asEllipticCurvePublic() noexcept -> key::EllipticCurve& final { return self_; }

    Ed25519(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
            const protobuf::AsymmetricKey& serializedKey, allocator_type alloc) noexcept(false);
    Ed25519(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Role role,
            std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
            allocator_type alloc) noexcept(false);
    Ed25519(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
            const base::Secret& chainCode, const base::Data& publicKey, const protobuf::HDPath& path,
            Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version, symmetric::Key& sessionKey,
            const PasswordPrompt& reason, allocator_type alloc) noexcept(false);
    Ed25519(const Ed25519& rhs, allocator_type alloc) noexcept(false);
    Ed25519(const Ed25519& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false);
    Ed25519(const Ed25519& rhs, base::Secret&& newSecretKey, allocator_type alloc) noexcept(false);
    Ed25519(const Ed25519&) = delete;
    Ed25519(Ed25519&&) = delete;
    auto operator=(const Ed25519&) -> Ed25519& = delete;
    auto operator=(Ed25519&&) -> Ed25519& = delete;

    ~Ed25519() final;
};
} // namespace kessal::crypto::asymmetric::key::implementation
