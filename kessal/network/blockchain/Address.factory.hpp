#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/network/blockchain/Address.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::protobuf
{
class BlockchainPeerAddress;
} // namespace kessal::protobuf

namespace kessal::factory
{
/// A peer address with exactly these fields; `key` may be empty.
[[nodiscard]] auto
BlockchainAddress(network::blockchain::Protocol protocol, network::blockchain::Transport network,
                  network::blockchain::Transport subtype, std::string_view key, std::string_view bytes,
                  std::uint16_t port, blockchain::type::Type chain, util::Time lastConnected,
                  const network::blockchain::Address::ServiceSet& services, bool incoming,
                  std::string_view cookie, util::alloc::Strategy alloc = {}) noexcept
    -> network::blockchain::Address;
/// A peer address restored from its record. A protocol, transport or port the address cannot hold gives the
/// empty address and an error line.
[[nodiscard]] auto BlockchainAddress(const protobuf::BlockchainPeerAddress& serialized,
                                     util::alloc::Strategy alloc = {}) noexcept
    -> network::blockchain::Address;
} // namespace kessal::factory
