#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/Seed.factory.hpp"
#include "kessal/crypto/Seed.hpp"
#include "kessal/crypto/Seed.imp.hpp"
#include "kessal/crypto/Seed.internal.hpp"
#include "kessal/crypto/bip39/Words.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_seed_seed_tests
{
namespace factory = kessal::factory;
namespace pb = kessal::protobuf;
using kessal::crypto::Language;
using kessal::crypto::Seed;
using kessal::crypto::SeedStrength;
using kessal::crypto::SeedStyle;
using kessal::util::Time;

constexpr auto password = std::string_view{"correct horse"};
constexpr auto trezor_phrase = std::string_view{
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about"};
// The seed of that phrase with the passphrase "TREZOR", from the published BIP-39 vectors.
constexpr auto trezor_seed = std::string_view{"c55257c360c07c72029aebc1b53c05ed0362ada38ead3e3e9efa3708e53495"
                                              "531f09a6987599d18264c1e1c92f2cf141630c7a3c4a"
                                              "b7c81b2f001698e7463b04"};

auto text(std::string_view value) -> kessal::base::Secret
{
    return factory::Secret(value, false);
}

auto seconds(std::int64_t count) -> Time
{
    return Time{std::chrono::seconds{count}};
}

auto word_count(const kessal::base::Secret& words) -> std::size_t
{
    auto out = std::size_t{(0u == words.size()) ? 0u : 1u};

    for (const auto c : words.Bytes()) {
        if (' ' == c) { ++out; }
    }

    return out;
}

/// The text of the exception `make` throws; "<no exception>" when it returns.
auto refusal(const std::function<void()>& make) -> std::string
{
    try {
        make();
    } catch (const std::exception& e) {
        return e.what();
    }

    return "<no exception>";
}

class HDSeed : public ::testing::Test
{
protected:
    test::Session session_{};

    [[nodiscard]] auto bip32() const -> const kessal::crypto::Bip32& { return session_.Crypto().BIP32(); }
    [[nodiscard]] auto bip39() const -> const kessal::crypto::Bip39& { return session_.Crypto().BIP39(); }
    [[nodiscard]] auto generate(SeedStyle style, SeedStrength strength, Language lang = Language::en) const
        -> Seed
    {
        return Seed{factory::Seed(session_.Self(), bip32(), bip39(), session_.Crypto().Symmetric(),
                                  session_.Factory(), session_.Storage(), style, lang, strength,
                                  session_.Prompt("new seed", password))};
    }
    [[nodiscard]] auto restore(SeedStyle style, std::string_view words, std::string_view passphrase,
                               Time created = seconds(1600000000)) const -> Seed
    {
        return Seed{factory::Seed(session_.Self(), bip32(), bip39(), session_.Crypto().Symmetric(),
                                  session_.Factory(), session_.Storage(), style, Language::en, text(words),
                                  text(passphrase), created, session_.Prompt("restore seed", password))};
    }
    [[nodiscard]] auto import(std::string_view entropy) const -> Seed
    {
        return Seed{factory::Seed(session_.Self(), bip32(), bip39(), session_.Crypto().Symmetric(),
                                  session_.Factory(), session_.Storage(), factory::Secret(entropy, true),
                                  seconds(1600000000), session_.Prompt("import seed", password))};
    }
    [[nodiscard]] auto load(const pb::Seed& record, std::string_view with = password) const -> Seed
    {
        return Seed{factory::Seed(session_.Self(), bip39(), session_.Crypto().Symmetric(), session_.Factory(),
                                  session_.Storage(), record, session_.Prompt("load seed", with))};
    }
    /// The record the session's storage holds for `id`.
    [[nodiscard]] auto stored(const kessal::identifier::HDSeed& id) -> pb::Seed
    {
        auto out = pb::Seed{};
        EXPECT_TRUE(session_.Records().Load(id, out));

        return out;
    }
    [[nodiscard]] auto entropy_of(std::string_view words, std::string_view passphrase) const -> std::string
    {
        auto out = factory::Secret(0);
        auto birthday = std::optional<Time>{};
        EXPECT_TRUE(bip39().WordsToSeed(session_.Self(), SeedStyle::BIP39, Language::en, text(words),
                                        text(passphrase), out, birthday));

        return std::string{out.Bytes()};
    }
    static auto expect_same(const Seed& lhs, const Seed& rhs) -> void
    {
        EXPECT_EQ(lhs.ID(), rhs.ID());
        EXPECT_EQ(lhs.Type(), rhs.Type());
        EXPECT_EQ(lhs.Words().Bytes(), rhs.Words().Bytes());
        EXPECT_EQ(lhs.Phrase().Bytes(), rhs.Phrase().Bytes());
        EXPECT_EQ(lhs.Entropy().Bytes(), rhs.Entropy().Bytes());
        EXPECT_EQ(lhs.CreatedTime(), rhs.CreatedTime());
        EXPECT_EQ(lhs.Index(), rhs.Index());
    }
};

TEST_F(HDSeed, NewPhraseSeedHasTheWordsOfItsStrengthAndIsStoredAtOnce)
{
    constexpr struct
    {
        SeedStrength strength;
        std::size_t words;
    } rows[] = {{SeedStrength::Twelve, 12u}, {SeedStrength::TwentyFour, 24u}};

    for (const auto& row : rows) {
        SCOPED_TRACE(row.words);
        const auto before = std::chrono::system_clock::now();
        const auto seed = generate(SeedStyle::BIP39, row.strength);
        const auto after = std::chrono::system_clock::now();

        EXPECT_EQ(SeedStyle::BIP39, seed.Type());
        EXPECT_EQ(row.words, word_count(seed.Words()));
        EXPECT_EQ(0u, seed.Phrase().size());
        auto why = std::string{};
        EXPECT_TRUE(bip39().CheckPhrase(SeedStyle::BIP39, Language::en, seed.Words(), why)) << why;
        // The entropy is the 64-byte seed the words stretch to, not the random bytes behind the words.
        EXPECT_EQ(entropy_of(seed.Words().Bytes(), ""), seed.Entropy().Bytes());
        EXPECT_EQ(bip32().SeedID(seed.Entropy().Bytes()), seed.ID());
        EXPECT_EQ(0u, seed.Index());
        EXPECT_LE(before - std::chrono::microseconds{1}, seed.CreatedTime());
        EXPECT_GE(after, seed.CreatedTime());

        const auto record = stored(seed.ID());
        EXPECT_TRUE(kessal::protobuf::syntax::check(kessal::util::LogError(), record));
        EXPECT_EQ(1u, record.version());
        EXPECT_EQ(0u, record.index());
        EXPECT_EQ(seed.ID(), kessal::identifier::SeedIDFromProtobuf(record.id()));
        EXPECT_EQ(pb::SEEDTYPE_BIP39, record.type());
        EXPECT_EQ(pb::SEEDLANG_EN, record.lang());
        EXPECT_EQ(
            std::chrono::duration_cast<std::chrono::seconds>(seed.CreatedTime().time_since_epoch()).count(),
            static_cast<std::int64_t>(record.created_time()));
        ASSERT_TRUE(record.has_words());
        EXPECT_FALSE(record.has_passphrase());
        ASSERT_TRUE(record.has_raw());
        // Only the entropy carries the (password-locked) seed key, and nothing is stored in clear.
        EXPECT_FALSE(record.words().has_key());
        EXPECT_TRUE(record.raw().has_key());
        EXPECT_EQ(seed.Words().size(), record.words().data().size());
        EXPECT_EQ(64u, record.raw().data().size());
        EXPECT_NE(seed.Entropy().Bytes(), record.raw().data());
    }
}

TEST_F(HDSeed, GenerationRefusesStylesAndStrengthsWithoutAPhrase)
{
    constexpr struct
    {
        SeedStyle style;
        std::size_t strength;
        std::string_view error;
    } rows[] = {
        {SeedStyle::PKT, 256u, "invalid seed strength"},
        {SeedStyle::PKT, 128u, "invalid seed strength"},
        {SeedStyle::BIP39, 120u, "Invalid seed strength"},
        {SeedStyle::BIP39, 264u, "Invalid seed strength"},
        {SeedStyle::BIP39, 136u, "Unable to convert entropy to word list"},
        {SeedStyle::BIP32, 256u, "invalid seed style: BIP-32"},
        {SeedStyle::Error, 256u, "invalid seed style: invalid"},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        SCOPED_TRACE(row.strength);
        EXPECT_EQ(row.error,
                  refusal([&] { (void)generate(row.style, static_cast<SeedStrength>(row.strength)); }));
    }
}

TEST_F(HDSeed, RestoredPhraseGivesThePublishedSeedAndReloadsOnlyWithItsPassword)
{
    const auto seed = restore(SeedStyle::BIP39, trezor_phrase, "TREZOR");

    EXPECT_EQ(trezor_seed, test::hex(seed.Entropy().Bytes()));
    EXPECT_EQ(bip32().SeedID(test::bytes(trezor_seed)), seed.ID());
    EXPECT_EQ(trezor_phrase, seed.Words().Bytes());
    EXPECT_EQ("TREZOR", seed.Phrase().Bytes());
    EXPECT_EQ(seconds(1600000000), seed.CreatedTime());

    const auto record = stored(seed.ID());
    ASSERT_TRUE(record.has_passphrase());
    EXPECT_FALSE(record.passphrase().has_key());
    EXPECT_EQ(1600000000u, record.created_time());

    const auto reloaded = load(record);
    expect_same(seed, reloaded);

    const auto log = test::capture([&] {
        EXPECT_EQ("Failed to decrypt words", refusal([&] { (void)load(record, "battery staple"); }));
        return true;
    });
    // The log says why without quoting a secret.
    EXPECT_EQ(std::string::npos, log.all().find("abandon"));
    EXPECT_EQ(std::string::npos, log.all().find("TREZOR"));
}

TEST_F(HDSeed, ImportedPhraseIsNormalisedAndMustBeAPhraseOfItsStyle)
{
    // Blanks as a person types them do not change the seed.
    const auto seed = restore(SeedStyle::BIP39,
                              "  abandon abandon abandon  abandon abandon abandon abandon abandon abandon "
                              "abandon\tabandon about \n",
                              "TREZOR");
    EXPECT_EQ(trezor_seed, test::hex(seed.Entropy().Bytes()));
    EXPECT_EQ(trezor_phrase, seed.Words().Bytes());

    constexpr struct
    {
        SeedStyle style;
        std::string_view words;
        std::string_view error;
    } rows[] = {
        {SeedStyle::BIP39,
         "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
         "Invalid recovery phrase: checksum failure"},
        {SeedStyle::BIP39, "abandon abandon abandon",
         "Invalid recovery phrase: incorrect number of words: 3"},
        {SeedStyle::BIP32, trezor_phrase, "Invalid recovery phrase: unsupported type"},
        {SeedStyle::BIP39, "abandon abandon \xff", "Invalid recovery phrase: not UTF-8 text"},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(row.error, refusal([&] { (void)restore(row.style, row.words, ""); }));
    }
}

TEST_F(HDSeed, KeepstoneSeedsCarryTheirBirthday)
{
    // A published keepstone phrase: the payload is its entropy, the birthday its creation time whatever
    // time the caller gives.
    const auto known = restore(
        SeedStyle::PKT,
        "draw dust marine thought borrow seek expect animal three blossom action core advice doctor across",
        "", seconds(1700000000));
    EXPECT_EQ("0102030405060708090a0b0c0d0e0f10111213", test::hex(known.Entropy().Bytes()));
    EXPECT_EQ(seconds(1231006505 + (std::int64_t{0x030201} << 16)), known.CreatedTime());
    EXPECT_EQ(bip32().SeedID(known.Entropy().Bytes()), known.ID());

    const auto before = std::chrono::system_clock::now();
    const auto seed = generate(SeedStyle::PKT, SeedStrength::Fifteen);
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(SeedStyle::PKT, seed.Type());
    EXPECT_EQ(15u, word_count(seed.Words()));
    ASSERT_EQ(19u, seed.Entropy().size());
    const auto birthday = kessal::crypto::bip39::decode_birth_date(seed.Entropy().Bytes().substr(0u, 3u));
    EXPECT_EQ(birthday, seed.CreatedTime());
    EXPECT_LE(seed.CreatedTime(), after);
    EXPECT_GT(seed.CreatedTime(), before - std::chrono::seconds{65536});

    const auto record = stored(seed.ID());
    EXPECT_EQ(pb::SEEDTYPE_KEEPSTONE, record.type());
    EXPECT_TRUE(kessal::protobuf::syntax::check(kessal::util::LogError(), record));

    const auto again = restore(SeedStyle::PKT, seed.Words().Bytes(), "");
    expect_same(seed, again);
}

TEST_F(HDSeed, RawImportTakesSixteenToSixtyFourBytes)
{
    EXPECT_EQ("Entropy too short", refusal([&] { (void)import(std::string(15u, 'a')); }));
    EXPECT_EQ("Entropy too long", refusal([&] { (void)import(std::string(65u, 'a')); }));

    const auto entropy = std::string(64u, '\x5a');
    const auto seed = import(entropy);
    EXPECT_EQ(SeedStyle::BIP32, seed.Type());
    EXPECT_EQ(entropy, seed.Entropy().Bytes());
    EXPECT_EQ(0u, seed.Words().size());
    EXPECT_EQ(bip32().SeedID(entropy), seed.ID());

    auto record = stored(seed.ID());
    EXPECT_TRUE(kessal::protobuf::syntax::check(kessal::util::LogError(), record));
    EXPECT_EQ(pb::SEEDTYPE_RAW, record.type());
    EXPECT_EQ(pb::SEEDLANG_NONE, record.lang());
    EXPECT_FALSE(record.has_words());
    EXPECT_FALSE(record.has_passphrase());
    EXPECT_TRUE(record.raw().has_key());

    expect_same(seed, load(record));
    EXPECT_EQ("Failed to decrypt entropy", refusal([&] { (void)load(record, "battery staple"); }));

    // Without the encrypted entropy a record names no key.
    record.clear_raw();
    EXPECT_EQ("Failed to get decryption key", refusal([&] { (void)load(record); }));
}

TEST_F(HDSeed, IndexOnlyMovesForwardAndEveryMoveIsStored)
{
    auto seed = import(std::string(16u, '\x01'));
    const auto copy = seed;

    EXPECT_TRUE(seed.Internal().IncrementIndex(5u));
    EXPECT_EQ(5u, seed.Index());
    EXPECT_EQ(5u, stored(seed.ID()).index());
    // The copy is deep: it keeps its own index.
    EXPECT_EQ(0u, copy.Index());

    const auto log = test::capture([&] { return seed.Internal().IncrementIndex(3u); });
    EXPECT_FALSE(log.result);
    EXPECT_NE(std::string::npos, log.all().find("Index values must always increase."));
    EXPECT_EQ(5u, seed.Index());
    EXPECT_EQ(5u, stored(seed.ID()).index());

    // An equal index is stored again: a store lost in between is repaired.
    session_.Records().FailStores(true);
    const auto failed = test::capture([&] { return seed.Internal().IncrementIndex(6u); });
    EXPECT_FALSE(failed.result);
    EXPECT_NE(std::string::npos, failed.all().find("Failed to store seed."));
    EXPECT_EQ(5u, stored(seed.ID()).index());
    session_.Records().FailStores(false);
    EXPECT_TRUE(seed.Internal().IncrementIndex(6u));
    EXPECT_EQ(6u, stored(seed.ID()).index());
}

TEST_F(HDSeed, ASeedThatCannotBeStoredIsNotMade)
{
    session_.Records().FailStores(true);
    EXPECT_EQ("Failed to save seed", refusal([&] { (void)import(std::string(32u, '\x02')); }));
}

TEST_F(HDSeed, BlankSeedAndStoredTypes)
{
    auto blank = Seed{std::make_unique<Seed::Imp>(session_.Self())};
    EXPECT_EQ(SeedStyle::Error, blank.Type());
    EXPECT_TRUE(blank.ID().empty());
    EXPECT_TRUE(blank.Entropy().empty());
    EXPECT_EQ(0u, blank.Index());
    // Never stored, so its index cannot move.
    EXPECT_FALSE(blank.Internal().IncrementIndex(1u));

    constexpr struct
    {
        int type;
        SeedStyle style;
    } rows[] = {{0, SeedStyle::Error}, {1, SeedStyle::BIP32}, {2, SeedStyle::BIP39},
                {3, SeedStyle::PKT},   {4, SeedStyle::Error}, {-1, SeedStyle::Error}};

    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(row.style, kessal::crypto::internal::Seed::Translate(row.type));
    }
}
} // namespace crypto_seed_seed_tests
} // namespace
