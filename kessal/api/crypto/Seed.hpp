#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/util/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class Seed;
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric::key
{
class HD;
class Secp256k1;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::api::crypto::internal
{
class Seed;
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
/// The session's keeper of recovery seeds: it creates and imports seeds, hands them out, names them, marks
/// one as the default and derives keys from them; it also answers what the pages that create and restore a
/// wallet offer. Any thread. Failures are logged and answered with an empty identifier, secret or key, false
/// or 0; no log line quotes a phrase, a passphrase or seed bytes.
class Seed
{
public:
    using Styles = std::map<kessal::crypto::SeedStyle, std::string>;
    using Languages = std::map<kessal::crypto::Language, std::string>;
    using Strengths = std::map<kessal::crypto::SeedStrength, std::string>;

    /// The key of subchain `subchain`, child `index`, of the account whose path record is serialised in
    /// `path`; neither is hardened here.
    [[nodiscard]] virtual auto AccountChildKey(std::string_view path, kessal::crypto::Bip32Index subchain,
                                               kessal::crypto::Bip32Index index,
                                               const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    /// The word-list languages offered for `style`; none for a style that is not offered.
    [[nodiscard]] virtual auto AllowedLanguages(kessal::crypto::SeedStyle style) const noexcept
        -> const Languages& = 0;
    /// The strengths offered for `style` with the number of words they give; none for a style that is not
    /// offered.
    [[nodiscard]] virtual auto AllowedSeedStrength(kessal::crypto::SeedStyle style) const noexcept
        -> const Strengths& = 0;
    /// The styles a new seed may have.
    [[nodiscard]] virtual auto AllowedSeedTypes() const noexcept -> const Styles& = 0;
    /// The BIP-32 root seed as lower-case hex; empty when the seed cannot be read.
    [[nodiscard]] virtual auto Bip32Root(const identifier::HDSeed& seed,
                                         const PasswordPrompt& reason) const noexcept -> base::Secret = 0;
    /// The default seed (empty when there is none) and the number of stored seeds.
    [[nodiscard]] virtual auto DefaultSeed() const noexcept -> std::pair<identifier::HDSeed, std::size_t> = 0;
    /// The key of `curve` derived from the seed along `path`; signing role and version 2 unless given.
    [[nodiscard]] virtual auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path,
                                        const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    [[nodiscard]] virtual auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path,
                                        kessal::crypto::asymmetric::Role role,
                                        const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    [[nodiscard]] virtual auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                        const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    [[nodiscard]] virtual auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path,
                                        kessal::crypto::asymmetric::Role role, std::uint32_t version,
                                        const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    /// The key of the BIP-47 payment code of nym `index` (m/47'/0'/index'); for version 3 its chain code is
    /// the double SHA-256 of the public key.
    [[nodiscard]] virtual auto GetPaymentCode(const identifier::HDSeed& seed,
                                              kessal::crypto::Bip32Index index, std::uint8_t version,
                                              const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::Secp256k1 = 0;
    /// The key that encrypts the storage backup, derived from the seed.
    [[nodiscard]] virtual auto GetStorageKey(const identifier::HDSeed& seed,
                                             const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::symmetric::Key = 0;
    /// The seed's entropy; `index` becomes the seed's next free nym index. Empty, `index` untouched, when
    /// the seed cannot be read.
    [[nodiscard]] virtual auto GetSeed(const identifier::HDSeed& seed, kessal::crypto::Bip32Index& index,
                                       const PasswordPrompt& reason) const noexcept -> base::Secret = 0;
    /// A copy of the seed; the blank seed when it cannot be read.
    [[nodiscard]] virtual auto GetSeed(const identifier::HDSeed& seed,
                                       const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::Seed = 0;
    /// Stores a BIP-32 seed of raw entropy (16 to 64 bytes); its identifier, empty on failure.
    [[nodiscard]] virtual auto ImportRaw(const base::Secret& entropy, const PasswordPrompt& reason,
                                         std::string_view comment, util::Time created) const noexcept
        -> identifier::HDSeed = 0;
    /// Stores the seed of a recovery phrase as a person typed it; a phrase with a word outside the list or
    /// a wrong checksum is refused. Its identifier, empty on failure.
    [[nodiscard]] virtual auto ImportSeed(const base::Secret& words, const base::Secret& passphrase,
                                          kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                          const PasswordPrompt& reason, std::string_view comment,
                                          util::Time created) const noexcept -> identifier::HDSeed = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Seed& = 0;
    /// The length of the longest word of the language's list.
    [[nodiscard]] virtual auto LongestWord(kessal::crypto::SeedStyle style,
                                           kessal::crypto::Language lang) const noexcept -> std::size_t = 0;
    /// Makes and stores a seed of fresh random entropy; its identifier, empty on failure.
    [[nodiscard]] virtual auto NewSeed(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                       kessal::crypto::SeedStrength strength, const PasswordPrompt& reason,
                                       std::string_view comment) const noexcept -> identifier::HDSeed = 0;
    /// The seed's passphrase; empty when it has none or cannot be read.
    [[nodiscard]] virtual auto Passphrase(const identifier::HDSeed& seed,
                                          const PasswordPrompt& reason) const noexcept -> base::Secret = 0;
    /// "<comment or Unnamed seed>: <style>", with " (default)" for the default seed; an empty identifier
    /// describes the default seed; "Invalid seed" when the seed is not stored.
    [[nodiscard]] virtual auto SeedDescription(const identifier::HDSeed& seed) const noexcept
        -> std::string = 0;
    /// Makes a stored seed the default.
    [[nodiscard]] virtual auto SetDefault(const identifier::HDSeed& seed) const noexcept -> bool = 0;
    /// Stores the seed's comment; a seed that is not stored is refused.
    [[nodiscard]] virtual auto SetSeedComment(const identifier::HDSeed& seed,
                                              std::string_view comment) const noexcept -> bool = 0;
    /// The words of the language's list that begin with `word`.
    [[nodiscard]] virtual auto ValidateWord(kessal::crypto::SeedStyle style, kessal::crypto::Language lang,
                                            std::string_view word) const noexcept
        -> std::vector<std::string> = 0;
    /// The number of words of a phrase of `strength`; 0 for a style or strength not offered.
    [[nodiscard]] virtual auto WordCount(kessal::crypto::SeedStyle style,
                                         kessal::crypto::SeedStrength strength) const noexcept
        -> std::size_t = 0;
    /// The recovery phrase; empty for a raw seed or when the seed cannot be read.
    [[nodiscard]] virtual auto Words(const identifier::HDSeed& seed,
                                     const PasswordPrompt& reason) const noexcept -> base::Secret = 0;

    virtual ~Seed() = default;

protected:
    Seed() noexcept = default;
    Seed(const Seed&) = delete;
    Seed(Seed&&) = delete;
    auto operator=(const Seed&) -> Seed& = delete;
    auto operator=(Seed&&) -> Seed& = delete;
};
} // namespace kessal::api::crypto
