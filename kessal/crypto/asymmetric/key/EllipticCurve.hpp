#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"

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
class Secp256k1;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::crypto::asymmetric::key
{
/// An elliptic-curve key (secp256k1 or Ed25519, HD or not). A blank one stands in for a key of another kind.
class EllipticCurve : public asymmetric::Key
{
public:
    /// One blank key of this kind for the whole process, made on first use.
    [[nodiscard]] static auto Blank() noexcept -> EllipticCurve&;
    /// The record version a new elliptic-curve key is written with.
    [[nodiscard]] static constexpr auto DefaultVersion() noexcept -> std::uint32_t { return 2; }
    /// The highest record version an elliptic-curve key is written with.
    [[nodiscard]] static constexpr auto MaxVersion() noexcept -> std::uint32_t { return 2; }

    /// This key as a secp256k1 key; the shared blank one when it is of another kind.
    [[nodiscard]] auto asSecp256k1() const noexcept -> const Secp256k1&;
    /// A new key of the same kind whose private key is this one's plus `scalar` (modulo the group order),
    /// unlocking this key with the password `reason` obtains when needed. The result holds its private key
    /// in the clear only. A blank key, with an error line, on failure.
    [[nodiscard]] auto IncrementPrivate(const base::Secret& scalar, const PasswordPrompt& reason,
                                        allocator_type alloc = {}) const noexcept -> EllipticCurve;
    /// A new public-only key of the same kind whose public key is this one's plus `scalar` times the
    /// generator. A blank key, with an error line, on failure.
    [[nodiscard]] auto IncrementPublic(const base::Secret& scalar, allocator_type alloc = {}) const noexcept
        -> EllipticCurve;
    /// Writes the DER-encoded ECDSA signature of the `hash` digest of `preimage`. False, with an error line,
    /// when the key has no private key or it cannot be unlocked or used.
    [[nodiscard]] auto SignDER(std::string_view preimage, crypto::HashType hash, Writer&& signature,
                               const PasswordPrompt& reason) const noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership of `imp`; a null pointer is a broken invariant.
    EllipticCurve(KeyPrivate* imp) noexcept;
    /// A blank key of this kind whose implementation lives in `alloc`.
    explicit EllipticCurve(allocator_type alloc) noexcept;
    EllipticCurve(const EllipticCurve& rhs, allocator_type alloc = {}) noexcept;
    EllipticCurve(EllipticCurve&& rhs) noexcept;
    auto operator=(EllipticCurve&& rhs) noexcept -> EllipticCurve&;
    auto operator=(const EllipticCurve&) -> EllipticCurve& = delete;

    ~EllipticCurve() override;
};
} // namespace kessal::crypto::asymmetric::key
