#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/bip39/Words.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/kessal/crypto/bip39/Vectors.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_bip39_bip39_tests
{
using kessal::crypto::Language;
using kessal::crypto::SeedStyle;
using Time = kessal::crypto::Bip39::Time;

constexpr auto epoch = std::int64_t{1231006505};

auto secret(std::string_view text) -> kessal::base::Secret
{
    return kessal::factory::Secret(text, false);
}

auto repeat(std::string_view word, int count, std::string_view last) -> std::string
{
    auto out = std::string{};

    for (auto i = 0; i < count; ++i) {
        out.append(word).append(" ");
    }

    return out.append(last);
}

// An independent model of the keepstone word layout: the block is one big-endian number whose least
// significant 11 bits pick the first word.
auto keepstone_words(const std::array<unsigned char, 21>& block) -> std::string
{
    const auto list = kessal::crypto::bip39::words(Language::en);
    auto out = std::string{};

    for (auto i = 0u; i < 15u; ++i) {
        auto index = 0u;

        for (auto k = 0u; k < 11u; ++k) {
            const auto bit = (11u * i) + k;

            if (0u != ((block[20u - (bit / 8u)] >> (bit % 8u)) & 1u)) { index |= (1u << k); }
        }

        if (0u < i) { out.append(" "); }

        out.append(list[index]);
    }

    return out;
}

class Bip39Phrase : public ::testing::Test
{
protected:
    test::Session session_{};

    [[nodiscard]] auto bip39() const -> const kessal::crypto::Bip39& { return session_.Crypto().BIP39(); }

    // The phrase of `entropy` (bytes), or nothing when it is refused.
    [[nodiscard]] auto words(std::string_view entropy, SeedStyle style, Language lang = Language::en) const
        -> std::optional<std::string>
    {
        auto phrase = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Text);

        if (false == bip39().SeedToWords(session_.Self(), kessal::factory::Secret(entropy, true), style, lang,
                                         phrase)) {
            return std::nullopt;
        }

        return std::string{phrase.Bytes()};
    }

    // The seed of a phrase as hex, or nothing when it is refused.
    [[nodiscard]] auto seed(std::string_view phrase, std::string_view passphrase, SeedStyle style,
                            std::optional<Time>* created = nullptr, Language lang = Language::en) const
        -> std::optional<std::string>
    {
        auto out = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Binary);
        // Set beforehand, so that a conversion that gives no birthday shows it by clearing this.
        auto time = std::optional<Time>{Time{}};
        const auto ok =
            bip39().WordsToSeed(session_.Self(), style, lang, secret(phrase), secret(passphrase), out, time);

        if (nullptr != created) { *created = time; }
        if (false == ok) { return std::nullopt; }

        return test::hex(out.Bytes());
    }

    // The root extended private key (mainnet "xprv") of the secp256k1 tree the phrase's seed grows.
    [[nodiscard]] auto root_xprv(std::string_view phrase, std::string_view passphrase) const -> std::string
    {
        auto entropy = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Binary);
        auto time = std::optional<Time>{};

        if (false == bip39().WordsToSeed(session_.Self(), SeedStyle::BIP39, Language::en, secret(phrase),
                                         secret(passphrase), entropy, time)) {
            return {};
        }

        const auto& bip32 = session_.Crypto().BIP32();
        const auto [key, code, pub, path, parent] =
            bip32.DeriveKey(kessal::crypto::EcdsaCurve::secp256k1, entropy, {});
        auto out = std::string{};

        if (false == bip32.SerializePrivate(kessal::crypto::Bip32Network{0x0488ADE4}, 0, parent, 0,
                                            code.Bytes(), key.Bytes(), kessal::util::writer(out))) {
            return {};
        }

        return out;
    }

    [[nodiscard]] auto normal_phrase(std::string_view text) const -> std::optional<std::string>
    {
        auto out = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Text);

        if (false == bip39().NormalizePhrase(secret(text), out)) { return std::nullopt; }

        return std::string{out.Bytes()};
    }

    [[nodiscard]] auto normal_passphrase(std::string_view text) const -> std::optional<std::string>
    {
        auto out = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Text);

        if (false == bip39().NormalizePassphrase(secret(text), out)) { return std::nullopt; }

        return std::string{out.Bytes()};
    }

    // The refusal text of CheckPhrase, empty when the phrase is accepted.
    [[nodiscard]] auto refusal(std::string_view phrase, SeedStyle style, Language lang = Language::en) const
        -> std::string
    {
        auto reason = std::string{"unset"};
        const auto ok = bip39().CheckPhrase(style, lang, secret(phrase), reason);

        return ok ? std::string{} : reason;
    }
};

