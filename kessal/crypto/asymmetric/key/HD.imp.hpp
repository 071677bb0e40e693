#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.imp.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"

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
class Ciphertext;
class HDPath;
} // namespace kessal::protobuf

namespace kessal::crypto::asymmetric::key::implementation
{
/// What every secp256k1 and Ed25519 key shares as a node of a BIP-32 tree: the path from its seed, the
/// chain code (encrypted under the session key that protects the private key, without that session key
/// attached, and in the clear once known) and the fingerprint of its parent.
///
/// Abstract, like its elliptic-curve base. `path_` and `chain_code_` change only when the private data is
/// erased, and `plaintext_chain_code_` only when it is first unlocked or erased; all three are read and
/// written under `lock_`. `parent_` is fixed at construction.
class HD : virtual public HDPrivate, public EllipticCurve
{
public:
    [[nodiscard]] auto asHD() const noexcept -> const internal::key::HD& override { return *this; }
    [[nodiscard]] auto asHDPrivate() const noexcept -> const HDPrivate& override { return *this; }
    [[nodiscard]] auto Chaincode(const PasswordPrompt& reason) const noexcept -> std::string_view override;
    [[nodiscard]] auto ChildKey(Bip32Index index, const PasswordPrompt& reason,
                                allocator_type alloc) const noexcept -> key::HD override;
    [[nodiscard]] auto Depth() const noexcept -> int override;
    [[nodiscard]] auto Fingerprint() const noexcept -> Bip32Fingerprint override;
    [[nodiscard]] auto Parent() const noexcept -> Bip32Fingerprint override { return parent_; }
    /// The seed identifier's text form, then " / " and each index; a hardened index as its low 31 bits
    /// followed by "'". Empty without a path or without a seed in it.
    [[nodiscard]] auto Path() const noexcept -> std::string override;
    [[nodiscard]] auto Path(protobuf::HDPath& output) const noexcept -> bool override;
    [[nodiscard]] auto Xprv(const PasswordPrompt& reason, Writer&& output) const noexcept -> bool override;
    [[nodiscard]] auto Xpub(const PasswordPrompt& reason, Writer&& output) const noexcept -> bool override;

    [[nodiscard]] auto asHD() noexcept -> internal::key::HD& override { return *this; }
    [[nodiscard]] auto asHDPrivate() noexcept -> HDPrivate& override { return *this; }

    HD(const HD&) = delete;
    HD(HD&&) = delete;
    auto operator=(const HD&) -> HD& = delete;
    auto operator=(HD&&) -> HD& = delete;

    ~HD() override;

protected:
    using Path_p = std::shared_ptr<const protobuf::HDPath>;
    using Chaincode_p = std::unique_ptr<const protobuf::Ciphertext>;

    /// A stored key: path, encrypted chain code and parent as the record holds them.
    HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
       const protobuf::AsymmetricKey& serializedKey, allocator_type alloc)
    noexcept(false);
    /// A new key pair without path or chain code.
    HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       asymmetric::Role role, std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
       allocator_type alloc)
    noexcept(false);
    /// A given key pair without path or chain code.
    HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       const base::Secret& privateKey, const base::Data& publicKey, asymmetric::Role role,
       std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason, allocator_type alloc)
    noexcept(false);
    /// A node of the tree: the private key and the chain code are encrypted under `sessionKey`, the chain
    /// code without the session key attached. Throws when the chain code cannot be encrypted.
    HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       const base::Secret& privateKey, const base::Secret& chainCode, const base::Data& publicKey,
       const protobuf::HDPath& path, Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
       symmetric::Key& sessionKey, const PasswordPrompt& reason, allocator_type alloc)
    noexcept(false);
    /// A node of the tree without a session key: the chain code (and a private key, when one is given) held
    /// in the clear only.
    HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       const base::Secret& privateKey, const base::Secret& chainCode, const base::Data& publicKey,
       const protobuf::HDPath& path, Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
       allocator_type alloc)
    noexcept(false);
    /// A copy.
    HD(const HD& rhs, allocator_type alloc) noexcept(false);
    /// A public-only key with another public key; no longer a node of the tree.
    HD(const HD& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false);
    /// A key with another private key, held in the clear; no longer a node of the tree.
    HD(const HD& rhs, base::Secret&& newSecretKey, allocator_type alloc) noexcept(false);

    /// The chain code in the clear, or empty, with an error line, when it cannot be had.
    [[nodiscard]] auto chaincode(const Lock& lock, const PasswordPrompt& reason) const noexcept
        -> std::string_view;
    /// The chain code in the clear, decrypting it once when needed. Throws std::runtime_error when there is
    /// none or it cannot be decrypted.
    [[nodiscard]] auto get_chain_code(const Lock& lock, const PasswordPrompt& reason) const noexcept(false)
        -> base::Secret&;
    /// (valid, depth, last index) of the path; false, with an error line, without a path or deeper than 255.
    [[nodiscard]] auto get_params(const Lock& lock) const noexcept
        -> std::tuple<bool, Bip32Depth, Bip32Index>;
    [[nodiscard]] auto serialize(const Lock& lock, protobuf::AsymmetricKey& output) const noexcept
        -> bool override;
    /// Also drops the path and wipes the chain code in both forms: with a non-hardened child's private key,
    /// a chain code gives away the parent's private key.
    auto erase_private_data(const Lock& lock) -> void override;

private:
    struct Snapshot;

    Path_p path_;
    Chaincode_p chain_code_;
    mutable base::Secret plaintext_chain_code_;
    const Bip32Fingerprint parent_;

    [[nodiscard]] auto snapshot() const noexcept(false) -> Snapshot;
    [[nodiscard]] auto serialize_extended(bool isPrivate, const PasswordPrompt& reason,
                                          Writer&& output) const noexcept -> bool;

    HD(const HD& rhs, Snapshot&& snapshot, allocator_type alloc) noexcept(false);
};
} // namespace kessal::crypto::asymmetric::key::implementation
