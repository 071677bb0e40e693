#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/display/Scale.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::base
{
class Amount;
} // namespace kessal::base

namespace kessal::display
{
namespace internal
{
class Definition;
} // namespace internal

/// A scale index; empty means the definition's default scale.
using SpecifiedScale = std::optional<std::uint32_t>;

/// The index for values 0 and above; empty (the default scale) for negative values.
[[nodiscard]] auto to_scale(int value) noexcept -> SpecifiedScale;

/// How the amounts of one unit are shown: its short name (ticker), its named scales in index order, the
/// default scale and the atomic scale (in which one whole unit of an amount is one displayed unit).
/// Immutable; any number of threads may use one definition.
class Definition
{
public:
    [[nodiscard]] auto AtomicScale() const noexcept -> std::uint32_t;
    [[nodiscard]] auto DefaultScale() const noexcept -> std::uint32_t;
    /// The amount in the given scale (the default scale when none). An index at or past the count formats
    /// with the empty scale: the whole-unit number without prefix or suffix.
    [[nodiscard]] auto Format(const base::Amount& amount, const SpecifiedScale& scale = std::nullopt,
                              const DecimalPlaces& min = std::nullopt,
                              const DecimalPlaces& max = std::nullopt) const noexcept(false) -> std::string;
    /// The same text in a string from `alloc.result`.
    [[nodiscard]] auto Format(const base::Amount& amount, util::alloc::Strategy alloc,
                              const SpecifiedScale& scale = std::nullopt,
                              const DecimalPlaces& min = std::nullopt,
                              const DecimalPlaces& max = std::nullopt) const noexcept(false)
        -> std::pmr::string;
    /// An amount typed in the given scale (see Scale::Import). An index at or past the count gives no value
    /// and the error line "scale out of range".
    [[nodiscard]] auto Import(std::string_view text,
                              const SpecifiedScale& scale = std::nullopt) const noexcept
        -> std::optional<base::Amount>;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Definition&;
    /// A copy of the scale; the empty scale for an index at or past the count.
    [[nodiscard]] auto Scale(std::uint32_t index) const noexcept(false) -> display::Scale;
    [[nodiscard]] auto ScaleCount() const noexcept -> std::uint32_t;
    /// Empty for an index at or past the count.
    [[nodiscard]] auto ScaleName(std::uint32_t index) const noexcept -> std::string_view;
    [[nodiscard]] auto ShortName() const noexcept -> std::string_view;

    /// The empty definition: no short name, no scales.
    Definition() noexcept(false);
    /// Takes ownership; a null pointer is a broken invariant.
    explicit Definition(internal::Definition* imp) noexcept;
    Definition(const Definition& rhs) noexcept(false);
    /// The source is left as an empty definition.
    Definition(Definition&& rhs) noexcept(false);
    auto operator=(const Definition& rhs) noexcept(false) -> Definition&;
    auto operator=(Definition&& rhs) noexcept -> Definition&;
    ~Definition();

private:
    std::unique_ptr<internal::Definition> imp_;
};
} // namespace kessal::display
