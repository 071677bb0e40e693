#include "kessal/base/AmountPrivate.hpp"

#include <boost/math/policies/error_handling.hpp>

#include <array>
#include <ios>
#include <iterator>
#include <limits>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/base/AmountText.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::base::amount
{
namespace
{
constexpr auto overflow_text_ =
    "Unable to allocate sufficient storage for the value of the result: value overflows "
    "the maximum allowable magnitude.";
constexpr auto decimal_error_ = "Unexpected character encountered in input.";
constexpr auto range_error_ = "Could not convert to the target type - -value is out of range.";
constexpr auto negative_error_ = "Attempt to assign a negative value to an unsigned type.";

auto log_conversion_error(const char* reason) noexcept -> void
{
    util::LogError()(std::source_location::current())("Error converting Amount to int: ")(reason).Flush();
}
} // namespace

auto magnitude_bytes(const Integer& value) noexcept(false) -> std::string
{
    auto out = std::string{};
    export_bits(Integer{abs(value)}, std::back_inserter(out), 8, true);

    if (out.empty()) { out.push_back('\0'); }

    return out;
}

auto one_unit() noexcept -> const Integer&
{
    static const auto value = Integer{1} << 64;

    return value;
}

auto integer_part(const Integer& r) noexcept -> Integer
{
    // Shifting a negative checked integer throws, so shift the magnitude and restore the sign.
    auto out = Integer{abs(r) >> 64};

    if (r.sign() < 0) { out = -out; }

    normalize(out);

    return out;
}

auto normalize(Integer& r) noexcept -> void
{
    if (r.is_zero()) { r = Integer{}; }
}

auto parse_serialized(std::string_view text) noexcept(false) -> Integer
{
    const auto negative = text.starts_with('-');
    const auto digits = negative ? text.substr(1) : text;

    if (digits.empty()) { throw std::runtime_error{"No digits in amount text."}; }

    for (const auto c : digits) {
        if ((c < '0') || (c > '9')) { throw std::runtime_error{decimal_error_}; }
    }

    // Only "0" itself may start with the digit 0: never read as octal, nor "-0".
    if (('0' == digits.front()) && ((1u < digits.size()) || negative)) {
        throw std::runtime_error{"Leading zero in amount text."};
    }

    // 2^320 − 1 has 97 digits; anything longer overflows and is refused before it is read.
    if (97u < digits.size()) { throw std::overflow_error{overflow_text_}; }

    auto out = Integer{std::string{digits}};

    if (negative) { out = -out; }

    return out;
}

auto get_scale() noexcept -> Float
{
    static const auto scale = Float{one_unit()};

    return scale;
}

auto float_to_integer(const Float& x) noexcept(false) -> Integer
{
    const auto scaled = Float{x * get_scale()};

    if (boost::multiprecision::isnan(scaled)) { return Integer{}; }

    if (boost::multiprecision::isinf(scaled)) {
        throw boost::math::rounding_error{"Value inf can not be represented in the target integer type."};
    }

    const auto whole = Float{trunc(scaled)};
    static const auto limit = Float{std::numeric_limits<Integer>::max()};

    if (abs(whole) > limit) { throw std::overflow_error{overflow_text_}; }

    auto out = whole.convert_to<Integer>();
    normalize(out);

    return out;
}

auto from_float(const Float& x) noexcept(false) -> AmountPrivate*
{
    return new AmountPrivate{float_to_integer(x)};
}
} // namespace kessal::base::amount

namespace kessal::base
{
AmountPrivate::AmountPrivate(amount::Integer value) noexcept
    : value_(std::move(value))
{
    amount::normalize(value_);
}

auto AmountPrivate::Raw(const base::Amount& from) noexcept -> const amount::Integer&
{
    return from.imp_->value_;
}

auto AmountPrivate::integer_part() const noexcept -> amount::Integer
{
    return amount::integer_part(value_);
}

auto AmountPrivate::ExtractInt64() const noexcept -> std::int64_t
{
    const auto integer = integer_part();
    static const auto low = amount::Integer{std::numeric_limits<std::int64_t>::min()};
    static const auto high = amount::Integer{std::numeric_limits<std::int64_t>::max()};

    if ((integer < low) || (integer > high)) {
        amount::log_conversion_error(amount::range_error_);

        return 0;
    }

    return integer.convert_to<std::int64_t>();
}

auto AmountPrivate::ExtractUInt64() const noexcept -> std::uint64_t
{
    const auto integer = integer_part();
    static const auto high = amount::Integer{std::numeric_limits<std::uint64_t>::max()};

    if (integer.sign() < 0) {
        amount::log_conversion_error(amount::negative_error_);

        return 0;
    }

    if (integer > high) {
        amount::log_conversion_error(amount::range_error_);

        return 0;
    }

    return integer.convert_to<std::uint64_t>();
}

auto AmountPrivate::SerializeBitcoin(Writer&& out) const noexcept -> bool
{
    try {
        const auto integer = integer_part();
        static const auto limit = amount::Integer{std::numeric_limits<std::int64_t>::max()};

        if ((integer.sign() < 0) || (integer > limit)) { return false; }

        auto value = integer.convert_to<std::uint64_t>();
        auto bytes = std::array<char, SerializeBitcoinSize()>{};

        for (auto& byte : bytes) {
            byte = static_cast<char>(value & 0xffu);
            value >>= 8;
        }

        return util::copy(std::string_view{bytes.data(), bytes.size()}, std::move(out));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Error serializing bitcoin amount: ")(e.what())
            .Flush();

        return false;
    }
}

auto AmountPrivate::SerializeEthereum(Writer&& out) const noexcept -> bool
{
    try {
        const auto integer = integer_part();

        if (integer.sign() < 0) { return false; }

        const auto bytes = amount::magnitude_bytes(integer);
        auto hex = to_hex(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
        const auto first = hex.find_first_not_of('0');
        hex.erase(0, (std::string::npos == first) ? hex.size() : first);

        if (hex.empty()) { hex = "0"; }

        return util::copy("0x" + hex, std::move(out));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Error serializing ethereum amount: ")(e.what())
            .Flush();

        return false;
    }
}

auto AmountPrivate::ToFloat() const noexcept(false) -> amount::Float
{
    return amount::Float{value_} / amount::get_scale();
}

auto AmountRawText(const Amount& amount) noexcept(false) -> std::string
{
    return AmountPrivate::Raw(amount).str();
}

auto AmountValueText(const Amount& amount) noexcept(false) -> std::string
{
    return amount.Internal().ToFloat().str(0, std::ios_base::fmtflags{});
}
} // namespace kessal::base
