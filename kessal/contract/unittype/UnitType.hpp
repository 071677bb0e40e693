#pragma once

#include <cstdint>

namespace kessal::contract::unittype
{
/// The unit an amount counts: a chain's coin, a test network's coin, a token or a national currency.
/// Values are stored and sent, and the pages see the same names; a value with several names lists its
/// main name first. The enumerators come from UnitType.tsv beside this header.
enum class UnitType : std::uint32_t
{
#include "kessal/contract/unittype/UnitType.inc"
};
} // namespace kessal::contract::unittype
