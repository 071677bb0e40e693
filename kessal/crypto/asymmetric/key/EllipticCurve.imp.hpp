#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.imp.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"

namespace kessal
{
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Data;
} // namespace kessal::base

namespace kessal::crypto
{
class EcdsaProvider;
} // namespace kessal::crypto

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::protobuf
{
class AsymmetricKey;
} // namespace kessal::protobuf

namespace kessal::crypto::asymmetric::key::implementation
{
/// What every secp256k1 and Ed25519 key shares beyond any key: the curve provider that does its arithmetic
/// and signing, the ways such a key is built, and the tweaks that derive a new key from it by adding a
/// scalar.
///
/// Abstract: each concrete kind supplies clone(), get_deleter() and the two replace_* operations, which make
/// a new object of that kind from a tweak's result. The provider belongs to the crypto facade and outlives
/// every key.
class EllipticCurve : virtual public EllipticCurvePrivate, public asymmetric::implementation::Key
{
public:
    /// The key reader of a stored key: puts the record's public key into `publicKey` and gives the
    /// encrypted private key when the record is of a private key and carries one, otherwise none.
    [[nodiscard]] static auto extract_key(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                                          const protobuf::AsymmetricKey& serialized,
                                          base::Data& publicKey) noexcept -> EncryptedKey;

    [[nodiscard]] auto asEllipticCurve() const noexcept -> const internal::key::EllipticCurve& override
    {
        return *this;
    }
    [[nodiscard]] auto asEllipticCurvePrivate() const noexcept -> const EllipticCurvePrivate& override
    {
        return *this;
    }
    [[nodiscard]] auto ECDSA() const noexcept -> const crypto::EcdsaProvider& override { return ecdsa_; }
    [[nodiscard]] auto IncrementPrivate(const base::Secret& scalar, const PasswordPrompt& reason,
                                        allocator_type alloc) const noexcept -> key::EllipticCurve override;
    [[nodiscard]] auto IncrementPublic(const base::Secret& scalar, allocator_type alloc) const noexcept
        -> key::EllipticCurve override;
    [[nodiscard]] auto SignDER(std::string_view preimage, crypto::HashType hash, Writer&& signature,
                               const PasswordPrompt& reason) const noexcept -> bool override;

    [[nodiscard]] auto asEllipticCurve() noexcept -> internal::key::EllipticCurve& override { return *this; }
    [[nodiscard]] auto asEllipticCurvePrivate() noexcept -> EllipticCurvePrivate& override { return *this; }

    EllipticCurve(const EllipticCurve&) = delete;
    EllipticCurve(EllipticCurve&&) = delete;
    auto operator=(const EllipticCurve&) -> EllipticCurve& = delete;
    auto operator=(EllipticCurve&&) -> EllipticCurve& = delete;

    ~EllipticCurve() override;

protected:
    const crypto::EcdsaProvider& ecdsa_;

    /// A new public-only object of the concrete kind holding `newPublic`, allocated from `alloc`, for the
    /// caller to wrap in a handle. Throws on failure.
    [[nodiscard]] virtual auto replace_public_key(std::string_view newPublic, allocator_type alloc) const
        noexcept(false) -> EllipticCurvePrivate* = 0;
    /// A new object of the concrete kind holding `newSecretKey` in the clear and its public key, allocated
    /// from `alloc`, for the caller to wrap in a handle. Runs with `lock_` held. Throws on failure.
    [[nodiscard]] virtual auto replace_secret_key(base::Secret&& newSecretKey, allocator_type alloc) const
        noexcept(false) -> EllipticCurvePrivate* = 0;

    /// A stored key; its private key stays encrypted until a password unlocks it.
    EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                  const protobuf::AsymmetricKey& serializedKey, allocator_type alloc) noexcept(false);
    /// A new key pair, the private key held in the clear and encrypted under `sessionKey` with the session
    /// key's record attached.
    EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
                  asymmetric::Role role, std::uint32_t version, symmetric::Key& sessionKey,
                  const PasswordPrompt& reason, allocator_type alloc) noexcept(false);
    /// A given key pair; the private key, when not empty, is held only encrypted under `sessionKey` with
    /// the session key's record attached.
    EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
                  const base::Secret& privateKey, const base::Data& publicKey, asymmetric::Role role,
                  std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                  allocator_type alloc) noexcept(false);
    /// A given key without a session key: public-only when `privateKey` is empty, which is what callers
    /// pass; a private key given anyway is held in the clear only.
    EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
                  const base::Secret& privateKey, const base::Data& publicKey, asymmetric::Role role,
                  std::uint32_t version, allocator_type alloc) noexcept(false);
    /// A copy, private key in whatever forms the source holds it.
    EllipticCurve(const EllipticCurve& rhs, allocator_type alloc) noexcept(false);
    /// A public-only copy with another public key.
    EllipticCurve(const EllipticCurve& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false);
    /// A copy with another private key, held in the clear only, and the public key computed from it. Does
    /// not take the source's lock.
    EllipticCurve(const EllipticCurve& rhs, base::Secret&& newSecretKey,
                  allocator_type alloc) noexcept(false);

private:
    [[nodiscard]] static auto calculate_public(const EllipticCurve& rhs,
                                               const base::Secret& secretKey) noexcept -> base::ByteArray;
};
} // namespace kessal::crypto::asymmetric::key::implementation
