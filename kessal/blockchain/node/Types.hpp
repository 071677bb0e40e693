#pragma once

#include <cstdint>

namespace kessal::blockchain::node
{
/// The state of a wallet output: 0 error, 1 unspent unconfirmed, 2 spent unconfirmed, 3 unspent, 4 spent,
/// 5 and 6 orphaned, 7 newly generated.
enum class TxoState : std::uint16_t
{
    Error = 0,
    UnconfirmedNew = 1,
    UnconfirmedSpend = 2,
    ConfirmedNew = 3,
    ConfirmedSpend = 4,
    OrphanedNew = 5,
    OrphanedSpend = 6,
    Immature = 7,
};

/// A tag the wallet puts on one of its outputs.
enum class TxoTag : std::uint16_t
{
};
} // namespace kessal::blockchain::node
