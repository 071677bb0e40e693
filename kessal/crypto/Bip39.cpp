#include "kessal/crypto/Bip39.hpp"

#include <algorithm>

#include "kessal/crypto/Bip39.factory.hpp"
#include "kessal/crypto/bip39/Words.hpp"

namespace kessal::crypto
{
auto Bip39::GetSuggestions(Language lang, std::string_view word) const -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};

    if (word.empty()) { return out; }

    for (const auto candidate : bip39::words(lang)) {
        if (candidate == word) { return {std::string{candidate}}; }
        if (candidate.starts_with(word)) { out.emplace_back(candidate); }
    }

    return out;
}

auto Bip39::LongestWord(Language lang) const noexcept -> std::size_t
{
    auto out = std::size_t{};

    for (const auto candidate : bip39::words(lang)) { out = std::max(out, candidate.size()); }

    return out;
}
}  // namespace kessal::crypto

namespace kessal::factory
{
// Phrase and seed conversion arrive with the recovery-phrase package; the word-list services work now.
auto Bip39(const api::Crypto&) noexcept -> std::unique_ptr<crypto::Bip39> { return std::make_unique<crypto::Bip39>(); }
}  // namespace kessal::factory