// The published English vectors of the BIP-39 reference, passphrase "TREZOR".
TEST_F(Bip39Phrase, PublishedVectors)
{
    for (const auto& row : test::bip39_vectors_) {
        SCOPED_TRACE(row.entropy);
        EXPECT_EQ(words(test::bytes(row.entropy), SeedStyle::BIP39), row.phrase);
        auto created = std::optional<Time>{};
        EXPECT_EQ(seed(row.phrase, "TREZOR", SeedStyle::BIP39, &created), row.seed);
        EXPECT_FALSE(created.has_value());
        EXPECT_EQ(refusal(row.phrase, SeedStyle::BIP39), "");
        EXPECT_EQ(root_xprv(row.phrase, "TREZOR"), row.xprv);
    }
}

// WordsToSeed takes the phrase and passphrase byte for byte: nothing is normalised or checked there.
TEST_F(Bip39Phrase, WordsToSeedIsByteExact)
{
    const auto phrase = repeat("abandon", 11, "about");
    const auto plain = seed(phrase, "", SeedStyle::BIP39);
    // Salt "mnemonic" alone (published value of the same phrase without passphrase).
    EXPECT_EQ(plain, "5eb00bbddcf069084889a8ab9155568165f5c453ccb85e70811aaed6f6da5fc19a5ac40b389cd370d086206"
                     "dec8aa6c43daea669"
                     "0f20ad3d8d48b2d2ce9e38e4");

    const auto misspelt = seed(repeat("abandon", 11, "abuot"), "", SeedStyle::BIP39);
    ASSERT_TRUE(misspelt.has_value());
    EXPECT_EQ(misspelt->size(), 128u);
    EXPECT_NE(misspelt, plain);
    EXPECT_NE(seed(phrase + " ", "", SeedStyle::BIP39), plain);
    // "é" precomposed and decomposed are different passphrases here.
    EXPECT_NE(seed(phrase, "caf\xc3\xa9", SeedStyle::BIP39), seed(phrase, "cafe\xcc\x81", SeedStyle::BIP39));
}

TEST_F(Bip39Phrase, RefusalsAreLogged)
{
    constexpr struct
    {
        const char* entropy;
        SeedStyle style;
        Language lang;
        const char* text;
    } rows[] = {
        {"0000000000000000000000000000000000", SeedStyle::BIP39, Language::en, "invalid entropy size: 17"},
        {"", SeedStyle::BIP39, Language::en, "invalid entropy size: 0"},
        {"0000000000000000000000000000000000000000", SeedStyle::PKT, Language::en,
         "invalid entropy size: 20"},
        {"00000000000000000000000000000000", SeedStyle::BIP32, Language::en, "unsupported seed style"},
        {"00000000000000000000000000000000", SeedStyle::Error, Language::en, "unsupported seed style"},
        {"00000000000000000000000000000000", SeedStyle::BIP39, Language::none, "unsupported language none"},
        {"00000000000000000000000000000000", SeedStyle::BIP39, Language::cz,
         "unsupported language \xc4\x8c"
         "e\xc5\xa1tina"},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto log =
            test::capture([&] { return words(test::bytes(row.entropy), row.style, row.lang).has_value(); });
        EXPECT_FALSE(log.result);
        EXPECT_EQ(log.lines(), std::vector<std::string>{row.text});
    }

    const auto log = test::capture([&] { return seed("abandon", "", SeedStyle::BIP32).has_value(); });
    EXPECT_FALSE(log.result);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"unsupported type"});
}

