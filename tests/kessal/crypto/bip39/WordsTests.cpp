#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/bip39/Words.hpp"

namespace kessal::crypto::bip39
{
namespace
{
namespace crypto_bip39_words_tests
{
constexpr auto epoch = std::int64_t{1231006505};

auto at(std::int64_t seconds) -> Time
{
    return Time{std::chrono::seconds{seconds}};
}

TEST(Bip39Words, Lists)
{
    const auto english = words(Language::en);
    ASSERT_EQ(english.size(), 2048u);
    EXPECT_EQ(english.front(), "abandon");
    EXPECT_EQ(english.back(), "zoo");
    EXPECT_TRUE(words(Language::none).empty());
    EXPECT_TRUE(words(static_cast<Language>(11)).empty());

    // The longest word in bytes, and the words carrying combining marks (the lists are NFD).
    constexpr struct
    {
        Language lang;
        std::size_t longest;
        std::size_t combining;
    } rows[] = {
        {Language::en, 8, 0},    {Language::ja, 27, 644},   {Language::ko, 33, 2048},
        {Language::es, 10, 334}, {Language::zh_hans, 3, 0}, {Language::zh_hant, 3, 0},
        {Language::fr, 12, 366}, {Language::it, 9, 0},
    };
    const auto bip39 = Bip39{};

    for (const auto& row : rows) {
        SCOPED_TRACE(print(row.lang));
        const auto list = words(row.lang);
        ASSERT_EQ(list.size(), 2048u);
        EXPECT_EQ(bip39.LongestWord(row.lang), row.longest);
        const auto combining = std::count_if(list.begin(), list.end(), [](std::string_view word) {
            // U+0300 to U+036F (combining diacritics) and U+3099/U+309A (kana voicing marks) in UTF-8.
            for (auto i = std::size_t{0}; i + 1u < word.size(); ++i) {
                const auto a = static_cast<unsigned char>(word[i]);
                const auto b = static_cast<unsigned char>(word[i + 1u]);

                if (((0xcc == a) && (b >= 0x80)) || ((0xcd == a) && (b <= 0xaf))) { return true; }
                if ((0xe3 == a) && (0x82 == b) && (i + 2u < word.size())) {
                    const auto c = static_cast<unsigned char>(word[i + 2u]);
                    if ((0x99 == c) || (0x9a == c)) { return true; }
                }
                // Korean words are decomposed into conjoining jamo (U+1100 to U+11FF).
                if ((0xe1 == a) && ((0x84 == b) || (0x85 == b) || (0x86 == b) || (0x87 == b))) {
                    return true;
                }
            }
            return false;
        });
        EXPECT_EQ(static_cast<std::size_t>(combining), row.combining);
    }

    EXPECT_EQ(words(Language::zh_hans).front(), words(Language::zh_hant).front());
    EXPECT_EQ(bip39.GetSuggestions(Language::en, "zo"), (std::vector<std::string>{"zone", "zoo"}));
    EXPECT_EQ(bip39.GetSuggestions(Language::en, "act"), (std::vector<std::string>{"act"}));
    EXPECT_TRUE(bip39.GetSuggestions(Language::en, "").empty());
}

TEST(Bip39Words, BirthDate)
{
    auto out = std::array<std::byte, 3>{};
    encode_birth_date(at(epoch), out);
    EXPECT_EQ(out, (std::array<std::byte, 3>{}));
    encode_birth_date(at(epoch + 65536 * 258), out);
    EXPECT_EQ(out, (std::array<std::byte, 3>{std::byte{2}, std::byte{1}, std::byte{0}}));

    EXPECT_THROW(encode_birth_date(at(epoch) - std::chrono::microseconds{1}, out), std::invalid_argument);
    auto wide = std::array<std::byte, 4>{};
    EXPECT_THROW(encode_birth_date(at(epoch), wide), std::invalid_argument);

    EXPECT_EQ(decode_birth_date(""), at(epoch));
    EXPECT_EQ(decode_birth_date(std::string_view{"\x02\x01\x00", 3}), at(epoch + 16908288));
    // A round trip moves a time back to the start of its period.
    encode_birth_date(at(epoch + 65536 * 7 + 100), out);
    EXPECT_EQ(decode_birth_date({reinterpret_cast<const char*>(out.data()), out.size()}),
              at(epoch + 65536 * 7));
}
} // namespace crypto_bip39_words_tests
} // namespace
} // namespace kessal::crypto::bip39
