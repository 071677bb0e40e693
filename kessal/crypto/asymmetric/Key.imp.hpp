#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"

namespace kessal
{
class PasswordPrompt;
class VQSignatureMetadata;
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class AsymmetricProvider;
class Parameters;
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
class Signature;
enum HashType : int;
enum SignatureRole : int;
} // namespace kessal::protobuf

namespace kessal::crypto::asymmetric::implementation
{
/// What every real key shares: algorithm, role, record version, public key, the private key (encrypted
/// under a session key, and in the clear once a password has unlocked it), the signature metadata and the
/// provider that does the key's cryptography. Concrete kinds add their casts, clone() and get_deleter().
///
/// `lock_` guards the private key in both forms and `has_private_`; everything else is fixed at
/// construction and read without it. Member functions that take a Lock run with `lock_` held by their
/// caller and never take it again.
class Key : virtual public KeyPrivate
{
public:
    using Lock = std::unique_lock<std::mutex>;
    using EncryptedKey = std::unique_ptr<const protobuf::Ciphertext>;
    /// Gives the encrypted private key; called with the new key's public key and clear private key, which
    /// it may fill (a new key pair is written into them). An empty function means there is none.
    using EncryptedExtractor = std::function<EncryptedKey(base::Data&, base::Secret&)>;
    /// Gives the private key in the clear. An empty function means it is not known.
    using PlaintextExtractor = std::function<base::Secret()>;

    [[nodiscard]] auto asPublic(allocator_type alloc) const noexcept -> asymmetric::Key override;
    /// Hashes the private key when the key has one (unlocking it when needed), otherwise the public key.
    /// Empty, with an error line, on failure, a private key that cannot be unlocked included.
    [[nodiscard]] auto CalculateHash(crypto::HashType type, const PasswordPrompt& reason) const noexcept
        -> base::ByteArray override;
    [[nodiscard]] auto CalculateID(identifier::Generic& output) const noexcept -> bool override;
    /// The secret this key agrees with `rhs` (its private key against the other's public key): what the
    /// recipient of a sealed envelope unlocks its copy of the session key with.
    [[nodiscard]] auto CalculateSessionPassword(const asymmetric::Key& rhs, const PasswordPrompt& reason,
                                                base::Secret& password) const noexcept -> bool override;
    /// The recipient's side of an envelope tag: the tag of the agreement with the sender key `rhs` over the
    /// recipient's own master credential `credential`.
    [[nodiscard]] auto CalculateTag(const asymmetric::Key& rhs, const identifier::Generic& credential,
                                    const PasswordPrompt& reason, std::uint32_t& tag) const noexcept
        -> bool override;
    /// The sender's side: the tag and the session password for the recipient `nym`.
    [[nodiscard]] auto CalculateTag(const identity::Authority& nym, asymmetric::Algorithm type,
                                    const PasswordPrompt& reason, std::uint32_t& tag,
                                    base::Secret& password) const noexcept -> bool override;
    [[nodiscard]] auto GetMetadata() const noexcept -> const VQSignatureMetadata* override;
    [[nodiscard]] auto HasCapability(identity::NymCapability capability) const noexcept -> bool override;
    [[nodiscard]] auto HasPrivate() const noexcept -> bool override;
    [[nodiscard]] auto HasPublic() const noexcept -> bool override { return has_public_; }
    [[nodiscard]] auto IsValid() const noexcept -> bool override;
    [[nodiscard]] auto operator==(const protobuf::AsymmetricKey& rhs) const noexcept -> bool override;
    [[nodiscard]] auto Path() const noexcept -> std::string override;
    [[nodiscard]] auto Path(protobuf::HDPath& output) const noexcept -> bool override;
    [[nodiscard]] auto PreferredHash() const noexcept -> crypto::HashType override;
    [[nodiscard]] auto PrivateKey(const PasswordPrompt& reason) const noexcept -> std::string_view override;
    [[nodiscard]] auto Provider() const noexcept -> const crypto::AsymmetricProvider& override
    {
        return provider_;
    }
    [[nodiscard]] auto PublicKey() const noexcept -> std::string_view override;
    [[nodiscard]] auto Role() const noexcept -> asymmetric::Role override { return role_; }
    [[nodiscard]] auto Serialize(protobuf::AsymmetricKey& output) const noexcept -> bool override;
    /// Replaces `signature` with a new record for `role`, `credential` and `hash` (PreferredHash() when
    /// `hash` is the error value), then signs the bytes `preimage` gives; it runs after the record's other
    /// fields are set, so it may read them. `preimage` must be set and must not throw. A role without a
    /// signature version fails and leaves `signature` as it was.
    [[nodiscard]] auto Sign(GetPreimage preimage, crypto::SignatureRole role, protobuf::Signature& signature,
                            const identifier::Generic& credential, crypto::HashType hash,
                            const PasswordPrompt& reason) const noexcept -> bool override;
    [[nodiscard]] auto Sign(GetPreimage preimage, crypto::SignatureRole role, protobuf::Signature& signature,
                            const identifier::Generic& credential,
                            const PasswordPrompt& reason) const noexcept -> bool override;
    /// Signs `preimage` with `hash` as given into `signature`.
    [[nodiscard]] auto Sign(std::string_view preimage, Writer&& signature, crypto::HashType hash,
                            const PasswordPrompt& reason) const noexcept -> bool override;
    /// A Curve25519 pair derived from the private key used as a seed; false, without a log line, for a key
    /// without private key.
    [[nodiscard]] auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                    const PasswordPrompt& reason) const noexcept -> bool override;
    /// Checks `signature` over `plaintext` with the hash type the record names. Only cryptographic hashes
    /// of at least 32 bytes are accepted. Takes no lock.
    [[nodiscard]] auto Verify(const base::Data& plaintext,
                              const protobuf::Signature& signature) const noexcept -> bool override;
    /// The same with the signature record serialised.
    [[nodiscard]] auto Verify(std::string_view plaintext, std::string_view signature) const noexcept
        -> bool override;
    [[nodiscard]] auto Type() const noexcept -> asymmetric::Algorithm override { return type_; }
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t override { return version_; }

