#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kessal/crypto/Bip39.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::crypto::implementation
{
/// The recovery-phrase service of one crypto facade. Keeps only the facade, whose hash service digests and
/// stretches; every operation is const and any thread may call it.
class Bip39 final : public crypto::Bip39
{
public:
    [[nodiscard]] auto CheckPhrase(SeedStyle style, Language lang, const base::Secret& phrase,
                                   std::string& reason) const noexcept -> bool final;
    [[nodiscard]] auto NormalizePassphrase(const base::Secret& input, base::Secret& output) const noexcept
        -> bool final;
    [[nodiscard]] auto NormalizePhrase(const base::Secret& input, base::Secret& output) const noexcept
        -> bool final;
    [[nodiscard]] auto SeedToWords(const api::Session& api, const base::Secret& entropy, SeedStyle style,
                                   Language lang, base::Secret& phrase,
                                   util::alloc::Strategy alloc) const noexcept -> bool final;
    [[nodiscard]] auto WordsToSeed(const api::Session& api, SeedStyle style, Language lang,
                                   const base::Secret& phrase, const base::Secret& passphrase,
                                   base::Secret& seed, std::optional<Time>& created,
                                   util::alloc::Strategy alloc) const noexcept -> bool final;

    /// `crypto` must outlive this object; it may still be under construction.
    explicit Bip39(const api::Crypto& crypto) noexcept;
    Bip39(const Bip39&) = delete;
    Bip39(Bip39&&) = delete;
    auto operator=(const Bip39&) -> Bip39& = delete;
    auto operator=(Bip39&&) -> Bip39& = delete;

    ~Bip39() final = default;

private:
    using Indexes = std::pmr::vector<std::size_t>;

    /// The first byte of the keepstone block's digest; clears the flag's upper bits and the checksum byte of
    /// `block` first, as the digest covers that form.
    [[nodiscard]] auto keepstone_checksum(std::span<std::byte> block) const noexcept(false) -> std::byte;
    /// The 21-byte keepstone block of 15 word indexes. Throws the refusal text for a version other than 0 or
    /// a checksum that does not match.
    [[nodiscard]] auto keepstone_block(const Indexes& indexes) const noexcept(false) -> base::Secret;
    /// `text` in NFKD into `output`; with `words` also split at blanks and joined by single spaces.
    [[nodiscard]] static auto nfkd(std::string_view text, bool words, base::Secret& output) noexcept -> bool;

    /// The words of `indexes` joined by single spaces, as text into `phrase`.
    static auto encode_words(const Indexes& indexes, Language lang, base::Secret& phrase) noexcept(false)
        -> void;
    auto entropy_to_words_bip39(const api::Session& api, const base::Secret& entropy, Language lang,
                                base::Secret& phrase, util::alloc::Strategy alloc) const noexcept(false)
        -> void;
    auto entropy_to_words_keepstone(const api::Session& api, const base::Secret& entropy, Language lang,
                                    base::Secret& phrase, util::alloc::Strategy alloc) const noexcept(false)
        -> void;
    /// The positions in `lang`'s list of the words of `phrase`; unknown and empty tokens are skipped.
    [[nodiscard]] static auto tokenize(Language lang, std::string_view phrase,
                                       util::alloc::Strategy alloc) noexcept(false) -> Indexes;
    [[nodiscard]] auto words_to_root_bip39(const base::Secret& phrase, const base::Secret& passphrase,
                                           base::Secret& seed) const noexcept -> bool;
    [[nodiscard]] auto words_to_root_keepstone(const api::Session& api, Language lang,
                                               const base::Secret& phrase, const base::Secret& passphrase,
                                               base::Secret& seed, std::optional<Time>& created,
                                               util::alloc::Strategy alloc) const noexcept(false) -> bool;
    [[nodiscard]] auto check_bip39(Language lang, std::string_view phrase, std::string& reason) const
        noexcept(false) -> bool;
    [[nodiscard]] auto check_keepstone(Language lang, std::string_view phrase, std::string& reason) const
        noexcept(false) -> bool;

    const api::Crypto& crypto_;
};
} // namespace kessal::crypto::implementation
