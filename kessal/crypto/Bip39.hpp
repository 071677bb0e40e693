#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/bip39/Words.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
/// Recovery phrases: seed entropy to the words a user writes down and back, for the BIP-39 and keepstone
/// styles, and the word-list services of entry fields. This class itself is the blank object: it serves the
/// word lists but converts, normalises and accepts no phrase. Stateless; any thread.
class Bip39
{
public:
    using Time = bip39::Time;

    /// The words of `lang`'s list that begin with `word`, sorted by bytes without duplicates; only `word`
    /// itself when it is a whole word; nothing for an empty text or a language without a list.
    [[nodiscard]] virtual auto GetSuggestions(Language lang, std::string_view word) const
        -> std::vector<std::string>;
    /// The length in bytes of the longest word of `lang`'s list; 0 without a list.
    [[nodiscard]] virtual auto LongestWord(Language lang) const noexcept -> std::size_t;
    /// Writes the phrase of `entropy` (16, 20, 24, 28 or 32 bytes for BIP-39; the 19-byte payload for the
    /// keepstone style) in `lang`'s words, joined by single spaces, as text into `phrase`. False, with the
    /// reason logged, when the entropy, style or language does not fit; `phrase` is then not to be used.
    [[nodiscard]] virtual auto SeedToWords(const api::Session& api, const base::Secret& entropy,
                                           SeedStyle style, Language lang, base::Secret& phrase,
                                           util::alloc::Strategy alloc = {}) const noexcept -> bool;
    /// Writes the secret `phrase` stands for into `seed`: the 64-byte BIP-39 seed of phrase and passphrase,
    /// or the 19-byte keepstone payload (unmasked with the passphrase when the phrase says so) and its
    /// birthday in `created`. The phrase is used byte for byte: a phrase typed by a person goes through
    /// NormalizePhrase, NormalizePassphrase and CheckPhrase first.
    [[nodiscard]] virtual auto WordsToSeed(const api::Session& api, SeedStyle style, Language lang,
                                           const base::Secret& phrase, const base::Secret& passphrase,
                                           base::Secret& seed, std::optional<Time>& created,
                                           util::alloc::Strategy alloc = {}) const noexcept -> bool;

    /// A phrase as typed, in the form the word lists use: NFKD, words separated by one ASCII space, no
    /// leading or trailing blanks (an ideographic space counts as a blank). False for text that is not UTF-8,
    /// and for text far longer than any phrase (24 words of four times the longest listed word, sixteen
    /// blanks around each), refused before it is normalised.
    [[nodiscard]] virtual auto NormalizePhrase(const base::Secret& input, base::Secret& output) const noexcept
        -> bool;
    /// A passphrase as typed, in NFKD; blanks are kept. False for text that is not UTF-8.
    [[nodiscard]] virtual auto NormalizePassphrase(const base::Secret& input,
                                                   base::Secret& output) const noexcept -> bool;
    /// Whether a normalised phrase may be imported: every word is in `lang`'s list, the number of words fits
    /// the style and the checksum the words carry matches. On false `reason` holds the text of the refusal,
    /// which is also logged; it never quotes the words.
    [[nodiscard]] virtual auto CheckPhrase(SeedStyle style, Language lang, const base::Secret& phrase,
                                           std::string& reason) const noexcept -> bool;

    Bip39() noexcept = default;
    Bip39(const Bip39&) = delete;
    Bip39(Bip39&&) = delete;
    auto operator=(const Bip39&) -> Bip39& = delete;
    auto operator=(Bip39&&) -> Bip39& = delete;

    virtual ~Bip39() = default;
};
} // namespace kessal::crypto
