#pragma once

#include <cstdint>
#include <list>
#include <memory>

namespace kessal
{
class PasswordPrompt;
class Signature;
} // namespace kessal

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::identity
{
enum class NymCapability : std::uint8_t;
} // namespace kessal::identity

namespace kessal::protobuf
{
class AsymmetricKey;
} // namespace kessal::protobuf

namespace kessal::crypto::key
{
/// A private key and its public key, of one key role, as a credential holds them. The operations of this
/// class are those of the null pair that Blank() returns: false, no capabilities, nothing written. Real pairs
/// and the blank pair derive from it. Not synchronised: one thread at a time.
class Keypair
{
public:
    using Keys = std::list<const asymmetric::Key*>;

    /// The null pair: one object for the whole process, standing in wherever a key pair is missing.
    [[nodiscard]] static auto Blank() noexcept -> const Keypair&;

    /// True for a pair that holds keys.
    virtual operator bool() const noexcept;
    /// True when the private key, or failing that the public key, has `capability`.
    [[nodiscard]] virtual auto CheckCapability(identity::NymCapability capability) const noexcept -> bool;
    /// Throws std::runtime_error when the pair holds no valid private key.
    [[nodiscard]] virtual auto GetPrivateKey() const noexcept(false) -> const asymmetric::Key&;
    /// Throws std::runtime_error when the pair holds no valid public key.
    [[nodiscard]] virtual auto GetPublicKey() const noexcept(false) -> const asymmetric::Key&;
    /// Appends the public key to `output` when it may have made `signature` and returns how many keys were
    /// appended (0 or 1). With `inclusive` a signature without metadata matches any key.
    [[nodiscard]] virtual auto GetPublicKeyBySignature(Keys& output, const Signature& signature,
                                                       bool inclusive) const noexcept -> std::int32_t;
    /// Writes the private key's record when `privateKey`, else the public key's. False when there is nothing
    /// to write; the null pair then leaves `output` alone.
    [[nodiscard]] virtual auto Serialize(protobuf::AsymmetricKey& output, bool privateKey) const noexcept
        -> bool;
    /// The private key's transport key pair.
    [[nodiscard]] virtual auto GetTransportKey(base::Data& publicKey, base::Secret& privateKey,
                                               const PasswordPrompt& reason) const noexcept -> bool;

    virtual ~Keypair();

    /// A new pair holding copies of this pair's keys; a copy of the null pair is a blank pair.
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Keypair>;

protected:
    Keypair() noexcept = default;
    Keypair(const Keypair&) noexcept = default;
    Keypair(Keypair&&) noexcept = default;
    auto operator=(const Keypair&) noexcept -> Keypair& = default;
    auto operator=(Keypair&&) noexcept -> Keypair& = default;
};
} // namespace kessal::crypto::key

namespace kessal::crypto::key::blank
{
/// The empty pair a new value starts with: as the null pair, except that asking it for a key throws and
/// serialising it empties the record.
class Keypair final : public key::Keypair
{
public:
    /// Throws std::runtime_error with an empty text.
    [[nodiscard]] auto GetPrivateKey() const noexcept(false) -> const asymmetric::Key& final;
    /// Throws std::runtime_error with an empty text.
    [[nodiscard]] auto GetPublicKey() const noexcept(false) -> const asymmetric::Key& final;
    /// Resets `output` to an empty record; always false.
    [[nodiscard]] auto Serialize(protobuf::AsymmetricKey& output, bool privateKey) const noexcept
        -> bool final;

    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<key::Keypair> final;

    Keypair() noexcept = default;
    Keypair(const Keypair&) noexcept = default;
    Keypair(Keypair&&) = delete;
    auto operator=(const Keypair&) -> Keypair& = delete;
    auto operator=(Keypair&&) -> Keypair& = delete;

    ~Keypair() final = default;
};
} // namespace kessal::crypto::key::blank
