// Blockchain peer addresses read back from their stored record. The input is the record's bytes, read as far
// as they parse. A record whose protocol, transport, subtype, port or service the address cannot hold gives
// the empty address; any other gives an address that carries every field of the record unchanged.

#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <set>

#include "fuzz/Common.hpp"
#include "kessal/network/blockchain/Address.factory.hpp"
#include "kessal/network/blockchain/Address.hpp"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    namespace blockchain = kessal::network::blockchain;

    if (static_cast<std::size_t>(INT_MAX) < size) { return 0; }

    auto record = kessal::protobuf::BlockchainPeerAddress{};
    static_cast<void>(record.ParsePartialFromArray(data, static_cast<int>(size)));
    const auto address = kessal::factory::BlockchainAddress(record);
    constexpr auto highest = static_cast<std::uint32_t>(blockchain::Transport::zmq);
    auto fits = (record.protocol() <= static_cast<std::uint32_t>(blockchain::Protocol::evm)) &&
                (record.network() <= highest) && (record.subtype() <= highest) && (record.port() <= 0xffffu);
    auto services = std::set<std::uint32_t>{};

    for (const auto service : record.service()) {
        fits = fits && (service <= 0xffu);
        services.insert(service);
    }

    if (false == fits) {
        // Refused whole: nothing of the record leaks into the empty address.
        fuzz::require(blockchain::Transport::invalid == address.Type());
        fuzz::require(address.Bytes().empty());
        fuzz::require(address.Key().empty());
        fuzz::require(0u == address.Port());
        fuzz::require(address.Services().empty());

        return 0;
    }

    fuzz::require(static_cast<std::uint32_t>(address.Style()) == record.protocol());
    fuzz::require(static_cast<std::uint32_t>(address.Type()) == record.network());
    fuzz::require(static_cast<std::uint32_t>(address.Subtype()) == record.subtype());
    fuzz::require(static_cast<std::uint32_t>(address.Chain()) == record.chain());
    fuzz::require(address.Bytes() == record.address());
    fuzz::require(address.Key() == record.key());
    fuzz::require(address.Port() == record.port());
    fuzz::require(static_cast<std::uint64_t>(address.LastConnected().time_since_epoch().count()) ==
                  record.time());
    fuzz::require(false == address.Incoming());
    fuzz::require(address.Cookie().empty());
    auto held = std::set<std::uint32_t>{};

    for (const auto service : address.Services()) {
        held.insert(static_cast<std::uint32_t>(service));
    }

    fuzz::require(held == services);

    return 0;
}
