#include "kessal/display/ScalePrivate.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <mutex>
#include <source_location>
#include <stdexcept>

#include "kessal/base/Amount.hpp"
#include "kessal/base/AmountPrivate.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::display
{
namespace
{
using Number = ScalePrivate::Number;

// The separator between groups of three digits after the point: U+202F NARROW NO-BREAK SPACE.
constexpr auto narrow_space_ = std::string_view{"\xE2\x80\xAF"};
constexpr auto thousands_ = ',';
constexpr auto point_ = '.';
// Every scale's precision limit lies in 0 to 255, so no rounding ever needs a larger power of ten.
constexpr auto max_limit_ = 255;

auto power_of_ten(std::size_t exponent) noexcept(false) -> const Number&
{
    static const auto powers = [] {
        auto out = std::array<Number, max_limit_ + 1>{};
        out[0] = 1;

        for (auto i = std::size_t{1}; i < out.size(); ++i) {
            out[i] = out[i - 1u] * 10;
        }

        return out;
    }();

    return powers.at(exponent);
}

auto two_to_64() noexcept -> const Number&
{
    static const auto value = Number{1} << 64;

    return value;
}

// Derived values of every live run-time or static scale implementation, by its address. Never destroyed,
// so scales that outlive static destruction still find it.
struct Cache
{
    std::mutex lock_{};
    std::map<const ScalePrivate*, ScalePrivate::Calculated> map_{};
};

auto cache() noexcept -> Cache&
{
    static auto* const out = new Cache{};

    return *out;
}

auto effective_max(const internal::ScaleEntry& data, const ScalePrivate::Calculated& calc,
                   const DecimalPlaces& max) -> std::size_t
{
    const auto wanted = static_cast<std::int32_t>(max.value_or(data.default_maximum_.value_or(0u)));

    return static_cast<std::size_t>(std::clamp(std::min(wanted, calc.limit_), 0, max_limit_));
}

// "1234567" → "1,234,567": a comma before every group of three counted from the right, from four digits on.
auto append_integer(std::string_view digits, std::string& out) -> void
{
    const auto count = digits.size();

    for (auto i = std::size_t{0}; i < count; ++i) {
        if ((0u != i) && (0u == ((count - i) % 3u)) && (4u <= count)) { out.push_back(thousands_); }

        out.push_back(digits[i]);
    }
}

// "12345678" → "123 456 78" (U+202F), grouped from the point.
auto append_fraction(std::string_view digits, std::string& out) -> void
{
    for (auto i = std::size_t{0}; i < digits.size(); ++i) {
        if ((0u != i) && (0u == (i % 3u))) { out.append(narrow_space_); }

        out.push_back(digits[i]);
    }
}

struct Typed
{
    std::string digits_{};
    std::size_t decimals_{};
};

auto is_blank(std::string_view text) noexcept -> std::size_t
{
    if (text.starts_with(' ') || text.starts_with('\t')) { return 1u; }
    if (text.starts_with(narrow_space_)) { return narrow_space_.size(); }
    if (text.starts_with("\xC2\xA0")) { return 2u; } // U+00A0 NO-BREAK SPACE

    return 0u;
}

auto trim(std::string_view text) noexcept -> std::string_view
{
    while (const auto n = is_blank(text)) {
        text.remove_prefix(n);
    }

    while (false == text.empty()) {
        auto n = std::size_t{0};

        if (text.ends_with(' ') || text.ends_with('\t')) {
            n = 1u;
        } else if (text.ends_with(narrow_space_)) {
            n = narrow_space_.size();
        } else if (text.ends_with("\xC2\xA0")) {
            n = 2u;
        }

        if (0u == n) { break; }

        text.remove_suffix(n);
    }

    return text;
}

// Digit groups separated by `separator`: the first (leading) or last (trailing) group holds 1 to 3 digits,
// every other group exactly 3. Without any separator, any run of digits.
auto check_groups(std::string_view text, std::string_view separator, bool short_group_first) -> bool
{
    if (std::string_view::npos == text.find(separator)) { return true; }

    auto groups = std::vector<std::string_view>{};

    for (auto start = std::size_t{0};;) {
        const auto at = text.find(separator, start);
        groups.push_back(
            text.substr(start, (std::string_view::npos == at) ? std::string_view::npos : at - start));

        if (std::string_view::npos == at) { break; }

        start = at + separator.size();
    }

    for (auto i = std::size_t{0}; i < groups.size(); ++i) {
        const auto size = groups[i].size();
        const auto short_allowed = short_group_first ? (0u == i) : (groups.size() == i + 1u);

        if ((0u == size) || (3u < size) || ((3u != size) && (false == short_allowed))) { return false; }
    }

    return true;
}

// The number of a typed amount, or the reason it is refused.
auto read_typed(const internal::ScaleEntry& data, std::string_view text, std::size_t max_decimals, Typed& out)
    -> std::string_view
{
    text = trim(text);

    if ((false == data.prefix_.empty()) && text.starts_with(data.prefix_)) {
        text = trim(text.substr(data.prefix_.size()));
    }

    if ((false == data.suffix_.empty()) && text.ends_with(data.suffix_)) {
        text = trim(text.substr(0u, text.size() - data.suffix_.size()));
    }

    const auto point = text.find(point_);
    const auto integer = text.substr(0u, point);
    const auto fraction = (std::string_view::npos == point) ? std::string_view{} : text.substr(point + 1u);

    if (std::string_view::npos != fraction.find(point_)) { return "more than one decimal point"; }

    for (auto rest = text; false == rest.empty();) {
        const auto c = rest.front();

        if (rest.starts_with(narrow_space_)) {
            rest.remove_prefix(narrow_space_.size());
            continue;
        }

        if ('-' == c) { return "negative amounts are not accepted"; }

        const auto allowed = ((c >= '0') && (c <= '9')) || (thousands_ == c) || (point_ == c);

        if (false == allowed) { return "unexpected character"; }

        rest.remove_prefix(1u);
    }

    if ((std::string_view::npos != fraction.find(thousands_)) ||
        (std::string_view::npos != integer.find(narrow_space_)) ||
        (false == check_groups(integer, std::string_view{&thousands_, 1u}, true)) ||
        (false == check_groups(fraction, narrow_space_, false))) {
        return "misplaced group separator";
    }

    for (const auto c : text) {
        if ((c >= '0') && (c <= '9')) { out.digits_.push_back(c); }
    }

    if (out.digits_.empty()) { return "no digits"; }

    // The integer type reads a leading 0 as octal.
    out.digits_.erase(0u, std::min(out.digits_.find_first_not_of('0'), out.digits_.size() - 1u));

    out.decimals_ = static_cast<std::size_t>(
        std::count_if(fraction.begin(), fraction.end(), [](char c) { return (c >= '0') && (c <= '9'); }));

    if (out.decimals_ > max_decimals) { return "too many decimals for this scale"; }

    return {};
}
} // namespace

auto ScalePrivate::Calculate(std::span<const Ratio> ratios) noexcept(false) -> Calculated
{
    auto out = Calculated{1, 1, {}, 0, 0};

    for (const auto& [base, exponent] : ratios) {
        const Number factor =
            boost::multiprecision::pow(Number{base}, static_cast<unsigned>(std::abs(exponent)));

        if (0 <= exponent) {
            out.numerator_ *= factor;
        } else {
            out.denominator_ *= factor;
        }
    }

    out.divisor_ = out.numerator_ * two_to_64();
    const auto& n = out.numerator_;
    const auto& d = out.denominator_;

    if (false == out.divisor_.is_zero()) {
        static const auto largest = Number{std::numeric_limits<base::amount::Integer>::max()};
        out.integer_digits_ = Number{largest * d / out.divisor_}.str().size();
    }

    if (n.is_zero() || d.is_zero()) {
        out.limit_ = -1;
    } else if (n >= d) {
        // 20 + floor(log10(n / d)): one less than the digits of the integer quotient, plus 20.
        const auto digits = Number{n / d}.str().size();
        out.limit_ = static_cast<std::int32_t>(std::min<std::size_t>(
            19u + digits, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    } else {
        // t = log10(d / n) > 0; trunc(20 − t) is 20 − ceil(t) while t ≤ 20, 0 for 20 < t < 21, negative
        // after.
        auto k = 0;

        while ((k <= 21) && (power_of_ten(static_cast<std::size_t>(k)) * n < d)) {
            ++k;
        }

        if (20 >= k) {
            out.limit_ = 20 - k;
        } else if (power_of_ten(21u) * n > d) {
            out.limit_ = 0;
        } else {
            out.limit_ = -1;
        }
    }

    return out;
}

auto ScalePrivate::Check(std::span<const Ratio> ratios, const DecimalPlaces& min,
                         const DecimalPlaces& max) noexcept(false) -> std::optional<std::string>
{
    for (const auto& ratio : ratios) {
        if (0u == ratio.first) { return "a ratio has base 0"; }
    }

    if (max.value_or(0u) < min.value_or(0u)) { return "the maximum decimals are below the minimum"; }

    if (const auto limit = Calculate(ratios).limit_; (0 > limit) || (max_limit_ < limit)) {
        return "the ratios give a precision limit outside 0 to 255";
    }

    return std::nullopt;
}

auto ScalePrivate::Format(const internal::ScaleEntry& data, const Calculated& calc,
                          const base::Amount& amount, const DecimalPlaces& min,
                          const DecimalPlaces& max) noexcept(false) -> std::string
{
    const auto& raw = base::AmountPrivate::Raw(amount);
    const auto minimum = static_cast<std::size_t>(min.value_or(data.default_minimum_.value_or(0u)));
    const auto maximum = effective_max(data, calc, max);
    // With no decimals wanted the value is rounded to one decimal and then cut to its integer part.
    const auto printed = (0u == maximum) ? std::size_t{1} : maximum;
    // |R| / 2^64 × (d / n) × 10^printed, rounded half to even.
    const auto scaled = Number{abs(raw)} * calc.denominator_ * power_of_ten(printed);
    auto quotient = Number{};
    auto remainder = Number{};
    divide_qr(scaled, calc.divisor_, quotient, remainder);
    const auto twice = Number{remainder << 1};

    if ((twice > calc.divisor_) || ((twice == calc.divisor_) && bit_test(quotient, 0u))) { ++quotient; }

    auto digits = quotient.str();

    if (digits.size() <= printed) { digits.insert(0u, printed + 1u - digits.size(), '0'); }

    const auto integer = std::string_view{digits}.substr(0u, digits.size() - printed);
    auto fraction = std::string_view{digits}.substr(digits.size() - printed);

    if (0u == maximum) {
        fraction = {};
    } else {
        while ((fraction.size() > minimum) && fraction.ends_with('0')) {
            fraction.remove_suffix(1u);
        }
    }

    auto out = std::string{};
    out.reserve(data.prefix_.size() + data.suffix_.size() + 2u * digits.size() + 8u);
    out.append(data.prefix_);

    if (0 > raw.sign()) { out.push_back('-'); }

    append_integer(integer, out);

    if (false == fraction.empty()) {
        out.push_back(point_);
        append_fraction(fraction, out);
    }

    if (false == data.suffix_.empty()) {
        out.push_back(' ');
        out.append(data.suffix_);
    }

    return out;
}

auto ScalePrivate::Import(const internal::ScaleEntry& data, const Calculated& calc,
                          std::string_view text) noexcept -> std::optional<base::Amount>
{
    try {
        const auto decimals = effective_max(data, calc, std::nullopt);
        // The longest text worth reading: the prefix, the suffix, every digit of the largest amount and of
        // the most decimals, with their separators (up to three bytes each), and some blanks and leading
        // zeros.
        const auto longest =
            data.prefix_.size() + data.suffix_.size() + 2u * (calc.integer_digits_ + decimals) + 64u;

        if (text.size() > longest) {
            util::LogError()(std::source_location::current())("amount text refused: too long").Flush();

            return std::nullopt;
        }

        auto typed = Typed{};
        const auto refused = read_typed(data, text, decimals, typed);

        if (false == refused.empty()) {
            util::LogError()(std::source_location::current())("amount text refused: ")(refused).Flush();

            return std::nullopt;
        }

        // Refused before conversion, which costs time quadratic in the number of digits.
        if (const auto size = typed.digits_.size();
            (size > typed.decimals_) && (size - typed.decimals_ > calc.integer_digits_)) {
            util::LogError()(std::source_location::current())("amount text refused: too large").Flush();

            return std::nullopt;
        }

        // R = trunc(digits / 10^decimals × (n / d) × 2^64).
        const auto raw = Number{Number{typed.digits_} * calc.divisor_ /
                                (power_of_ten(typed.decimals_) * calc.denominator_)};
        static const auto limit = Number{std::numeric_limits<base::amount::Integer>::max()};

        if (raw > limit) {
            util::LogError()(std::source_location::current())("amount text refused: too large").Flush();

            return std::nullopt;
        }

        return base::Amount{new base::AmountPrivate{raw.convert_to<base::amount::Integer>()}};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return std::nullopt;
    }
}

ScalePrivate::ScalePrivate() noexcept
    : ScalePrivate(Runtime{})
{}

ScalePrivate::ScalePrivate(Runtime data) noexcept
    : data_(std::move(data))
    , calculated_(nullptr)
{}

ScalePrivate::ScalePrivate(const internal::ScaleEntry& entry) noexcept
    : data_(&entry)
    , calculated_(nullptr)
{}

ScalePrivate::ScalePrivate(const ScalePrivate& rhs) noexcept(false)
    : data_(rhs.data_)
    , calculated_(nullptr)
{}

ScalePrivate::~ScalePrivate()
{
    if (nullptr != calculated_.load()) {
        auto& cached = cache();
        const auto lock = std::lock_guard{cached.lock_};
        cached.map_.erase(this);
    }
}

auto ScalePrivate::calculated() const noexcept(false) -> const Calculated&
{
    if (const auto* out = calculated_.load(std::memory_order_acquire); nullptr != out) { return *out; }

    auto& cached = cache();
    const auto lock = std::lock_guard{cached.lock_};
    auto i = cached.map_.find(this);

    if (cached.map_.end() == i) {
        auto calc = Calculate(data().ratios_);

        if ((0 > calc.limit_) || (max_limit_ < calc.limit_)) {
            // Every way of building a scale checks its ratios first.
            util::broken_invariant("a scale's ratios were checked when it was built");
        }

        i = cached.map_.emplace(this, std::move(calc)).first;
    }

    calculated_.store(&i->second, std::memory_order_release);

    return i->second;
}

auto ScalePrivate::data() const noexcept -> internal::ScaleEntry
{
    if (const auto* const* entry = std::get_if<const internal::ScaleEntry*>(&data_); nullptr != entry) {
        auto out = **entry;
        out.name_ = {};

        return out;
    }

    const auto& runtime = std::get<Runtime>(data_);

    return {{},
            runtime.prefix_,
            runtime.suffix_,
            runtime.ratios_,
            runtime.default_minimum_,
            runtime.default_maximum_};
}
} // namespace kessal::display
