#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/vqx/String.hpp"

namespace
{
namespace vqx_string_tests
{
using kessal::vqx::String;

TEST(LegacyString, LengthCeiling)
{
    const auto longest = std::string(8'388'597u, 'a');
    const auto too_long = std::string(8'388'598u, 'a');

    auto stored = String::Factory(longest);
    EXPECT_EQ(stored->GetLength(), 8'388'597u);

    auto refused = String::Factory(too_long);
    EXPECT_TRUE(refused->empty());
    refused->Set(too_long.c_str());
    EXPECT_TRUE(refused->empty());

    // A refused append keeps the text already there.
    auto doc = String::Factory("head");
    doc->Concatenate(std::string_view{too_long});
    EXPECT_STREQ(doc->Get(), "head");
    stored->Concatenate(std::string_view{"b"});
    EXPECT_EQ(stored->GetLength(), 8'388'597u);

    EXPECT_STREQ(String::Factory("abcdef", 3u)->Get(), "abc");
    EXPECT_EQ(String::Factory(std::string{"ab\0cd", 5u})->GetLength(), 2u);
}

TEST(LegacyString, SettingReleasingAndViews)
{
    auto empty = String::Factory();
    EXPECT_STREQ(empty->Get(), "");
    EXPECT_EQ(empty->GetLength(), 0u);
    EXPECT_FALSE(empty->Exists());
    EXPECT_TRUE(empty->Bytes().empty());
    EXPECT_FALSE(empty->Compare(""));
    EXPECT_FALSE(empty->Contains(""));

    auto text = String::Factory("abc");
    EXPECT_EQ(text->Bytes(), std::string_view("abc\0", 4u));
    text->Set(text->Get()); // its own text: unchanged
    EXPECT_STREQ(text->Get(), "abc");
    text->Set(text->Get() + 1); // a part of its own text survives the release
    EXPECT_STREQ(text->Get(), "bc");
    text->Set(*text);
    EXPECT_STREQ(text->Get(), "bc");

    EXPECT_TRUE(text->MemSet("ab\0cd", 5u));
    EXPECT_EQ(text->GetLength(), 5u);
    EXPECT_STREQ(text->Get(), "ab");

    text->Release();
    EXPECT_TRUE(text->empty());
    EXPECT_EQ(text->GetLength(), 0u);

    auto copy = String::Factory("copy me");
    auto other = copy; // the handle clones
    other->Set("changed");
    EXPECT_STREQ(copy->Get(), "copy me");

    auto stream = std::ostringstream{};
    String::Factory("a\r\nb")->WriteToFile(stream);
    EXPECT_EQ(stream.str(), "a\nb");
}

TEST(LegacyString, ConcatenateAppends)
{
    auto doc = String::Factory();
    doc->Concatenate(*String::Factory("<a>")).Concatenate(std::string_view{"text"});
    doc->Concatenate(std::string_view{"</a>\0ignored", 12u});
    EXPECT_STREQ(doc->Get(), "<a>text</a>");
    EXPECT_EQ(doc->GetLength(), 11u);

    doc->Concatenate(*doc);
    EXPECT_STREQ(doc->Get(), "<a>text</a><a>text</a>");

    // Half a million small appends stay linear; rescanning or copying the text per append would take hours.
    auto big = String::Factory();
    const auto piece = std::string_view{"0123456789abcdef"};

    for (auto i = 0; i < 500'000; ++i) {
        big->Concatenate(piece);
    }

    EXPECT_EQ(big->GetLength(), 8'000'000u);
}

TEST(LegacyString, ComparisonAndOrdering)
{
    EXPECT_TRUE(String::Factory("1.0")->Compare(*String::Factory("1.0 beta")));
    EXPECT_TRUE(String::Factory("1.0 beta")->Compare(*String::Factory("1.0")));
    EXPECT_FALSE(String::Factory("1.1")->Compare(*String::Factory("1.0")));
    EXPECT_FALSE(String::Factory("abcdef")->Compare(*String::Factory("abc")));
    EXPECT_TRUE(String::Factory("abc")->Compare("abc"));
    EXPECT_FALSE(String::Factory("abc")->Compare("abcd"));
    EXPECT_TRUE(String::Factory("hello world")->Contains("o w"));

    const auto empty = String::Factory();
    const auto a = String::Factory("a");
    const auto b = String::Factory("b");
    EXPECT_TRUE(*empty < *a);
    EXPECT_FALSE(*empty < *String::Factory());
    EXPECT_TRUE(*empty == *String::Factory());
    EXPECT_TRUE(*empty <= *String::Factory());
    EXPECT_TRUE(*b > *a);
    EXPECT_TRUE(*a == *String::Factory("a"));
    EXPECT_FALSE(*a == *empty);
}

TEST(LegacyString, NumbersNeverWrap)
{
    const struct
    {
        const char* text;
        long long value;
    } signed_cases[] = {
        {"-12ab", -12},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {" 5", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", 0},
        {"4294967297", 0}, // out of range: no number, not a wrapped one
    };

    for (const auto& c : signed_cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(String::StringToInt(c.text), c.value);
        EXPECT_EQ(String::Factory(c.text)->ToInt(), c.value);
    }

    EXPECT_EQ(String::StringToLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(String::StringToLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(String::StringToLong("9223372036854775808"), 0);
    EXPECT_EQ(String::StringToUint("-5"), 0u);
    EXPECT_EQ(String::StringToUint("4294967295"), 4294967295u);
    EXPECT_EQ(String::StringToUint("4294967296"), 0u);
    EXPECT_EQ(String::StringToUlong("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(String::StringToUlong("18446744073709551616"), 0u);
}

TEST(LegacyString, TrimAndReadLines)
{
    auto text = std::string{"  a b \n"};
    EXPECT_EQ(String::trim(text), "a b");
    text = " \t ";
    EXPECT_EQ(String::trim(text), " \t ");

    char buffer[10]{};
    auto lines = String::Factory("ab\ncd");
    EXPECT_TRUE(lines->sgets(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "ab");
    EXPECT_FALSE(lines->sgets(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "cd");
    std::strcpy(buffer, "keep");
    EXPECT_FALSE(lines->sgets(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "keep");

    char small[2]{};
    EXPECT_TRUE(String::Factory("abc")->sgets(small, sizeof(small)));
    EXPECT_STREQ(small, "a");
    EXPECT_FALSE(String::Factory("ab\n")->sgets(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "ab");
    EXPECT_FALSE(String::Factory("ab")->sgets(buffer, 0u));

    auto one = String::Factory("x");
    EXPECT_EQ(one->sgetc(), 'x');
    EXPECT_EQ(one->sgetc(), static_cast<char>(-1));
}

TEST(LegacyString, WriterFillsWith0x05)
{
    auto text = String::Factory("old");
    {
        auto writer = text->WriteInto();
        auto buffer = writer.Reserve(4u);
        ASSERT_TRUE(buffer.IsValid(4u));
        buffer.data()[0] = std::byte{'a'};
        buffer.data()[1] = std::byte{'b'};
    }
    EXPECT_EQ(text->GetLength(), 4u);
    EXPECT_EQ(text->Bytes(), std::string_view("ab\x05\x05\0", 5u));
}

TEST(LegacyString, KeyValueTokenizer)
{
    auto map = String::Map{};
    EXPECT_TRUE(String::Factory("a b 'c d' e")->TokenizeIntoKeyValuePairs(map));
    EXPECT_EQ(map, (String::Map{{"a", "b"}, {"c d", "e"}}));

    map.clear();
    EXPECT_TRUE(String::Factory("k v k w")->TokenizeIntoKeyValuePairs(map));
    EXPECT_EQ(map, (String::Map{{"k", "v"}}));

    map = {{"k", "caller"}};
    EXPECT_TRUE(String::Factory("k v odd")->TokenizeIntoKeyValuePairs(map));
    EXPECT_EQ(map, (String::Map{{"k", "caller"}}));

    map.clear();
    EXPECT_TRUE(String::Factory("x \"it's\" y 'say \"hi\"'\tz\nw")->TokenizeIntoKeyValuePairs(map));
    EXPECT_EQ(map, (String::Map{{"x", "it's"}, {"y", "say \"hi\""}, {"z", "w"}}));

    map.clear();
    EXPECT_FALSE(String::Factory("a b k 'v")->TokenizeIntoKeyValuePairs(map));
    EXPECT_EQ(map, (String::Map{{"a", "b"}})); // pairs read before the fault stay

    map.clear();
    EXPECT_TRUE(String::Factory("")->TokenizeIntoKeyValuePairs(map));
    EXPECT_TRUE(map.empty());
}

TEST(LegacyString, TokenizerNeverExpandsAnything)
{
    const char* hostile[] = {
        "$(id)", "`id`",  "${HOME}",  "$HOME", "~",    "~root", "*",     "/etc/*", "a?c",
        "[ab]",  "{a,b}", "$((1+1))", "\\n",   "x;id", "x|id",  "x&&id", ">out",
    };

    for (const auto* word : hostile) {
        SCOPED_TRACE(word);
        auto map = String::Map{};
        const auto text = std::string{"key "} + word + " '" + word + "' \"" + word + "\"";
        ASSERT_TRUE(String::Factory(text)->TokenizeIntoKeyValuePairs(map));
        EXPECT_EQ(map, (String::Map{{"key", word}, {word, word}}));
    }
}
} // namespace vqx_string_tests
} // namespace