// What a person types is normalised and checked before it becomes a seed.
TEST_F(Bip39Phrase, ImportNormalisesAndChecks)
{
    const auto valid = repeat("abandon", 11, "about");
    constexpr struct
    {
        const char* phrase;
        SeedStyle style;
        const char* reason;
    } rows[] = {
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abuot",
         SeedStyle::BIP39, "unknown word at position 12"},
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
         SeedStyle::BIP39, "checksum failure"},
        {"zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
         SeedStyle::BIP39, "checksum failure"},
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
         SeedStyle::BIP39, "incorrect number of words: 11"},
        {"", SeedStyle::BIP39, "incorrect number of words: 0"},
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
         "abandon "
         "length advice",
         SeedStyle::PKT, ""},
        {"ability abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
         "abandon "
         "length advice",
         SeedStyle::PKT, "checksum failure"},
        {"abandon abandon abandonn abandon abandon abandon abandon abandon abandon abandon abandon abandon "
         "abandon "
         "length advice",
         SeedStyle::PKT, "unknown word at position 3"},
        {"abandon about", SeedStyle::BIP32, "unsupported type"},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.phrase);
        auto reason = std::string{};
        const auto log = test::capture([&] {
            reason = refusal(row.phrase, row.style);
            return reason.empty();
        });
        EXPECT_EQ(reason, row.reason);

        // The refusal never repeats the words.
        EXPECT_EQ(std::string::npos, log.all().find("abuot"));
        EXPECT_EQ(std::string::npos, log.all().find("abandon"));
    }

    EXPECT_EQ(refusal(valid, SeedStyle::BIP39, Language::none), "unsupported language none");

    // Blanks of any kind and number separate words; the ideographic space of Japanese phrases is a blank too.
    EXPECT_EQ(normal_phrase("  abandon\tabandon \n abandon\xe3\x80\x80"
                            "about \r\n"),
              "abandon abandon abandon about");
    EXPECT_EQ(normal_phrase(" \t "), "");
    // A passphrase keeps its blanks; compatibility forms are expanded.
    EXPECT_EQ(normal_passphrase(" caf\xc3\xa9  \xe3\x8d\x8d"),
              " cafe\xcc\x81  \xe3\x83\xa1\xe3\x83\xbc\xe3\x83\x88\xe3\x83\xab");
    const auto bad = test::capture([&] { return normal_phrase("abandon \xff\xfe").has_value(); });
    EXPECT_FALSE(bad.result);
    EXPECT_EQ(bad.lines(), std::vector<std::string>{"invalid UTF-8 text"});

    // A Spanish phrase typed with precomposed letters reaches the seed of the listed, decomposed words.
    const auto entropy = test::bytes("000d1a2734414e5b6875828f9ca9b6c3");
    const auto listed = words(entropy, SeedStyle::BIP39, Language::es);
    ASSERT_TRUE(listed.has_value());
    const auto typed = std::string{"\xc3\xa1"
                                   "baco guiso marr\xc3\xb3n gui\xc3\xb1o asombro celda o\xc3\xad"
                                   "do peque\xc3\xb1o minero terco "
                                   "honra mamut"};
    ASSERT_NE(typed, *listed);
    EXPECT_NE(seed(typed, "", SeedStyle::BIP39), seed(*listed, "", SeedStyle::BIP39));
    const auto normal = normal_phrase(typed);
    EXPECT_EQ(normal, listed);
    EXPECT_EQ(refusal(*normal, SeedStyle::BIP39, Language::es), "");
    EXPECT_EQ(refusal(typed, SeedStyle::BIP39, Language::es), "unknown word at position 1");

    // 24 words typed in full-width letters with generous blanks still normalise; text far longer than any
    // phrase is refused before normalisation.
    const auto full_width = [](std::string_view ascii) {
        auto out = std::string{};

        for (const auto c : ascii) {
            const auto point = 0xFF01u + static_cast<unsigned>(c - '!');
            out += static_cast<char>(0xE0u | (point >> 12u));
            out += static_cast<char>(0x80u | ((point >> 6u) & 0x3Fu));
            out += static_cast<char>(0x80u | (point & 0x3Fu));
        }

        return out;
    };
    auto wide = std::string{};
    auto plain = std::string{};

    for (auto i = 0; i < 24; ++i) {
        const auto* word = (23 == i) ? "art" : "abandon";
        wide += std::string(8, ' ') + full_width(word) + std::string(8, '\t');
        plain += (0 == i) ? word : std::string{" "} + word;
    }

    EXPECT_EQ(normal_phrase(wide), plain);
    const auto huge = test::capture([&] { return normal_phrase(std::string(10u << 20, 'a')).has_value(); });
    EXPECT_FALSE(huge.result);
    ASSERT_EQ(huge.lines().size(), 1u);
    EXPECT_TRUE(huge.lines()[0].starts_with("refused a recovery phrase of 10485760 bytes"))
        << huge.lines()[0];
}

