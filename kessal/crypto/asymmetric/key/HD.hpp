#pragma once

#include <string_view>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::crypto::asymmetric::key
{
/// An elliptic-curve key that is a node of a BIP-32 tree: besides its key pair it has a chain code, the path
/// from its seed and the fingerprint of its parent. A blank one stands in for a key of another kind.
class HD : public EllipticCurve
{
public:
    /// One blank key of this kind for the whole process, made on first use.
    [[nodiscard]] static auto Blank() noexcept -> HD&;

    /// The chain code, unlocking it with the password `reason` obtains when it is only held encrypted; empty
    /// when the key has none or it cannot be unlocked.
    [[nodiscard]] auto Chaincode(const PasswordPrompt& reason) const noexcept -> std::string_view;
    /// The child at `index` (hardened when bit 31 is set), by private derivation when this key has its
    /// private key and by public derivation otherwise. A blank key, with an error line, on failure.
    [[nodiscard]] auto ChildKey(Bip32Index index, const PasswordPrompt& reason,
                                allocator_type alloc = {}) const noexcept -> HD;
    /// The fingerprint of the parent node; 0 when none is known.
    [[nodiscard]] auto Parent() const noexcept -> Bip32Fingerprint;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership of `imp`; a null pointer is a broken invariant.
    HD(KeyPrivate* imp) noexcept;
    /// A blank key of this kind whose implementation lives in `alloc`.
    explicit HD(allocator_type alloc) noexcept;
    HD(const HD& rhs, allocator_type alloc = {}) noexcept;
    HD(HD&& rhs) noexcept;
    auto operator=(HD&& rhs) noexcept -> HD&;
    auto operator=(const HD&) -> HD& = delete;

    ~HD() override;
};
} // namespace kessal::crypto::asymmetric::key
