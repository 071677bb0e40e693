#pragma once

#include <string_view>
#include <vector>

#include "kessal/display/Scale.hpp"

namespace kessal::protobuf
{
class DisplayScale;
} // namespace kessal::protobuf

namespace kessal::factory
{
/// A run-time scale. Values no scale can use (a base of 0, a maximum below the minimum, ratios whose
/// precision limit falls outside 0 to 255) are refused with an error line: the result is then the empty
/// scale. The caller owns the result.
[[nodiscard]] auto DisplayScale(std::string_view prefix, std::string_view suffix,
                                std::vector<display::Ratio>&& ratios, const display::DecimalPlaces& min,
                                const display::DecimalPlaces& max) noexcept(false) -> display::ScalePrivate*;
/// A run-time scale from its record: prefix, suffix, ratios, and both default decimals (0 when unset).
/// Values wider than 8 bits are refused rather than narrowed, as are the values refused above; the result
/// is then the empty scale, with an error line.
[[nodiscard]] auto DisplayScale(const protobuf::DisplayScale& record) noexcept(false)
    -> display::ScalePrivate*;
} // namespace kessal::factory