// Cross-check against Debian's python3-mnemonic, when it is installed, for random entropy in every list it
// has.
TEST_F(Bip39Phrase, MatchesReferenceLibrary)
{
    if (false == ::test::python_has("mnemonic")) { GTEST_SKIP() << "python3-mnemonic is not installed"; }

    constexpr struct
    {
        const char* name;
        Language lang;
    } lists[] = {
        {"english", Language::en},
        {"japanese", Language::ja},
        {"korean", Language::ko},
        {"spanish", Language::es},
        {"chinese_simplified", Language::zh_hans},
        {"chinese_traditional", Language::zh_hant},
        {"french", Language::fr},
        {"italian", Language::it},
    };
    // Precomposed letters and a compatibility character, which the reference expands too.
    const auto passphrase = std::string{"\xc3\x9cn\xc3\xaf"
                                        "c\xc3\xb8"
                                        "d\xc3\xa9 \xe3\x8d\x8d"};
    const auto normal = normal_passphrase(passphrase);
    ASSERT_TRUE(normal.has_value());
    const auto seed_of_run = std::random_device{}();
    std::cout << "[ seed     ] " << seed_of_run << std::endl;
    SCOPED_TRACE("random seed " + std::to_string(seed_of_run));
    auto random = std::mt19937{seed_of_run};

    for (const auto& list : lists) {
        auto command =
            std::vector<std::string>{"/usr/bin/python3", "-c",
                                     "import sys; from mnemonic import Mnemonic\n"
                                     "m = Mnemonic(sys.argv[1]); p = bytes.fromhex(sys.argv[2]).decode()\n"
                                     "for e in sys.argv[3:]:\n"
                                     "    w = m.to_mnemonic(bytes.fromhex(e)); print(w.encode().hex(), "
                                     "Mnemonic.to_seed(w, p).hex())",
                                     list.name, test::hex(passphrase)};
        auto entropies = std::vector<std::string>{};

        for (const auto size : {16u, 20u, 24u, 28u, 32u}) {
            auto entropy = std::string(size, '\0');

            for (auto& byte : entropy) {
                byte = static_cast<char>(random() & 0xffu);
            }

            command.emplace_back(test::hex(entropy));
            entropies.emplace_back(std::move(entropy));
        }

        const auto [status, output] = test::run(command);
        ASSERT_EQ(status, 0) << list.name;
        auto lines = std::istringstream{output};

        for (const auto& entropy : entropies) {
            SCOPED_TRACE(std::string{list.name} + " " + test::hex(entropy));
            auto reference_words = std::string{};
            auto reference_seed = std::string{};
            ASSERT_TRUE(lines >> reference_words >> reference_seed);
            const auto phrase = words(entropy, SeedStyle::BIP39, list.lang);
            ASSERT_TRUE(phrase.has_value());
            // The reference joins Japanese words with the ideographic space; normalised, the phrases agree.
            EXPECT_EQ(normal_phrase(test::bytes(reference_words)), phrase);
            EXPECT_EQ(seed(*phrase, *normal, SeedStyle::BIP39, nullptr, list.lang), reference_seed);
            EXPECT_EQ(refusal(*phrase, SeedStyle::BIP39, list.lang), "");
        }
    }
}

TEST_F(Bip39Phrase, KeepstoneVectors)
{
    constexpr struct
    {
        const char* payload;
        const char* phrase;
        std::int64_t periods;
    } rows[] = {
        {"00000000000000000000000000000000000000",
         "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
         "abandon "
         "length advice",
         0},
        {"0102030405060708090a0b0c0d0e0f10111213",
         "draw dust marine thought borrow seek expect animal three blossom action core advice doctor across",
         0x030201},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.phrase);
        EXPECT_EQ(words(test::bytes(row.payload), SeedStyle::PKT), row.phrase);
        auto created = std::optional<Time>{};
        EXPECT_EQ(seed(row.phrase, "", SeedStyle::PKT, &created), row.payload);
        EXPECT_EQ(created, Time{std::chrono::seconds{epoch + (row.periods << 16)}});
    }

    // Any payload survives the round trip, in any list; the birthday is what its first three bytes say.
    const auto seed_of_run = std::random_device{}();
    std::cout << "[ seed     ] " << seed_of_run << std::endl;
    SCOPED_TRACE("random seed " + std::to_string(seed_of_run));
    auto random = std::mt19937{seed_of_run};
    auto payload = std::string(19u, '\0');

    for (auto& byte : payload) {
        byte = static_cast<char>(random() & 0xffu);
    }

    SCOPED_TRACE(test::hex(payload));
    const auto phrase = words(payload, SeedStyle::PKT, Language::fr);
    ASSERT_TRUE(phrase.has_value());
    auto created = std::optional<Time>{};
    EXPECT_EQ(seed(*phrase, "", SeedStyle::PKT, &created, Language::fr), test::hex(payload));
    EXPECT_EQ(created, kessal::crypto::bip39::decode_birth_date(payload.substr(0u, 3u)));
}

