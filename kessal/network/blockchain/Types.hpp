#pragma once

#include <cstdint>

namespace kessal::network::blockchain
{
/// The peer protocol of a chain.
enum class Protocol : std::uint8_t
{
    vqdht = 0,
    txo = 1,
    evm = 2,
    unknown = 255,
};

/// The network part of a chain tag: 0x01 a main network, 0x80 to 0x87 test networks, 0xFF the unit-test
/// chain.
enum class Subchain : std::uint8_t
{
    mainnet = 0x01,
    testnet1 = 0x80,
    testnet2 = 0x81,
    testnet3 = 0x82,
    testnet4 = 0x83,
    testnet5 = 0x84,
    testnet6 = 0x85,
    testnet7 = 0x86,
    testnet8 = 0x87,
    unittest = 0xFF,
};
} // namespace kessal::network::blockchain
