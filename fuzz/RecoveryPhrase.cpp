// Recovery phrases as typed: the first byte picks the style and the word list, the rest is normalised and
// checked as an import does. A phrase that passes gives a seed.

#include <optional>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/util/Types.hpp"
#include "tests/support/session/Session.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    using kessal::crypto::Language;
    using kessal::crypto::SeedStyle;

    if (0u == size) { return 0; }

    const auto& session = fuzz::session();
    const auto& bip39 = session.Crypto().BIP39();
    const auto lang = static_cast<Language>(1u + (data[0] & 0x0fu) % 10u);
    const auto style = (0u != (data[0] & 0x10u)) ? SeedStyle::PKT : SeedStyle::BIP39;
    const auto typed = kessal::factory::Secret(fuzz::text(data + 1, size - 1u), false);
    auto phrase = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Text);

    if (false == bip39.NormalizePhrase(typed, phrase)) { return 0; }

    auto reason = std::string{};

    if (bip39.CheckPhrase(style, lang, phrase, reason) && (SeedStyle::BIP39 == style)) {
        auto seed = kessal::factory::Secret(0u);
        auto created = std::optional<kessal::util::Time>{};
        const auto passphrase = kessal::factory::Secret(std::string_view{}, false);
        fuzz::require(bip39.WordsToSeed(session.Self(), style, lang, phrase, passphrase, seed, created));
        fuzz::require(64u == seed.size());
    }

    return 0;
}
