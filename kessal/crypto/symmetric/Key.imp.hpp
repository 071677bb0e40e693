#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/symmetric/KeyPrivate.hpp"
#include "kessal/identifier/Generic.hpp"

namespace kessal::crypto
{
class SymmetricProvider;
} // namespace kessal::crypto

namespace kessal::crypto::symmetric::implementation
{
/// A real key. Readers of the stored form take the lock shared; everything that may fill the plaintext or
/// identifier cache, or replaces the encrypted form, takes it exclusive.
class Key final : public KeyPrivate
{
public:
    /// The password key: Argon2i over the user's password with the key's salt, whatever the record says.
    static constexpr auto password_operations_ = std::uint64_t{3};
    static constexpr auto password_difficulty_ = std::uint64_t{8388608};
    static constexpr auto password_parallel_ = std::uint64_t{1};

    [[nodiscard]] auto API() const noexcept -> const api::Session& final { return api_; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> KeyPrivate* final;
    [[nodiscard]] auto Decrypt(const protobuf::Ciphertext& ciphertext, Writer&& plaintext,
                               const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Decrypt(std::string_view ciphertext, Writer&& plaintext,
                               const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Encrypt(std::string_view plaintext, protobuf::Ciphertext& ciphertext,
                               const PasswordPrompt& reason, bool attachKey,
                               std::string_view iv) const noexcept -> bool final;
    [[nodiscard]] auto Encrypt(std::string_view plaintext, Algorithm mode, protobuf::Ciphertext& ciphertext,
                               const PasswordPrompt& reason, bool attachKey,
                               std::string_view iv) const noexcept -> bool final;
    [[nodiscard]] auto Encrypt(std::string_view plaintext, Writer&& ciphertext, Algorithm mode,
                               bool attachKey, std::string_view iv,
                               const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Encrypt(std::string_view plaintext, Writer&& ciphertext, bool attachKey,
                               std::string_view iv, const PasswordPrompt& reason) const noexcept
        -> bool final;
    [[nodiscard]] auto ID(const PasswordPrompt& reason) const noexcept -> identifier::Generic final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto RawKey(base::Secret& output, const PasswordPrompt& reason) const noexcept
        -> bool final;
    [[nodiscard]] auto Serialize(protobuf::SymmetricKey& output) const noexcept -> bool final;
    [[nodiscard]] auto Unlock(const PasswordPrompt& reason) const noexcept -> bool final;

    [[nodiscard]] auto ChangePassword(const base::Secret& newPassword, const PasswordPrompt& reason) noexcept
        -> bool final;
    /// Fills the key with random bytes of the key size of `mode` and locks it with the password of `reason`.
    [[nodiscard]] auto Derive(Algorithm mode, const PasswordPrompt& reason) noexcept -> bool;
    /// Takes `raw` as the key and locks it with the password of `reason`.
    [[nodiscard]] auto SetRawKey(const base::Secret& raw, const PasswordPrompt& reason) noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// An empty raw key of version 1, to be filled by Derive or SetRawKey.
    Key(const api::Session& api, const SymmetricProvider& engine, allocator_type alloc) noexcept(false);
    /// The key a (validated) record describes: locked, nothing cached.
    Key(const api::Session& api, const SymmetricProvider& engine, const protobuf::SymmetricKey& serialized,
        allocator_type alloc) noexcept(false);
    /// A key derived from `seed`: unlocked from the start and without an encrypted form. Throws
    /// std::runtime_error with the reason when a parameter is refused or the derivation fails.
    Key(const api::Session& api, const SymmetricProvider& engine, const base::Secret& seed,
        std::string_view salt, std::size_t size, std::uint64_t operations, std::uint64_t difficulty,
        std::uint64_t parallel, Source type, allocator_type alloc) noexcept(false);
    Key(const Key& rhs, allocator_type alloc) noexcept(false);
    Key(const Key&) = delete;
    Key(Key&&) = delete;
    auto operator=(const Key&) -> Key& = delete;
    auto operator=(Key&&) -> Key& = delete;

    ~Key() final;

private:
    struct Data
    {
        std::size_t key_size_{};
        std::string salt_{};
        std::uint64_t operations_{};
        std::uint64_t difficulty_{};
        std::uint64_t parallel_{};
        std::optional<base::Secret> plaintext_key_{};
        std::unique_ptr<protobuf::Ciphertext> encrypted_key_{};
        std::optional<identifier::Generic> id_{};

        Data() noexcept;
        Data(const Data& rhs) noexcept(false);
        Data(Data&&) = delete;
        auto operator=(const Data&) -> Data& = delete;
        auto operator=(Data&&) -> Data& = delete;
        ~Data();
    };

    const api::Session& api_;
    const SymmetricProvider& engine_;
    const std::uint32_t version_;
    const Source type_;
    mutable std::shared_mutex lock_;
    mutable Data data_;

    [[nodiscard]] auto copy_data() const noexcept(false) -> Data;
    [[nodiscard]] auto decrypt(Data& data, const protobuf::Ciphertext& ciphertext, Writer&& plaintext,
                               const PasswordPrompt& reason) const noexcept(false) -> bool;
    [[nodiscard]] auto encrypt(Data& data, std::string_view plaintext, Algorithm mode,
                               protobuf::Ciphertext& ciphertext, const PasswordPrompt& reason, bool attachKey,
                               std::string_view iv) const noexcept(false) -> bool;
    [[nodiscard]] auto encrypt_key(Data& data, const base::Secret& plaintext, Source type,
                                   const PasswordPrompt& reason) const noexcept(false) -> bool;
    [[nodiscard]] auto encrypted_password(std::string_view salt, Algorithm mode,
                                          const PasswordPrompt& reason) const noexcept(false) -> base::Secret;
    [[nodiscard]] auto get_password(const PasswordPrompt& reason) const noexcept(false) -> base::Secret;
    [[nodiscard]] auto randomize(std::size_t size) const noexcept(false) -> std::optional<base::Secret>;
    [[nodiscard]] auto serialize(const Data& data, protobuf::SymmetricKey& output) const noexcept(false)
        -> bool;
    [[nodiscard]] auto unlock(Data& data, const PasswordPrompt& reason) const noexcept(false)
        -> const base::Secret&;
};
} // namespace kessal::crypto::symmetric::implementation
