#pragma once

#include <cstdint>

namespace kessal::network::blockchain
{
/// The transport of a peer address. Values are sent and stored as their number.
enum class Transport : std::uint8_t
{
    invalid = 0,
    ipv4 = 1,
    ipv6 = 2,
    onion2 = 3,
    onion3 = 4,
    eep = 5,
    cjdns = 6,
    zmq = 7,
};
} // namespace kessal::network::blockchain
