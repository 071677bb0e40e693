#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "kessal/api/crypto/Seed.internal.hpp"
#include "kessal/crypto/Seed.hpp"
#include "kessal/network/zeromq/Socket.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class Storage;
} // namespace kessal::api::session::internal

namespace kessal::api::crypto
{
class Asymmetric;
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::crypto
{
class Bip39;
} // namespace kessal::crypto

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::api::crypto::imp
{
/// The seed manager. Seeds are decrypted once and kept for the manager's life in a cache guarded by one
/// non-recursive lock; key derivation runs outside it. Every change is announced on the publish socket.
class Seed final : public internal::Seed
{
public:
    [[nodiscard]] auto AccountChildKey(std::string_view path, kessal::crypto::Bip32Index subchain,
                                       kessal::crypto::Bip32Index index,
                                       const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto AccountChildKey(const protobuf::HDPath& path, kessal::crypto::Bip32Index subchain,
                                       kessal::crypto::Bip32Index index,
                                       const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto AccountKey(const protobuf::HDPath& path, kessal::crypto::Bip32Index subchain,
                                  const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto AllowedLanguages(kessal::crypto::SeedStyle style) const noexcept
        -> const Languages& final;
    [[nodiscard]] auto AllowedSeedStrength(kessal::crypto::SeedStyle style) const noexcept
        -> const Strengths& final;
    [[nodiscard]] auto AllowedSeedTypes() const noexcept -> const Styles& final;
    [[nodiscard]] auto Bip32Root(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
        -> base::Secret final;
    [[nodiscard]] auto DefaultSeed() const noexcept -> std::pair<identifier::HDSeed, std::size_t> final;
    [[nodiscard]] auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path,
                                const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path, kessal::crypto::asymmetric::Role role,
                                const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path, kessal::crypto::asymmetric::Role role,
                                std::uint32_t version, const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto
    GetOrCreateDefaultSeed(identifier::HDSeed& seed, kessal::crypto::SeedStyle& style,
                           kessal::crypto::Language& lang, kessal::crypto::Bip32Index& index,
                           kessal::crypto::SeedStrength strength, const PasswordPrompt& reason) const noexcept
        -> base::Secret final;
    [[nodiscard]] auto GetPaymentCode(const identifier::HDSeed& seed, kessal::crypto::Bip32Index index,
                                      std::uint8_t version, const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::Secp256k1 final;
    [[nodiscard]] auto GetStorageKey(const identifier::HDSeed& seed,
                                     const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto GetSeed(const identifier::HDSeed& seed, kessal::crypto::Bip32Index& index,
                               const PasswordPrompt& reason) const noexcept -> base::Secret final;
    [[nodiscard]] auto GetSeed(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::Seed final;
    [[nodiscard]] auto ImportRaw(const base::Secret& entropy, const PasswordPrompt& reason,
                                 std::string_view comment, util::Time created) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto ImportSeed(const base::Secret& words, const base::Secret& passphrase,
                                  kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                  const PasswordPrompt& reason, std::string_view comment,
                                  util::Time created) const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto LongestWord(kessal::crypto::SeedStyle style,
                                   kessal::crypto::Language lang) const noexcept -> std::size_t final;
    [[nodiscard]] auto NewSeed(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                               kessal::crypto::SeedStrength strength, const PasswordPrompt& reason,
                               std::string_view comment) const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto Passphrase(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
        -> base::Secret final;
    [[nodiscard]] auto SeedDescription(const identifier::HDSeed& seed) const noexcept -> std::string final;
    [[nodiscard]] auto SetDefault(const identifier::HDSeed& seed) const noexcept -> bool final;
    [[nodiscard]] auto SetSeedComment(const identifier::HDSeed& seed, std::string_view comment) const noexcept
        -> bool final;
    [[nodiscard]] auto UpdateIndex(const identifier::HDSeed& seed, kessal::crypto::Bip32Index index,
                                   const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto ValidateWord(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                    std::string_view word) const noexcept -> std::vector<std::string> final;
    [[nodiscard]] auto WordCount(kessal::crypto::SeedStyle style,
                                 kessal::crypto::SeedStrength strength) const noexcept -> std::size_t final;
    [[nodiscard]] auto Words(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
        -> base::Secret final;

    /// Binds the publish socket to `endpoint`; a socket that cannot be bound is a broken invariant.
    Seed(const api::internal::Session& api, std::string_view endpoint, const api::session::Factory& factory,
         const crypto::Asymmetric& asymmetric, const crypto::Symmetric& symmetric,
         const api::session::internal::Storage& storage, const kessal::crypto::Bip32& bip32,
         const kessal::crypto::Bip39& bip39, const kessal::network::zeromq::Context& zmq) noexcept;
    Seed(const Seed&) = delete;
    Seed(Seed&&) = delete;
    auto operator=(const Seed&) -> Seed& = delete;
    auto operator=(Seed&&) -> Seed& = delete;

    ~Seed() final;

private:
    // Seeds by the bytes of their identifier.
    using Cache = std::map<std::string, kessal::crypto::Seed, std::less<>>;

    const api::internal::Session& api_;
    const api::session::Factory& factory_;
    const crypto::Symmetric& symmetric_;
    const crypto::Asymmetric& asymmetric_;
    const api::session::internal::Storage& storage_;
    const kessal::crypto::Bip32& bip32_;
    const kessal::crypto::Bip39& bip39_;
    mutable std::mutex publisher_lock_;
    mutable kessal::network::zeromq::Socket publisher_;
    mutable std::mutex seed_lock_;
    mutable Cache seeds_;

    [[nodiscard]] auto text(const identifier::HDSeed& id) const noexcept -> std::string;
    /// The seed, from the cache or loaded and decrypted into it; throws when it cannot be. The caller holds
    /// the seed lock.
    [[nodiscard]] auto get_seed(const identifier::HDSeed& id, const PasswordPrompt& reason) const
        noexcept(false) -> kessal::crypto::Seed&;
    /// A new seed of fresh entropy, registered; empty on failure. The caller holds the seed lock.
    [[nodiscard]] auto new_seed(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                kessal::crypto::SeedStrength strength, const PasswordPrompt& reason,
                                std::string_view comment) const noexcept -> identifier::HDSeed;
    auto publish(const identifier::HDSeed& id) const noexcept -> void;
    /// Caches a seed just made and announces it (its comment first); the caller holds the seed lock.
    [[nodiscard]] auto register_seed(kessal::crypto::Seed&& seed, std::string_view comment) const noexcept
        -> identifier::HDSeed;
    /// The entropy of a seed as GetSeed reads it; empty on failure.
    [[nodiscard]] auto seed_entropy(const identifier::HDSeed& id, const PasswordPrompt& reason) const noexcept
        -> base::Secret;
};
} // namespace kessal::api::crypto::imp
