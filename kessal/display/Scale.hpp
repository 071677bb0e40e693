#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::base
{
class Amount;
} // namespace kessal::base

namespace kessal::display
{
class ScalePrivate;

/// (base, exponent): one factor base^exponent of a scale's worth in atomic units.
using Ratio = std::pair<std::uint8_t, std::int8_t>;
/// A number of digits after the decimal point; empty when not set.
using DecimalPlaces = std::optional<std::uint8_t>;

/// One way of showing amounts of a unit (BTC, mBTC, satoshi, ...): prefix, suffix, the ratios that give one
/// unit of the scale in atomic units, and the default numbers of decimals. Immutable; any thread.
///
/// Numbers are written with a full stop as decimal point, a comma between groups of three integer digits
/// (from four integer digits on) and U+202F between groups of three digits after the point.
class Scale
{
public:
    [[nodiscard]] auto DefaultMaxDecimals() const noexcept -> DecimalPlaces;
    [[nodiscard]] auto DefaultMinDecimals() const noexcept -> DecimalPlaces;
    /// The amount as text: the prefix, the number rounded half-to-even at the maximum decimals, then a
    /// blank and the suffix when there is one. `min` and `max` replace the defaults when set; the maximum
    /// never exceeds the scale's precision limit.
    [[nodiscard]] auto Format(const base::Amount& amount, const DecimalPlaces& min = std::nullopt,
                              const DecimalPlaces& max = std::nullopt) const noexcept(false) -> std::string;
    /// The same text in a string from `alloc.result`.
    [[nodiscard]] auto Format(const base::Amount& amount, util::alloc::Strategy alloc,
                              const DecimalPlaces& min = std::nullopt,
                              const DecimalPlaces& max = std::nullopt) const noexcept(false)
        -> std::pmr::string;
    /// Reads an amount typed in this scale. Accepted: blanks around it, this scale's own prefix and
    /// suffix, digits with the group separators Format writes, and at most one full stop followed by no
    /// more digits than the scale's maximum decimals. Anything else (a minus sign, letters, exponents, a
    /// text without digits, misplaced separators, too many decimals) gives no value and an error line
    /// that says why.
    [[nodiscard]] auto Import(std::string_view text) const noexcept -> std::optional<base::Amount>;
    [[nodiscard]] auto Prefix() const noexcept -> std::string_view;
    [[nodiscard]] auto Ratios() const noexcept -> std::span<const Ratio>;
    [[nodiscard]] auto Suffix() const noexcept -> std::string_view;

    /// The empty scale: no prefix, suffix, ratios or default decimals (whole units, no decimals).
    Scale() noexcept(false);
    /// Takes ownership; a null pointer is a broken invariant.
    explicit Scale(ScalePrivate* imp) noexcept;
    /// A deep copy; the copy computes its own derived values.
    Scale(const Scale& rhs) noexcept(false);
    /// The source is left without an implementation and may only be destroyed or assigned to.
    Scale(Scale&& rhs) noexcept;
    auto operator=(const Scale& rhs) noexcept(false) -> Scale&;
    auto operator=(Scale&& rhs) noexcept -> Scale&;
    ~Scale();

private:
    std::unique_ptr<ScalePrivate> imp_;
};
} // namespace kessal::display
