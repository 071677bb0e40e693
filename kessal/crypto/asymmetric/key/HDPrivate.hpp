#pragma once

#include <string_view>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/HD.internal.hpp"

namespace kessal
{
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::crypto::asymmetric::key
{
/// The private side of an HD key. An object of this class itself is a blank key of the kind: it holds no key
/// material and answers as a blank key, except that it casts to itself.
class HDPrivate : virtual public internal::key::HD, virtual public EllipticCurvePrivate
{
public:
    [[nodiscard]] auto asHD() const noexcept -> const internal::key::HD& override { return *this; }
    [[nodiscard]] auto asHDPrivate() const noexcept -> const HDPrivate& override { return *this; }
    /// Empty here.
    [[nodiscard]] virtual auto Chaincode(const PasswordPrompt& reason) const noexcept -> std::string_view;
    /// A blank key on the default memory resource here.
    [[nodiscard]] virtual auto ChildKey(Bip32Index index, const PasswordPrompt& reason,
                                        allocator_type alloc) const noexcept -> key::HD;
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* override;
    /// The number of indexes in the path; -1 when the key has no path (always here).
    [[nodiscard]] virtual auto Depth() const noexcept -> int { return -1; }
    /// The fingerprint of this key's own public key; 0 here.
    [[nodiscard]] virtual auto Fingerprint() const noexcept -> Bip32Fingerprint { return 0; }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    /// The fingerprint of the parent node; 0 here.
    [[nodiscard]] virtual auto Parent() const noexcept -> Bip32Fingerprint { return 0; }
    /// Writes the node as an extended private key (BIP-32 text, main-network version); false here.
    [[nodiscard]] virtual auto Xprv(const PasswordPrompt& reason, Writer&& output) const noexcept -> bool;
    /// Writes the node as an extended public key (BIP-32 text, main-network version); false here.
    [[nodiscard]] virtual auto Xpub(const PasswordPrompt& reason, Writer&& output) const noexcept -> bool;

    [[nodiscard]] auto asHD() noexcept -> internal::key::HD& override { return *this; }
    [[nodiscard]] auto asHDPrivate() noexcept -> HDPrivate& override { return *this; }

    explicit HDPrivate(allocator_type alloc) noexcept;
    HDPrivate(const HDPrivate& rhs, allocator_type alloc) noexcept;
    HDPrivate(const HDPrivate&) = delete;
    HDPrivate(HDPrivate&&) = delete;
    auto operator=(const HDPrivate&) -> HDPrivate& = delete;
    auto operator=(HDPrivate&&) -> HDPrivate& = delete;

    ~HDPrivate() override;
};
} // namespace kessal::crypto::asymmetric::key
