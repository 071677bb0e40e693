#pragma once

#include <cstdint>

// The blinded-cash enumerations that purses and tokens store. Each has the numbers of the record enumeration
// of the same name; the translations and the printer are in kessal/protobuf/NotaryTranslations.hpp.

namespace kessal::vqx::blind
{
/// The cash algorithm of a purse and its tokens.
enum class CashType : std::uint8_t
{
    Error = 0,
    Lucre = 1,
};

/// What a purse is for: a withdrawal request, the notary's signed answer, or ready tokens.
enum class PurseType : std::uint8_t
{
    Error = 0,
    Request = 1,
    Issue = 2,
    Normal = 3,
};
} // namespace kessal::vqx::blind
