#include "kessal/base/Amount.hpp"

#include <algorithm>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/AmountPrivate.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::base
{
namespace
{
auto whole_units(amount::Integer value) noexcept(false) -> AmountPrivate*
{
    return new AmountPrivate{value * amount::one_unit()};
}

auto make(amount::Integer value) noexcept(false) -> Amount
{
    return Amount{new AmountPrivate{std::move(value)}};
}
} // namespace

Amount::Amount() noexcept(false)
    : Amount(new AmountPrivate{})
{}

Amount::Amount(int value) noexcept(false)
    : Amount(whole_units(amount::Integer{value}))
{}

Amount::Amount(long value) noexcept(false)
    : Amount(whole_units(amount::Integer{value}))
{}

Amount::Amount(long long value) noexcept(false)
    : Amount(whole_units(amount::Integer{value}))
{}

Amount::Amount(unsigned int value) noexcept(false)
    : Amount(whole_units(amount::Integer{value}))
{}

Amount::Amount(unsigned long value) noexcept(false)
    : Amount(whole_units(amount::Integer{value}))
{}

Amount::Amount(unsigned long long value) noexcept(false)
    : Amount(whole_units(amount::Integer{value}))
{}

Amount::Amount(double value) noexcept(false)
    : Amount(amount::from_float(amount::Float{value}))
{}

Amount::Amount(AmountPrivate* imp) noexcept
    : imp_(imp)
{
    if (!imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Amount::Amount(const Amount& rhs) noexcept(false)
    : Amount(new AmountPrivate{rhs.imp_->value_})
{}

Amount::Amount(Amount&& rhs) noexcept(false)
    : imp_(std::exchange(rhs.imp_, std::make_unique<AmountPrivate>()))
{}

auto Amount::operator=(const Amount& rhs) noexcept(false) -> Amount&
{
    if (this != &rhs) { imp_ = std::make_unique<AmountPrivate>(rhs.imp_->value_); }

    return *this;
}

auto Amount::operator=(Amount&& rhs) noexcept -> Amount&
{
    swap(rhs);

    return *this;
}

Amount::~Amount() = default;

auto Amount::Null() noexcept -> const Amount&
{
    static const auto zero = Amount{};

    return zero;
}

auto Amount::max() -> Amount
{
    return factory::Amount(
        "2135987035920910082395021706169552114602704522356652769947041607822219725780640550022962086936575",
        false);
}

auto Amount::FromBytes(std::string_view bytes, bool) noexcept -> Amount
{
    // Bytes past the first 256 are not read; trailing zero bytes cost nothing.
    bytes = bytes.substr(0, std::min<std::size_t>(bytes.size(), 256u));
    const auto end = bytes.find_last_not_of('\0');
    const auto significant = (std::string_view::npos == end) ? std::string_view{} : bytes.substr(0, end + 1u);

    if (32u < significant.size()) {
        util::LogError()(std::source_location::current())("a value of ")(significant.size())(
            " significant bytes does not fit an amount")
            .Flush();

        return Amount{};
    }

    auto value = amount::Integer{};

    for (auto i = significant.rbegin(); i != significant.rend(); ++i) {
        value = (value << 8) | amount::Integer{static_cast<unsigned char>(*i)};
    }

    return make(value * amount::one_unit());
}

auto Amount::operator<(const Amount& rhs) const noexcept -> bool
{
    return imp_->value_ < rhs.imp_->value_;
}
auto Amount::operator>(const Amount& rhs) const noexcept -> bool
{
    return imp_->value_ > rhs.imp_->value_;
}
auto Amount::operator==(const Amount& rhs) const noexcept -> bool
{
    return imp_->value_ == rhs.imp_->value_;
}
auto Amount::operator!=(const Amount& rhs) const noexcept -> bool
{
    return imp_->value_ != rhs.imp_->value_;
}
auto Amount::operator<=(const Amount& rhs) const noexcept -> bool
{
    return imp_->value_ <= rhs.imp_->value_;
}
auto Amount::operator>=(const Amount& rhs) const noexcept -> bool
{
    return imp_->value_ >= rhs.imp_->value_;
}

auto Amount::operator+(const Amount& rhs) const noexcept(false) -> Amount
{
    return make(imp_->value_ + rhs.imp_->value_);
}

auto Amount::operator-(const Amount& rhs) const noexcept(false) -> Amount
{
    return make(imp_->value_ - rhs.imp_->value_);
}

auto Amount::operator*(const Amount& rhs) const noexcept(false) -> Amount
{
    return make(imp_->value_ * rhs.imp_->integer_part());
}

auto Amount::operator/(const Amount& rhs) const noexcept(false) -> Amount
{
    const auto divisor = rhs.imp_->integer_part();

    if (divisor.is_zero()) { throw std::overflow_error{"Integer Division by zero."}; }

    return make(imp_->value_ / divisor);
}

auto Amount::operator%(const Amount& rhs) const noexcept(false) -> Amount
{
    // The integer type traps on a zero modulus instead of throwing, so test first.
    if (rhs.imp_->value_.is_zero()) { throw std::overflow_error{"Division by zero."}; }

    return make(imp_->value_ % rhs.imp_->value_);
}

auto Amount::operator+=(const Amount& rhs) noexcept(false) -> Amount&
{
    auto result = *this + rhs;
    swap(result);

    return *this;
}

auto Amount::operator-=(const Amount& rhs) noexcept(false) -> Amount&
{
    auto result = *this - rhs;
    swap(result);

    return *this;
}

auto Amount::operator*=(const Amount& rhs) noexcept(false) -> Amount&
{
    auto result = *this * rhs;
    swap(result);

    return *this;
}

auto Amount::Decimal() const -> std::string
{
    return imp_->integer_part().str();
}

auto Amount::asHex(std::size_t min_bytes) const noexcept -> std::string
{
    try {
        auto bytes = std::string{};

        if (0u != min_bytes) { bytes.reserve(min_bytes); }

        bytes += amount::magnitude_bytes(imp_->integer_part());

        if (bytes.size() < min_bytes) { bytes.insert(0, min_bytes - bytes.size(), '\0'); }

        return to_hex(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
    } catch (...) {
        util::LogError()(std::source_location::current())("Failed to encode number").Flush();

        return {};
    }
}

auto Amount::ImportSerialized(std::string_view text) noexcept -> bool
{
    try {
        imp_->value_ = amount::parse_serialized(text);

        return true;
    } catch (...) {
        return false;
    }
}

auto Amount::Internal() const noexcept -> const internal::Amount&
{
    return *imp_;
}

auto Amount::Internal() noexcept -> internal::Amount&
{
    return *imp_;
}

auto Amount::Serialize(Writer&& out) const noexcept -> bool
{
    try {
        return util::copy(imp_->value_.str(), std::move(out));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Error serializing amount: ")(e.what()).Flush();

        return false;
    }
}

auto Amount::swap(Amount& rhs) noexcept -> void
{
    imp_.swap(rhs.imp_);
}

auto swap(Amount& lhs, Amount& rhs) noexcept -> void
{
    lhs.swap(rhs);
}
} // namespace kessal::base

namespace kessal::factory
{
auto Amount(const network::zeromq::Frame& frame) noexcept(false) -> base::Amount
{
    return Amount(frame.Bytes(), false);
}

auto Amount(std::string_view text, bool whole_units) noexcept(false) -> base::Amount
{
    auto value = base::amount::parse_serialized(text);

    if (whole_units) { value *= base::amount::one_unit(); }

    return base::Amount{new base::AmountPrivate{std::move(value)}};
}

auto StoredAmount(std::string_view text) noexcept(false) -> base::Amount
{
    if (text.empty()) { return base::Amount{}; }

    return Amount(text, false);
}
} // namespace kessal::factory
