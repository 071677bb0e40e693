#include <algorithm>
#include <source_location>
#include <string>
#include <string_view>

#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.imp.hpp"

namespace kessal::implementation
{
namespace
{
// Words are separated as a shell separates them (blank, tab, line feed, carriage return), but nothing in a
// word is ever expanded, substituted or globbed: "$(id)", "`id`", "${HOME}", "~" and "*" stay plain text.
constexpr auto separators = std::string_view{" \t\n\r"};

enum class Next
{
    Word,
    End,
    Unmatched
};

/// Reads the next word of `text` from `position` into `word`. A word that starts with a single or a double
/// quote runs to the next byte equal to that quote (no escapes; the other quote is an ordinary byte);
/// any other word runs to the next separator.
auto next_word(std::string_view text, std::size_t& position, std::string& word) -> Next
{
    position = std::min(text.size(), text.find_first_not_of(separators, position));

    if (position == text.size()) { return Next::End; }

    if (const auto quote = text[position]; ('"' == quote) || ('\'' == quote)) {
        const auto close = text.find(quote, position + 1u);

        if (std::string_view::npos == close) { return Next::Unmatched; }

        word.assign(text.substr(position + 1u, close - position - 1u));
        position = close + 1u;

        return Next::Word;
    }

    const auto end = std::min(text.size(), text.find_first_of(separators, position));
    word.assign(text.substr(position, end - position));
    position = end;

    return Next::Word;
}
} // namespace

auto String::tokenize(Map& map) const -> bool
{
    const auto input = text();
    auto position = std::size_t{0};
    auto key = std::string{};
    auto value = std::string{};

    while (true) {
        auto next = next_word(input, position, key);

        if (Next::Word == next) { next = next_word(input, position, value); }

        if (Next::Unmatched == next) {
            util::LogError()(std::source_location::current())("Unmatched quotes in: ")(input)(".").Flush();

            return false;
        }

        // An odd last word has no value and is ignored.
        if (Next::End == next) { return true; }

        if (key.empty() || value.empty()) { continue; }

        util::LogVerbose()(std::source_location::current())("Parsed: ")(key)(" = ")(value).Flush();
        map.emplace(key, value);
    }
}
} // namespace kessal::implementation
