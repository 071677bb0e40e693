#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::base
{
class AmountPrivate;

namespace internal
{
class Amount;
} // namespace internal

/// The library's number for balances, payments, fees and proof-of-work quantities: a signed fixed-point
/// value with 64 fractional bits, held in an overflow-checked integer R of at most 320 bits (the value is
/// R / 2^64). Integer constructors count whole units; one whole unit is one atomic unit of a currency.
///
/// Overflow, and division by an operand whose integer part is 0, throw std::overflow_error. `*` and `/`
/// use only the integer part of their right operand (3 × 0.5 is 0, 0.5 × 3 is 1.5). Not synchronised: one
/// amount is used by one thread at a time.
class Amount
{
public:
    /// One process-wide zero, created on first use.
    [[nodiscard]] static auto Null() noexcept -> const Amount&;
    /// The largest amount: R = 2^320 − 1.
    [[nodiscard]] static auto max() -> Amount;
    /// Whole units from little-endian bytes (at most 32 significant bytes; the first 256 bytes are read).
    /// A value that does not fit gives zero and an error line. `flag` has no effect on any input that fits.
    [[nodiscard]] static auto FromBytes(std::string_view bytes, bool flag) noexcept -> Amount;

    [[nodiscard]] auto operator<(const Amount& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator>(const Amount& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator==(const Amount& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator!=(const Amount& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator<=(const Amount& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator>=(const Amount& rhs) const noexcept -> bool;

    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator<(T rhs) const noexcept
        -> bool
    {
        return *this < Amount{widen(rhs)};
    }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator>(T rhs) const noexcept
        -> bool
    {
        return *this > Amount{widen(rhs)};
    }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator==(T rhs) const noexcept
        -> bool
    {
        return *this == Amount{widen(rhs)};
    }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator!=(T rhs) const noexcept
        -> bool
    {
        return *this != Amount{widen(rhs)};
    }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator<=(T rhs) const noexcept
        -> bool
    {
        return *this <= Amount{widen(rhs)};
    }
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator>=(T rhs) const noexcept
        -> bool
    {
        return *this >= Amount{widen(rhs)};
    }

    [[nodiscard]] auto operator+(const Amount& rhs) const noexcept(false) -> Amount;
    [[nodiscard]] auto operator-(const Amount& rhs) const noexcept(false) -> Amount;
    /// R × (integer part of rhs).
    [[nodiscard]] auto operator*(const Amount& rhs) const noexcept(false) -> Amount;
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>) [[nodiscard]] auto operator*(T rhs) const
        noexcept(false) -> Amount
    {
        return *this * Amount{widen(rhs)};
    }
    /// R ÷ (integer part of rhs), truncated toward zero; "Integer Division by zero." when that part is 0.
    [[nodiscard]] auto operator/(const Amount& rhs) const noexcept(false) -> Amount;
    /// The remainder of the raw values, with the sign of the left operand; "Division by zero." for zero.
    [[nodiscard]] auto operator%(const Amount& rhs) const noexcept(false) -> Amount;
    // The compound forms leave the left operand unchanged when they throw.
    auto operator+=(const Amount& rhs) noexcept(false) -> Amount&;
    auto operator-=(const Amount& rhs) noexcept(false) -> Amount&;
    auto operator*=(const Amount& rhs) noexcept(false) -> Amount&;

    /// Decimal text of the integer part, with a minus sign when it is negative (−0.5 gives "0").
    [[nodiscard]] auto Decimal() const -> std::string;
    /// Lower-case hex of the magnitude of the integer part, zero-padded in front to at least `min_bytes`
    /// bytes; zero is "00". Empty, with an error line, when that cannot be built.
    [[nodiscard]] auto asHex(std::size_t min_bytes = 0) const noexcept -> std::string;
    /// Reads the serialised form (canonical decimal text of R, see Serialize). Returns false and leaves
    /// the amount unchanged for any other text, without a log line.
    auto ImportSerialized(std::string_view text) noexcept -> bool;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Amount&;
    [[nodiscard]] auto Internal() noexcept -> internal::Amount&;
    /// Writes the decimal text of R: a minus sign when negative, no leading zeros, "0" for zero.
    [[nodiscard]] auto Serialize(Writer&& out) const noexcept -> bool;

    auto swap(Amount& rhs) noexcept -> void;

    /// Zero.
    Amount() noexcept(false);
    // Whole units: R = value × 2^64.
    Amount(int value) noexcept(false);
    Amount(long value) noexcept(false);
    Amount(long long value) noexcept(false);
    Amount(unsigned int value) noexcept(false);
    Amount(unsigned long value) noexcept(false);
    Amount(unsigned long long value) noexcept(false);
    /// Whole units, through the 100-digit decimal float; NaN gives zero, an infinite value throws.
    explicit Amount(double value) noexcept(false);
    /// Takes ownership; a null pointer is a broken invariant.
    explicit Amount(AmountPrivate* imp) noexcept;
    Amount(const Amount& rhs) noexcept(false);
    /// The source is left holding zero.
    Amount(Amount&& rhs) noexcept(false);
    auto operator=(const Amount& rhs) noexcept(false) -> Amount&;
    /// Exchanges the two values.
    auto operator=(Amount&& rhs) noexcept -> Amount&;

    ~Amount();

private:
    friend AmountPrivate;

    std::unique_ptr<AmountPrivate> imp_;

    template <typename T>
    static constexpr auto widen(T value) noexcept
    {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<long long>(value);
        } else {
            return static_cast<unsigned long long>(value);
        }
    }
};

auto swap(Amount& lhs, Amount& rhs) noexcept -> void;
} // namespace kessal::base
