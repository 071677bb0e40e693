#pragma once

#include <cstdint>

namespace kessal::network::blockchain::txo
{
/// The library's own peer service values (0 to 13); each chain maps them to the bits of its wire field.
enum class Service : std::uint8_t
{
};
} // namespace kessal::network::blockchain::txo

namespace kessal::network::blockchain::txo::message
{
/// A service bit as peer messages carry it: value k stands for bit k - 1 of the 64-bit services field, 0 for
/// no bit.
enum class Service : std::uint8_t
{
};
} // namespace kessal::network::blockchain::txo::message
