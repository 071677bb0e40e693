#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/api/crypto/Seed.internal.hpp"
#include "kessal/crypto/Seed.hpp"
#include "kessal/identifier/HDSeed.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace test
{
/// The seed manager of the test session: real HD seeds made, stored and loaded through the session, kept in
/// memory by identifier, with a default seed made on first demand. It stands in for the session's own seed
/// manager until sessions have one.
class Seeds final : public kessal::api::crypto::internal::Seed
{
public:
    // What nyms and payment codes use is answered for real; the rest of the manager (new seeds, names, the
    // vocabulary of the pages) is the session's own and answers empty here.
    [[nodiscard]] auto AccountChildKey(std::string_view path, kessal::crypto::Bip32Index subchain,
                                       kessal::crypto::Bip32Index index,
                                       const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto AccountChildKey(const kessal::protobuf::HDPath& path,
                                       kessal::crypto::Bip32Index subchain, kessal::crypto::Bip32Index index,
                                       const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto AccountKey(const kessal::protobuf::HDPath& path, kessal::crypto::Bip32Index subchain,
                                  const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto AllowedLanguages(kessal::crypto::SeedStyle style) const noexcept
        -> const Languages& final;
    [[nodiscard]] auto AllowedSeedStrength(kessal::crypto::SeedStyle style) const noexcept
        -> const Strengths& final;
    [[nodiscard]] auto AllowedSeedTypes() const noexcept -> const Styles& final;
    [[nodiscard]] auto Bip32Root(const kessal::identifier::HDSeed& seed,
                                 const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::base::Secret final;
    [[nodiscard]] auto DefaultSeed() const noexcept
        -> std::pair<kessal::identifier::HDSeed, std::size_t> final;
    [[nodiscard]] auto GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path,
                                const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path, kessal::crypto::asymmetric::Role role,
                                const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto GetSeed(const kessal::identifier::HDSeed& seed,
                               const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::Seed final;
    [[nodiscard]] auto GetStorageKey(const kessal::identifier::HDSeed& seed,
                                     const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto ImportRaw(const kessal::base::Secret& entropy, const kessal::PasswordPrompt& reason,
                                 std::string_view comment, kessal::util::Time created) const noexcept
        -> kessal::identifier::HDSeed final;
    [[nodiscard]] auto ImportSeed(const kessal::base::Secret& words, const kessal::base::Secret& passphrase,
                                  kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                  const kessal::PasswordPrompt& reason, std::string_view comment,
                                  kessal::util::Time created) const noexcept
        -> kessal::identifier::HDSeed final;
    [[nodiscard]] auto LongestWord(kessal::crypto::SeedStyle style,
                                   kessal::crypto::Language lang) const noexcept -> std::size_t final;
    [[nodiscard]] auto NewSeed(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                               kessal::crypto::SeedStrength strength, const kessal::PasswordPrompt& reason,
                               std::string_view comment) const noexcept -> kessal::identifier::HDSeed final;
    [[nodiscard]] auto Passphrase(const kessal::identifier::HDSeed& seed,
                                  const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::base::Secret final;
    [[nodiscard]] auto SeedDescription(const kessal::identifier::HDSeed& seed) const noexcept
        -> std::string final;
    [[nodiscard]] auto SetDefault(const kessal::identifier::HDSeed& seed) const noexcept -> bool final;
    [[nodiscard]] auto SetSeedComment(const kessal::identifier::HDSeed& seed,
                                      std::string_view comment) const noexcept -> bool final;
    [[nodiscard]] auto ValidateWord(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                    std::string_view word) const noexcept -> std::vector<std::string> final;
    [[nodiscard]] auto WordCount(kessal::crypto::SeedStyle style,
                                 kessal::crypto::SeedStrength strength) const noexcept -> std::size_t final;
    [[nodiscard]] auto Words(const kessal::identifier::HDSeed& seed,
                             const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::base::Secret final;
    [[nodiscard]] auto GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                const kessal::crypto::Bip32Path& path, kessal::crypto::asymmetric::Role role,
                                std::uint32_t version, const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD final;
    [[nodiscard]] auto
    GetOrCreateDefaultSeed(kessal::identifier::HDSeed& seed, kessal::crypto::SeedStyle& style,
                           kessal::crypto::Language& lang, kessal::crypto::Bip32Index& index,
                           kessal::crypto::SeedStrength strength,
                           const kessal::PasswordPrompt& reason) const noexcept -> kessal::base::Secret final;
    [[nodiscard]] auto GetPaymentCode(const kessal::identifier::HDSeed& seed,
                                      kessal::crypto::Bip32Index index, std::uint8_t version,
                                      const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::Secp256k1 final;
    [[nodiscard]] auto GetSeed(const kessal::identifier::HDSeed& seed, kessal::crypto::Bip32Index& index,
                               const kessal::PasswordPrompt& reason) const noexcept
        -> kessal::base::Secret final;
    [[nodiscard]] auto UpdateIndex(const kessal::identifier::HDSeed& seed, kessal::crypto::Bip32Index index,
                                   const kessal::PasswordPrompt& reason) const noexcept -> bool final;

    /// Restores the BIP-39 phrase `words` (English, no passphrase) and makes it the default seed when there
    /// is none. Empty on failure.
    [[nodiscard]] auto Import(std::string_view words, const kessal::PasswordPrompt& reason) const
        -> kessal::identifier::HDSeed;
    /// Forgets every seed held in memory, as a restarted session would; stored seeds are loaded again.
    auto Forget() const -> void;

    /// `session` is only stored: it may still be under construction.
    explicit Seeds(const kessal::api::internal::Session& session) noexcept;
    ~Seeds() final;

private:
    const kessal::api::internal::Session& session_;
    mutable std::mutex lock_;
    mutable std::map<std::string, kessal::crypto::Seed, std::less<>> seeds_;
    mutable std::optional<kessal::identifier::HDSeed> default_;

    /// The seed, loaded from the session's storage when not held; nullptr when it cannot be.
    auto find(const kessal::identifier::HDSeed& id, const kessal::PasswordPrompt& reason) const
        noexcept(false) -> kessal::crypto::Seed*;
};
} // namespace test
