#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Seed.hpp"
#include "kessal/crypto/Seed.internal.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/util/Guarded.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::api::session
{
class Factory;
class Storage;
} // namespace kessal::api::session

namespace kessal::crypto
{
class Bip39;
} // namespace kessal::crypto

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::protobuf
{
class Ciphertext;
class Seed;
} // namespace kessal::protobuf

namespace kessal::crypto
{
/// The object behind a seed handle. Everything but the version and index is fixed once the constructor
/// returns; those two sit behind a reader-writer lock so that a save always writes a consistent pair.
/// Constructors throw std::runtime_error or std::invalid_argument with the reason of a failure.
class Seed::Imp final : public internal::Seed
{
public:
    struct MutableData
    {
        std::uint32_t version_{};
        std::uint32_t index_{};
    };

    [[nodiscard]] auto CreatedTime() const noexcept -> util::Time { return created_time_; }
    [[nodiscard]] auto Entropy() const noexcept -> const base::Secret& { return entropy_; }
    [[nodiscard]] auto ID() const noexcept -> const identifier::HDSeed& { return id_; }
    [[nodiscard]] auto Index() const noexcept -> Bip32Index;
    [[nodiscard]] auto Phrase() const noexcept -> const base::Secret& { return phrase_; }
    [[nodiscard]] auto Type() const noexcept -> SeedStyle { return type_; }
    [[nodiscard]] auto Words() const noexcept -> const base::Secret& { return words_; }

    [[nodiscard]] auto IncrementIndex(Bip32Index index) noexcept -> bool final;

    /// The blank seed: no secrets, no identifier, never stored.
    explicit Imp(const api::Session& api) noexcept(false);
    /// A new seed of fresh random entropy.
    Imp(const api::Session& api, const Bip32& bip32, const Bip39& bip39,
        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
        const api::session::Storage& storage, SeedStyle type, Language lang, SeedStrength strength,
        const PasswordPrompt& reason) noexcept(false);
    /// A seed restored from a phrase in the form the word lists use.
    Imp(const api::Session& api, const Bip32& bip32, const Bip39& bip39,
        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
        const api::session::Storage& storage, SeedStyle type, Language lang, const base::Secret& words,
        const base::Secret& passphrase, util::Time created, const PasswordPrompt& reason) noexcept(false);
    /// A raw seed of the given entropy (16 to 64 bytes).
    Imp(const api::Session& api, const Bip32& bip32, const Bip39& bip39,
        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
        const api::session::Storage& storage, const base::Secret& entropy, util::Time created,
        const PasswordPrompt& reason) noexcept(false);
    /// A stored seed, decrypted with the password `reason` obtains. Not stored again until its index moves.
    Imp(const api::Session& api, const Bip39& bip39, const api::crypto::Symmetric& symmetric,
        const api::session::Factory& factory, const api::session::Storage& storage,
        const protobuf::Seed& serialized, const PasswordPrompt& reason) noexcept(false);
    /// A deep copy; the source's version and index are read under its shared lock.
    Imp(const Imp& rhs) noexcept(false);
    Imp(Imp&&) = delete;
    auto operator=(const Imp&) -> Imp& = delete;
    auto operator=(Imp&&) -> Imp& = delete;

    ~Imp() final;

private:
    using Record = std::unique_ptr<protobuf::Ciphertext>;

    const SeedStyle type_;
    const Language lang_;
    base::Secret words_;
    base::Secret phrase_;
    base::Secret entropy_;
    identifier::HDSeed id_;
    const api::session::Storage* storage_;
    Record encrypted_words_;
    Record encrypted_phrase_;
    Record encrypted_entropy_;
    util::Time created_time_;
    const api::Session& api_;
    util::SharedGuarded<MutableData> data_;

    /// The entropy of a new seed of `type` and `strength`, as the phrase conversion expects it.
    [[nodiscard]] static auto new_entropy(const api::session::Factory& factory, SeedStyle type,
                                          SeedStrength strength) noexcept(false) -> base::Secret;
    /// The phrase of new random entropy.
    [[nodiscard]] static auto new_words(const api::Session& api, const Bip39& bip39,
                                        const api::session::Factory& factory, SeedStyle type, Language lang,
                                        SeedStrength strength) noexcept(false) -> base::Secret;
    /// Refuses entropy that BIP-32 cannot start from.
    static auto check_entropy(const base::Secret& entropy) noexcept(false) -> void;
    /// Encrypts words, passphrase and entropy under one new random key locked by the wallet password.
    auto encrypt(const api::crypto::Symmetric& symmetric, const PasswordPrompt& reason) noexcept(false)
        -> void;
    /// Writes the record of `data` to the storage; false without storage or when the store fails.
    [[nodiscard]] auto save(const MutableData& data) const noexcept -> bool;
    /// Saves a seed made by a constructor; a failure throws.
    auto save_new() noexcept(false) -> void;
    [[nodiscard]] auto serialize(const MutableData& data) const noexcept(false) -> protobuf::Seed;
};
} // namespace kessal::crypto
