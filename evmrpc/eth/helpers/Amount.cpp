#include "evmrpc/eth/helpers/Amount.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <stdexcept>
#include <type_traits>

#include "evmrpc/common/algorithm/Join.hpp"

namespace redezevado::eth::helpers
{
static_assert(std::is_same_v<common::datatypes::int128_t, boost::multiprecision::int128_t>,
              "the public headers name Boost.Multiprecision's int128_t");

using boost::multiprecision::checked_int128_t;
using common::algorithm::join;

namespace
{
// The longest text of a 128-bit value with its point and every decimal a token may declare.
constexpr auto longest_amount = std::size_t{40 + 1 + 255};

[[noreturn]] auto bad_number() -> void
{
    throw std::runtime_error("Unexpected content found while parsing character string.");
}

auto digit_value(char c, unsigned base) -> int
{
    auto value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < static_cast<int>(base) ? value : -1;
}

auto accumulate(std::string_view digits, unsigned base) -> int128_t
{
    auto value = checked_int128_t{};
    try {
        for (const auto c : digits) {
            const auto d = digit_value(c, base);
            if (d < 0) bad_number();
            value = value * base + d;
        }
    } catch (const std::overflow_error&) {
        throw std::runtime_error("Value does not fit in 128 bits.");
    }
    return static_cast<int128_t>(value);
}
} // namespace

auto units_to_text(const int128_t& units, unsigned decimals, unsigned places) -> std::string
{
    auto digits = (units < 0 ? int128_t{-units} : units).str();
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    auto whole = digits.substr(0, digits.size() - decimals);
    auto fraction = digits.substr(digits.size() - decimals);
    const auto last = fraction.find_last_not_of('0');
    fraction.resize(last == std::string::npos ? 0 : last + 1);
    if (fraction.size() < places) fraction.append(places - fraction.size(), '0');
    auto out = std::string{units < 0 ? "-" : ""};
    out.append(whole);
    if (!fraction.empty()) out.append(".").append(fraction);
    return out;
}

auto units_to_text(const int128_t& units, unsigned decimals) -> std::string
{
    return units_to_text(units, decimals, 0);
}

auto text_to_units(std::string_view text, unsigned decimals) -> common::utils::Result<int128_t, std::string>
{
    auto result = common::utils::Result<int128_t, std::string>{};
    const auto refuse = [&](std::string_view why) {
        return result.set_error(join("Invalid amount \"", text.substr(0, 64), "\": ", why));
    };
    if (text.size() > longest_amount) return refuse("too long");
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return refuse("no digits");
    const auto is_digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!is_digits(whole) || !is_digits(fraction)) return refuse("only digits and one point are allowed");
    if (fraction.size() > decimals) return refuse(join("more than ", std::to_string(decimals), " decimals"));
    auto digits = std::string{whole};
    digits.append(fraction).append(decimals - fraction.size(), '0');
    try {
        result.set_value(accumulate(digits, 10));
    } catch (const std::exception&) {
        return refuse("too large");
    }
    return result;
}

auto parse_quantity(std::string_view text) -> int128_t
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return accumulate(text.substr(2), 16);
    }
    return accumulate(text, 10);
}

auto parse_decimal(std::string_view text) -> int128_t
{
    if (!text.empty() && text[0] == '-') {
        if (text.size() == 1) bad_number();
        return -accumulate(text.substr(1), 10);
    }
    return accumulate(text, 10);
}
} // namespace redezevado::eth::helpers
