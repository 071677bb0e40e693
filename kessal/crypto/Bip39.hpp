#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/crypto/Types.hpp"

namespace kessal::crypto
{
/// Recovery-phrase services over the BIP-39 word lists. Any thread.
class Bip39
{
public:
    /// The words of `lang`'s list that begin with `word`; only `word` itself when it is a whole word;
    /// nothing for an empty text or a language without a list.
    [[nodiscard]] virtual auto GetSuggestions(Language lang, std::string_view word) const -> std::vector<std::string>;
    /// The length in bytes of the longest word of `lang`'s list; 0 without a list.
    [[nodiscard]] virtual auto LongestWord(Language lang) const noexcept -> std::size_t;

    Bip39() noexcept = default;
    Bip39(const Bip39&) = delete;
    Bip39(Bip39&&) = delete;
    auto operator=(const Bip39&) -> Bip39& = delete;
    auto operator=(Bip39&&) -> Bip39& = delete;

    virtual ~Bip39() = default;
};
}  // namespace kessal::crypto
