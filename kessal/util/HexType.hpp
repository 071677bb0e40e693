#pragma once

namespace kessal::util
{
/// Tag that selects the constructors reading hexadecimal text rather than raw bytes.
struct HexType
{};

inline constexpr HexType hex_type{};
} // namespace kessal::util
