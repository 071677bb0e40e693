#pragma once

#include "kessal/contract/unittype/UnitType.hpp"

namespace kessal::display
{
class Definition;

/// The compiled-in definition of `unit`, or the unity definition when the unit has none. Built on the first
/// call from any thread and never changed; the reference stays valid until the process ends and the same
/// unit always gives the same object. Any thread.
[[nodiscard]] auto GetDefinition(contract::unittype::UnitType unit) noexcept -> const Definition&;
/// The definition of units without one: no short name, and one unnamed scale that shows whole units.
[[nodiscard]] auto UnityDefinition() noexcept -> const Definition&;
} // namespace kessal::display
