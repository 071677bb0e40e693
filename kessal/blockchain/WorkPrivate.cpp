#include "kessal/blockchain/WorkPrivate.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>
#include <cstdint>
#include <source_location>

#include "kessal/core/Hex.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain
{
namespace
{
// The integer part of a finite number, exactly: the 53-bit significand shifted by the exponent. Boost's own
// conversion to cpp_int gets an all-ones significand at exponents of 62 and more wrong, so it is not used.
auto integer_part(const work::Number& value) noexcept(false) -> boost::multiprecision::cpp_int
{
    constexpr auto digits = 53;
    auto exponent = 0;
    const auto fraction = boost::multiprecision::frexp(boost::multiprecision::abs(value), &exponent);
    // fraction is in [0.5, 1), or 0: scaled by 2^53 it is an integer below 2^53, which converts exactly.
    auto out = boost::multiprecision::cpp_int{
        boost::multiprecision::ldexp(fraction, digits).convert_to<std::uint64_t>()};
    const auto shift = exponent - digits;

    if (0 <= shift) {
        out <<= static_cast<unsigned>(shift);
    } else if (-shift >= digits) {
        out = 0;
    } else {
        // Dropping the low bits truncates toward zero, as the integer part of a positive number does.
        out >>= static_cast<unsigned>(-shift);
    }

    return out;
}
} // namespace

WorkPrivate::WorkPrivate(work::Number value, allocator_type alloc) noexcept
    : internal::Work(alloc)
    , value_(std::move(value))
{}

WorkPrivate::WorkPrivate(const WorkPrivate& rhs, allocator_type alloc) noexcept
    : internal::Work(rhs, alloc)
    , value_(rhs.value_)
{}

auto WorkPrivate::asHex(allocator_type alloc) const noexcept(false) -> std::pmr::string
{
    try {
        if (false == boost::multiprecision::isfinite(value_)) { throw std::domain_error{"not finite"}; }

        const auto whole = integer_part(value_);
        auto bytes = std::vector<unsigned char>{};
        boost::multiprecision::export_bits(whole, std::back_inserter(bytes), 8u, true);

        if (bytes.empty()) { bytes.emplace_back(0u); }

        return to_hex(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size(), alloc);
    } catch (const std::exception&) {
        util::LogError()(std::source_location::current())("Failed to encode number").Flush();

        return std::pmr::string{alloc};
    }
}

auto WorkPrivate::clone(allocator_type alloc) const noexcept(false) -> internal::Work*
{
    return util::pmr::construct<WorkPrivate>(alloc, *this);
}

auto WorkPrivate::Decimal(allocator_type alloc) const noexcept(false) -> std::pmr::string
{
    // The number has exactly the range and precision of a double, so the conversion is exact.
    char text[64]{};
    const auto result =
        std::to_chars(text, text + sizeof(text), value_.convert_to<double>(), std::chars_format::general, 17);

    return std::pmr::string{text, result.ptr, alloc};
}

auto WorkPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto WorkPrivate::IsNull() const noexcept -> bool
{
    return 0 == value_;
}

auto WorkPrivate::operator+(const internal::Work& rhs) const noexcept(false) -> internal::Work*
{
    return util::pmr::construct<WorkPrivate>(get_allocator(), work::Number{value_ + rhs.data()});
}
} // namespace kessal::blockchain