TEST_F(Bip39Phrase, KeepstoneRefusals)
{
    // Version 1 (byte 0 is 2) is refused before the checksum is looked at.
    auto version_one = std::array<unsigned char, 21>{};
    version_one[0] = 0x02;
    // Made by an independent model: flag set, payload masked with the passphrase "correct horse".
    const auto encrypted = std::string{
        "minimum excuse few congress boost silly net accuse ill nose patient embrace achieve setup any"};
    constexpr struct
    {
        const char* phrase;
        const char* text;
    } fixed[] = {
        {"abandon abandon abandon abandon abandon abandon abandonn abandon abandon abandon abandon abandon "
         "abandon "
         "length advice",
         "incorrect number of words: 14"},
        {"ability abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
         "abandon "
         "length advice",
         "checksum failure"},
    };
    auto rows = std::vector<std::pair<std::string, std::string>>{
        {keepstone_words(version_one), "unsupported version: 1"},
        {encrypted, "passphrase required but not provided"},
    };

    for (const auto& row : fixed) {
        rows.emplace_back(row.phrase, row.text);
    }

    for (const auto& [phrase, text] : rows) {
        SCOPED_TRACE(phrase);
        const auto log = test::capture([&] { return seed(phrase, "", SeedStyle::PKT).has_value(); });
        EXPECT_FALSE(log.result);
        EXPECT_EQ(log.lines(), std::vector<std::string>{text});
    }

    EXPECT_EQ(refusal(keepstone_words(version_one), SeedStyle::PKT), "unsupported version: 1");
}

// One real unmasking: Argon2id over 256 MiB in 8 lanes, so it takes a few seconds.
TEST_F(Bip39Phrase, KeepstoneEncryptedPhrase)
{
    const auto phrase = std::string{
        "minimum excuse few congress boost silly net accuse ill nose patient embrace achieve setup any"};
    auto created = std::optional<Time>{};
    EXPECT_EQ(seed(phrase, "correct horse", SeedStyle::PKT, &created),
              "0a0b0c202122232425262728292a2b2c2d2e2f");
    EXPECT_EQ(created, Time{std::chrono::seconds{epoch + (std::int64_t{0x0c0b0a} << 16)}});
}

TEST_F(Bip39Phrase, SuggestionsAndLongestWord)
{
    constexpr struct
    {
        Language lang;
        const char* prefix;
        std::array<const char*, 2> expected;
    } rows[] = {
        {Language::en, "aba", {"abandon", nullptr}},
        {Language::en, "act", {"act", nullptr}},
        {Language::en, "", {nullptr, nullptr}},
        {Language::en, "xyz", {nullptr, nullptr}},
        {Language::none, "a", {nullptr, nullptr}},
        // The list has "caída" before "caimán"; by bytes the combining accent sorts after "m".
        {Language::es,
         "cai",
         {"caima\xcc\x81n", "cai\xcc\x81"
                            "da"}},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.prefix);
        auto expected = std::vector<std::string>{};

        for (const auto* word : row.expected) {
            if (nullptr != word) { expected.emplace_back(word); }
        }

        EXPECT_EQ(bip39().GetSuggestions(row.lang, row.prefix), expected);
    }

    EXPECT_EQ(bip39().LongestWord(Language::none), 0u);
    EXPECT_EQ(bip39().LongestWord(Language::ko), 33u);
}
} // namespace crypto_bip39_bip39_tests
} // namespace
