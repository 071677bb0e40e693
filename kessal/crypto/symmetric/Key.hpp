#pragma once

#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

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
class Secret;
} // namespace kessal::base

namespace kessal::identifier
{
class Generic;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class Ciphertext;
class SymmetricKey;
} // namespace kessal::protobuf

namespace kessal::crypto::symmetric::internal
{
class Key;
} // namespace kessal::crypto::symmetric::internal

namespace kessal::crypto::symmetric
{
class KeyPrivate;

/// A symmetric key that encrypts payloads with an authenticated cipher and is itself kept encrypted under a
/// key derived from the user's password. The handle owns one implementation, never null; a default handle
/// is the blank key, which answers false to everything. Safe to share between threads.
class Key : virtual public util::alloc::Aware
{
public:
    /// The session the key belongs to. Asking the blank key ends the process.
    [[nodiscard]] auto API() const noexcept -> const api::Session&;
    /// Decrypts a payload record into `plaintext`.
    [[nodiscard]] auto Decrypt(const protobuf::Ciphertext& ciphertext, Writer&& plaintext,
                               const PasswordPrompt& reason) const noexcept -> bool;
    /// Decrypts the serialised `Ciphertext` record in `ciphertext` into `plaintext`.
    [[nodiscard]] auto Decrypt(std::string_view ciphertext, Writer&& plaintext,
                               const PasswordPrompt& reason) const noexcept -> bool;
    /// Encrypts `plaintext` with ChaCha20-Poly1305 into `ciphertext`. An empty `iv` draws a random one;
    /// `attachKey` stores this key's record in the result.
    [[nodiscard]] auto Encrypt(std::string_view plaintext, protobuf::Ciphertext& ciphertext,
                               const PasswordPrompt& reason, bool attachKey = true,
                               std::string_view iv = {}) const noexcept -> bool;
    /// As above with the given mode (Error picks the provider's default).
    [[nodiscard]] auto Encrypt(std::string_view plaintext, Algorithm mode, protobuf::Ciphertext& ciphertext,
                               const PasswordPrompt& reason, bool attachKey = true,
                               std::string_view iv = {}) const noexcept -> bool;
    /// Writes the serialised `Ciphertext` record.
    [[nodiscard]] auto Encrypt(std::string_view plaintext, Writer&& ciphertext, Algorithm mode,
                               bool attachKey, std::string_view iv,
                               const PasswordPrompt& reason) const noexcept -> bool;
    /// Writes the serialised `Ciphertext` record, with ChaCha20-Poly1305.
    [[nodiscard]] auto Encrypt(std::string_view plaintext, Writer&& ciphertext, bool attachKey,
                               std::string_view iv, const PasswordPrompt& reason) const noexcept -> bool;
    /// The identifier of the unlocked key bytes; the null identifier when the key cannot be unlocked.
    [[nodiscard]] auto ID(const PasswordPrompt& reason) const noexcept -> identifier::Generic;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Key&;
    /// False for the blank key that a failed construction gives.
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    /// Copies the unlocked key bytes into `output`.
    [[nodiscard]] auto RawKey(base::Secret& output, const PasswordPrompt& reason) const noexcept -> bool;
    /// Writes the key's record (its encrypted form). False for keys that have none (derived keys).
    [[nodiscard]] auto Serialize(protobuf::SymmetricKey& output) const noexcept -> bool;
    /// Decrypts the key with the password `reason` obtains and keeps the result for later operations.
    [[nodiscard]] auto Unlock(const PasswordPrompt& reason) const noexcept -> bool;

    /// Re-encrypts the key under `newPassword`; `reason` obtains the current password.
    [[nodiscard]] auto ChangePassword(const base::Secret& newPassword, const PasswordPrompt& reason) noexcept
        -> bool;
    [[nodiscard]] auto Internal() noexcept -> internal::Key&;
    auto swap(Key& rhs) noexcept(false) -> void;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership; a null pointer is a broken invariant.
    explicit Key(KeyPrivate* imp) noexcept;
    /// The blank key, allocated from `alloc`.
    Key(allocator_type alloc = {}) noexcept(false);
    Key(const Key& rhs, allocator_type alloc = {}) noexcept(false);
    /// Takes the implementation over: the source may afterwards only be destroyed or assigned to.
    Key(Key&& rhs) noexcept;
    Key(Key&& rhs, allocator_type alloc) noexcept(false);
    /// A copy in this key's allocator.
    auto operator=(const Key& rhs) noexcept(false) -> Key&;
    /// Exchanges the keys when both use one memory resource; copies otherwise.
    auto operator=(Key&& rhs) noexcept(false) -> Key&;

    ~Key() override;

private:
    KeyPrivate* imp_;
};
} // namespace kessal::crypto::symmetric
