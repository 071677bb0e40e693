#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/crypto/asymmetric/key/CurveKey.imp.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
/// A secp256k1 key. It keeps a handle to itself, which its public-handle casts return, and the uncompressed
/// form of its public key once asked for.
class Secp256k1 final : public CurveKey<Secp256k1, Secp256k1Private, key::Secp256k1>
{
public:
    [[nodiscard]] auto asEllipticCurvePublic() const noexcept -> const key::EllipticCurve& final
    {
        return self_;
    }
    [[nodiscard]] auto asSecp256k1Public() const noexcept -> const key::Secp256k1& final { return self_; }
    /// Asks the provider once: after a failure every later call answers empty as well.
    [[nodiscard]] auto UncompressedPubkey() const noexcept -> std::string_view final;

    [[nodiscard]] auto asEllipticCurvePublic() noexcept -> key::EllipticCurve& final { return self_; }
    [[nodiscard]] auto asSecp256k1Public() noexcept -> key::Secp256k1& final { return self_; }

    Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
              const protobuf::AsymmetricKey& serializedKey, allocator_type alloc) noexcept(false);
    Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Role role,
              std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
              allocator_type alloc) noexcept(false);
    Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
              const base::Data& publicKey, asymmetric::Role role, std::uint32_t version,
              symmetric::Key& sessionKey, const PasswordPrompt& reason, allocator_type alloc) noexcept(false);
    Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
              const base::Secret& chainCode, const base::Data& publicKey, const protobuf::HDPath& path,
              Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
              symmetric::Key& sessionKey, const PasswordPrompt& reason, allocator_type alloc) noexcept(false);
    Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
              const base::Secret& chainCode, const base::Data& publicKey, const protobuf::HDPath& path,
              Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
              allocator_type alloc) noexcept(false);
    Secp256k1(const Secp256k1& rhs, allocator_type alloc) noexcept(false);
    Secp256k1(const Secp256k1& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false);
    Secp256k1(const Secp256k1& rhs, base::Secret&& newSecretKey, allocator_type alloc) noexcept(false);
    Secp256k1(const Secp256k1&) = delete;
    Secp256k1(Secp256k1&&) = delete;
    auto operator=(const Secp256k1&) -> Secp256k1& = delete;
    auto operator=(Secp256k1&&) -> Secp256k1& = delete;

    ~Secp256k1() final;

private:
    mutable std::optional<base::ByteArray> uncompressed_;
};
} // namespace kessal::crypto::asymmetric::key::implementation
