#pragma once

#include <cstdint>

namespace kessal::blockchain::filter::gcs
{
/// Compact-filter types: the two BIP-158 variants and the library's own.
enum class Type : std::uint32_t
{
    Basic_BIP158 = 0,
    Basic_BCHVariant = 1,
    ES = 88,
    Unknown = 0x7FFFFFFF,
};
} // namespace kessal::blockchain::filter::gcs
