#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <cstddef>
#include <cstdint>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::base
{
class AmountPrivate;
} // namespace kessal::base

namespace kessal::base::amount
{
/// R: a fixed-size signed integer of at most 320 bits that throws on overflow and never allocates.
using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    128, 320, boost::multiprecision::signed_magnitude, boost::multiprecision::checked, void>>;
/// The decimal float of fraction conversions: 100 significant digits, without expression
/// templates, so `auto` never holds a reference to a temporary.
using Float =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<100>, boost::multiprecision::et_off>;

/// 2^64, computed once per process.
[[nodiscard]] auto get_scale() noexcept -> Float;
/// trunc(x × 2^64). NaN gives 0; an infinite value throws a rounding error (std::runtime_error); a value
/// beyond 320 bits throws std::overflow_error.
[[nodiscard]] auto float_to_integer(const Float& x) noexcept(false) -> Integer;
/// A new implementation holding float_to_integer(x); the caller owns it.
[[nodiscard]] auto from_float(const Float& x) noexcept(false) -> AmountPrivate*;
} // namespace kessal::base::amount

namespace kessal::base::internal
{
/// The operations of an amount that expose its numeric types or its chain forms.
class Amount
{
public:
    /// Bytes of the Bitcoin form.
    [[nodiscard]] static constexpr auto SerializeBitcoinSize() noexcept -> std::size_t { return 8u; }

    /// The integer part when it fits, else 0 and an error line.
    [[nodiscard]] virtual auto ExtractInt64() const noexcept -> std::int64_t = 0;
    /// The integer part when it lies in 0 to 2^64 − 1, else 0 and an error line.
    [[nodiscard]] virtual auto ExtractUInt64() const noexcept -> std::uint64_t = 0;
    /// The integer part as 8 bytes, least significant first (a Bitcoin output's value). False, with nothing
    /// written, when it is negative or 2^63 or more; fractions are dropped.
    [[nodiscard]] virtual auto SerializeBitcoin(Writer&& out) const noexcept -> bool = 0;
    /// "0x" and the minimal lower-case hex of the integer part (Ethereum JSON-RPC quantity). False when
    /// the amount is negative.
    [[nodiscard]] virtual auto SerializeEthereum(Writer&& out) const noexcept -> bool = 0;
    /// R / 2^64 in the 100-digit decimal float.
    [[nodiscard]] virtual auto ToFloat() const noexcept(false) -> amount::Float = 0;

    Amount() = default;
    Amount(const Amount&) = delete;
    Amount(Amount&&) = delete;
    auto operator=(const Amount&) -> Amount& = delete;
    auto operator=(Amount&&) -> Amount& = delete;
    virtual ~Amount() = default;
};
} // namespace kessal::base::internal