    auto ErasePrivateData() noexcept -> bool override;

    Key(const Key&) = delete;
    Key(Key&&) = delete;
    auto operator=(const Key&) -> Key& = delete;
    auto operator=(Key&&) -> Key& = delete;

    ~Key() override;

    /// The signature record version of each role, indexed by the role's value.
    static constexpr auto sig_version_ = std::array<std::uint32_t, 12>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3};

    /// The record value of a hash type; HASHTYPE_ERROR for one the record cannot name.
    [[nodiscard]] static auto hashtype_map(crypto::HashType hash) noexcept -> protobuf::HashType;
    /// The record value of a signature role; SIGROLE_ERROR for one without.
    [[nodiscard]] static auto signaturerole_map(crypto::SignatureRole role) noexcept
        -> protobuf::SignatureRole;

protected:
    const api::Session& api_;
    const std::uint32_t version_;
    const asymmetric::Algorithm type_;
    const asymmetric::Role role_;
    // Written only while the key is built (a new key pair's source fills it), never afterwards.
    base::ByteArray key_;
    mutable base::Secret plaintext_key_;
    mutable std::mutex lock_;
    EncryptedKey encrypted_key_;
    const crypto::AsymmetricProvider& provider_;
    const bool has_public_;
    const std::unique_ptr<VQSignatureMetadata> metadata_;
    bool has_private_;

    /// Makes a key pair with `provider`, writing the public key into `publicKey` and the private key into
    /// `privateKey` (whose storage is `plaintext`), and returns the private key encrypted under `sessionKey`
    /// with the session key's record attached. Throws std::runtime_error on failure.
    [[nodiscard]] static auto create_key(symmetric::Key& sessionKey,
                                         const crypto::AsymmetricProvider& provider,
                                         const crypto::Parameters& options, asymmetric::Role role,
                                         Writer&& publicKey, Writer&& privateKey,
                                         const base::Secret& plaintext, Writer&& params,
                                         const PasswordPrompt& reason) noexcept(false) -> EncryptedKey;
    /// `plaintext` encrypted under `sessionKey`, its record attached when `attach`; none, with an error line,
    /// on failure.
    [[nodiscard]] static auto encrypt_key(std::string_view plaintext, bool attach, symmetric::Key& sessionKey,
                                          const PasswordPrompt& reason) noexcept -> EncryptedKey;

    /// The tag of the agreement between this key's private key and `rhs`'s public key, over the bytes of
    /// `credential`: the first four bytes of their HMAC-SHA256, read little-endian.
    [[nodiscard]] auto get_tag(const Lock& lock, const asymmetric::Key& rhs,
                               const identifier::Generic& credential, const PasswordPrompt& reason,
                               std::uint32_t& tag) const noexcept -> bool;
    /// The sender's tag and session password for the recipient key `recipient` whose nym has the master
    /// credential `master`; what CalculateTag() does once it has found them.
    [[nodiscard]] auto get_tag_and_password(const Lock& lock, const asymmetric::Key& recipient,
                                            const identifier::Generic& master, const PasswordPrompt& reason,
                                            std::uint32_t& tag, base::Secret& password) const noexcept
        -> bool;
    [[nodiscard]] auto has_private(const Lock& lock) const noexcept -> bool;
    /// A signature record for `role` without signature bytes. Throws std::out_of_range for a role without
    /// a signature version.
    [[nodiscard]] auto new_signature(const identifier::Generic& credential, crypto::SignatureRole role,
                                     crypto::HashType hash) const noexcept(false) -> protobuf::Signature;
    /// The clear private key, unlocked with the password `reason` obtains when only the encrypted form is
    /// held. Throws std::runtime_error when there is none or it cannot be unlocked; the key is then left as
    /// it was.
    /// Decrypts `ciphertext` into `output` with the session key whose record the encrypted private key
    /// carries. Throws "Missing encrypted private key" without one, "Failed to extract session key" when
    /// that key cannot be rebuilt, and `failure` when decryption fails (`output` then empty).
    auto decrypt(const Lock& lock, const protobuf::Ciphertext& ciphertext, base::Secret& output,
                 const PasswordPrompt& reason, const char* failure) const noexcept(false) -> void;
    [[nodiscard]] auto get_private_key(const Lock& lock, const PasswordPrompt& reason) const noexcept(false)
        -> base::Secret&;
    /// get_private_key() that logs its failure and answers an empty view.
    [[nodiscard]] auto private_key(const Lock& lock, const PasswordPrompt& reason) const noexcept
        -> std::string_view;
    /// Writes the fields every key has; kinds call it first and add theirs when it succeeds.
    [[nodiscard]] virtual auto serialize(const Lock& lock, protobuf::AsymmetricKey& output) const noexcept
        -> bool;
    virtual auto erase_private_data(const Lock& lock) -> void;

    /// The general constructor. Checks the invariants: a version, metadata, and a private key in some form
    /// when `hasPrivate`.
    Key(const api::Session& api, const crypto::AsymmetricProvider& engine, asymmetric::Algorithm keyType,
        asymmetric::Role role, bool hasPublic, bool hasPrivate, std::uint32_t version,
        base::ByteArray&& pubkey, EncryptedExtractor getEncrypted, PlaintextExtractor getPlaintext,
        allocator_type alloc) noexcept(false);
    /// A new key: `getEncrypted` makes the pair (with create_key()) and returns its encrypted private key.
    Key(const api::Session& api, const crypto::AsymmetricProvider& engine, asymmetric::Algorithm keyType,
        asymmetric::Role role, std::uint32_t version, EncryptedExtractor getEncrypted,
        allocator_type alloc) noexcept(false);
    /// A stored key: `getEncrypted` reads the encrypted private key out of `serializedKey`.
    Key(const api::Session& api, const crypto::AsymmetricProvider& engine,
        const protobuf::AsymmetricKey& serializedKey, EncryptedExtractor getEncrypted,
        allocator_type alloc) noexcept(false);
    /// A copy, private key in whatever forms the source holds it.
    Key(const Key& rhs, allocator_type alloc) noexcept(false);
    /// A public-only copy with another public key.
    Key(const Key& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false);
    /// A copy with other key material, held in the clear only.
    Key(const Key& rhs, base::ByteArray&& newPublic, base::Secret&& newSecretKey,
        allocator_type alloc) noexcept(false);

private:
    struct Snapshot;

    [[nodiscard]] auto shared_secret(const Lock& lock, const asymmetric::Key& rhs,
                                     const PasswordPrompt& reason, base::Secret& output) const noexcept
        -> bool;
    [[nodiscard]] auto verify(std::string_view plaintext, const protobuf::Signature& signature) const noexcept
        -> bool;

    Key(const Key& rhs, Snapshot&& snapshot, allocator_type alloc) noexcept(false);

    [[nodiscard]] auto snapshot() const noexcept(false) -> Snapshot;
    auto check_invariants() const noexcept -> void;
};
} // namespace kessal::crypto::asymmetric::implementation
