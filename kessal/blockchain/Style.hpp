#pragma once

#include <cstdint>

namespace kessal::blockchain
{
/// How a chain's blocks and transactions are modelled: 1 the Bitcoin transaction-output model
/// (`kessal::blockchain::style::txo`), 2 every other chain; 0 answers for a chain the table does not know.
enum class Style : std::uint32_t
{
    unknown = 0,
    txo = 1,
    other = 2,
};
} // namespace kessal::blockchain
