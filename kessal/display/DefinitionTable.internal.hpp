#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/display/Scale.hpp"

namespace kessal::display::internal
{
/// One compiled-in scale: constant data that outlives every scale and definition built over it.
struct ScaleEntry
{
    std::string_view name_;
    std::string_view prefix_;
    std::string_view suffix_;
    std::span<const Ratio> ratios_;
    DecimalPlaces default_minimum_;
    DecimalPlaces default_maximum_;
};

/// One compiled-in definition; its scales in index order.
struct DefinitionEntry
{
    std::string_view short_name_;
    std::uint32_t default_scale_;
    std::uint32_t atomic_scale_;
    std::span<const ScaleEntry* const> scales_;
};

struct TableEntry
{
    contract::unittype::UnitType unit_;
    const DefinitionEntry* definition_;
};

/// Every unit that has a compiled-in definition, in ascending order of its value.
[[nodiscard]] auto DefinitionTable() noexcept -> std::span<const TableEntry>;
} // namespace kessal::display::internal
