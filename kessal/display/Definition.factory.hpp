#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/display/Scale.hpp"

namespace kessal::protobuf
{
class DisplayDefinition;
} // namespace kessal::protobuf

namespace kessal::display::internal
{
class Definition;
} // namespace kessal::display::internal

namespace kessal::factory
{
/// A run-time definition holding the given scales; the indexes are kept as given. The caller owns it.
[[nodiscard]] auto
DisplayDefinition(std::string_view short_name, std::uint32_t default_scale, std::uint32_t atomic_scale,
                  std::vector<std::pair<std::string, display::Scale>>&& scales) noexcept(false)
    -> display::internal::Definition*;
/// A run-time definition from its record. A record that no definition can use (a scale refused by
/// factory::DisplayScale, or a default or atomic index at or past the number of scales) is refused with an
/// error line: the result is then the empty definition.
[[nodiscard]] auto DisplayDefinition(const protobuf::DisplayDefinition& record) noexcept(false)
    -> display::internal::Definition*;
} // namespace kessal::factory
