#include "kessal/vqx/String.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ostream>
#include <source_location>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.imp.hpp"

namespace kessal::vqx
{
namespace
{
/// Digits from the start of `text` as an unsigned magnitude; nullopt-like `false` when they exceed
/// `limit`. Stops at the first byte that is not a digit.
auto read_digits(std::string_view text, std::uint64_t limit, std::uint64_t& out) noexcept -> bool
{
    auto value = std::uint64_t{0};

    for (const auto c : text) {
        if ((c < '0') || (c > '9')) { break; }

        const auto digit = static_cast<std::uint64_t>(c - '0');

        if (value > ((limit - digit) / 10u)) { return false; }

        value = (value * 10u) + digit;
    }

    out = value;

    return true;
}

template <typename Signed>
auto to_signed(const std::string& text) noexcept -> Signed
{
    using Unsigned = std::make_unsigned_t<Signed>;
    auto view = std::string_view{text};
    auto negative = false;

    if ((false == view.empty()) && (('+' == view.front()) || ('-' == view.front()))) {
        negative = ('-' == view.front());
        view.remove_prefix(1u);
    }

    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<Signed>::max());
    auto magnitude = std::uint64_t{0};

    // A number that does not fit is no number: 0, never a wrapped value.
    if (false == read_digits(view, negative ? max + 1u : max, magnitude)) { return 0; }

    if (negative) { return static_cast<Signed>(Unsigned{0} - static_cast<Unsigned>(magnitude)); }

    return static_cast<Signed>(magnitude);
}

template <typename Unsigned>
auto to_unsigned(const std::string& text) noexcept -> Unsigned
{
    auto value = std::uint64_t{0};

    if (false == read_digits(text, std::numeric_limits<Unsigned>::max(), value)) { return 0; }

    return static_cast<Unsigned>(value);
}
} // namespace

auto String::Factory() -> util::Pimpl<String>
{
    return util::Pimpl<String>{new implementation::String{}};
}

auto String::Factory(const char* text) -> util::Pimpl<String>
{
    return Factory(text, 0u);
}

auto String::Factory(const char* text, std::size_t size) -> util::Pimpl<String>
{
    if (size > (std::size_t{max_length_} + 1u)) { (void)safe_strlen(text, size); }

    auto out = Factory();
    out->Set(text, static_cast<std::uint32_t>(size));

    return out;
}

auto String::Factory(const std::string& text) -> util::Pimpl<String>
{
    // A long std::string (from a file or a peer) is refused with an error line, never a broken invariant.
    return Factory(text.c_str(), std::min<std::size_t>(text.size(), max_length_));
}

auto String::safe_strlen(const char* text, std::size_t bound) -> std::size_t
{
    if (bound > (std::size_t{max_length_} + 1u)) {
        util::broken_invariant_stream()("max length passed in is longer than allowed.").Abort();
    }

    return ::strnlen(text, bound);
}

auto String::StringToInt(const std::string& text) -> std::int32_t
{
    return to_signed<std::int32_t>(text);
}

auto String::StringToLong(const std::string& text) -> std::int64_t
{
    return to_signed<std::int64_t>(text);
}

auto String::StringToUint(const std::string& text) -> std::uint32_t
{
    return to_unsigned<std::uint32_t>(text);
}

auto String::StringToUlong(const std::string& text) -> std::uint64_t
{
    return to_unsigned<std::uint64_t>(text);
}

auto String::trim(std::string& text) -> std::string&
{
    constexpr auto whitespace = std::string_view{" \t\f\v\n\r"};
    const auto first = text.find_first_not_of(whitespace);

    if (std::string::npos == first) { return text; }

    const auto last = text.find_last_not_of(whitespace);
    text.erase(last + 1u);
    text.erase(0u, first);

    return text;
}

auto operator<<(std::ostream& out, const String& string) -> std::ostream&
{
    return out << string.Get();
}
} // namespace kessal::vqx
