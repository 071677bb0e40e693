#pragma once

#include <cstdint>
#include <tuple>

#include "kessal/identifier/Account.hpp"

namespace kessal::blockchain::crypto
{
/// The address forms a chain knows.
enum class AddressStyle : std::uint16_t
{
    Unknown = 0,
    P2PKH = 1,
    P2SH = 2,
    P2WPKH = 3,
    P2WSH = 4,
    P2TR = 5,
    Ethereum = 6,
};

/// A BIP-44 coin type.
using Bip44Type = std::uint32_t;

/// The chain of keys inside a subaccount.
enum class Subchain : std::uint8_t
{
    Error = 0,
    Internal = 1,
    External = 2,
    Incoming = 3,
    Outgoing = 4,
    NotificationV3 = 5,
    NotificationV1 = 6,
    NotificationV2 = 7,
    NotificationV4 = 8,
    None = 255,
};

/// One wallet key: subaccount, subchain and index.
using Key = std::tuple<identifier::Account, Subchain, std::uint32_t>;
} // namespace kessal::blockchain::crypto
