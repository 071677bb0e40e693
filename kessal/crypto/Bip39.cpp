#include "kessal/crypto/Bip39.hpp"

#include <algorithm>

#include "kessal/crypto/bip39/Words.hpp"

namespace kessal::crypto
{
auto Bip39::CheckPhrase(SeedStyle, Language, const base::Secret&, std::string& reason) const noexcept -> bool
{
    reason = "unsupported type";

    return false;
}

auto Bip39::GetSuggestions(Language lang, std::string_view word) const -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};

    if (word.empty()) { return out; }

    for (const auto candidate : bip39::words(lang)) {
        if (candidate == word) { return {std::string{candidate}}; }
        if (candidate.starts_with(word)) { out.emplace_back(candidate); }
    }

    // Most lists are not in byte order (French, Spanish, Japanese, Chinese).
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());

    return out;
}

auto Bip39::LongestWord(Language lang) const noexcept -> std::size_t
{
    auto out = std::size_t{};

    for (const auto candidate : bip39::words(lang)) {
        out = std::max(out, candidate.size());
    }

    return out;
}

auto Bip39::NormalizePassphrase(const base::Secret&, base::Secret&) const noexcept -> bool
{
    return false;
}

auto Bip39::NormalizePhrase(const base::Secret&, base::Secret&) const noexcept -> bool
{
    return false;
}

auto Bip39::SeedToWords(const api::Session&, const base::Secret&, SeedStyle, Language, base::Secret&,
                        util::alloc::Strategy) const noexcept -> bool
{
    return false;
}

auto Bip39::WordsToSeed(const api::Session&, SeedStyle, Language, const base::Secret&, const base::Secret&,
                        base::Secret&, std::optional<Time>&, util::alloc::Strategy) const noexcept -> bool
{
    return false;
}
} // namespace kessal::crypto
