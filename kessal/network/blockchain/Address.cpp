#include "kessal/network/blockchain/Address.hpp"

#include <memory>
#include <memory_resource>
#include <source_location>
#include <utility>

#include "kessal/network/blockchain/Address.factory.hpp"
#include "kessal/network/blockchain/Address.internal.hpp"
#include "kessal/network/blockchain/AddressPrivate.hpp"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::blockchain::internal
{
auto Address::Services() const noexcept -> const blockchain::Address::ServiceSet&
{
    static const auto none = blockchain::Address::ServiceSet{};

    return none;
}
} // namespace kessal::network::blockchain::internal

namespace kessal::network::blockchain
{
namespace
{
auto blank() noexcept -> std::shared_ptr<const internal::Address>
{
    static const auto empty = std::make_shared<const internal::Address>();

    return empty;
}
} // namespace

AddressPrivate::AddressPrivate(Protocol protocol, Transport network, Transport subtype, std::string_view key,
                               std::string_view bytes, std::uint16_t port,
                               kessal::blockchain::type::Type chain, util::Time lastConnected,
                               blockchain::Address::ServiceSet services, bool incoming,
                               std::string_view cookie) noexcept(false)
    : protocol_(protocol)
    , network_(network)
    , subtype_(subtype)
    , key_(key)
    , bytes_(bytes)
    , port_(port)
    , chain_(chain)
    , last_connected_(lastConnected)
    , services_(std::move(services))
    , incoming_(incoming)
    , cookie_(cookie)
{}

Address::Address() noexcept
    : imp_(blank())
{}

Address::Address(std::shared_ptr<const internal::Address> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Address::Address(const Address&) noexcept = default;

Address::Address(Address&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, blank()))
{}

auto Address::operator=(const Address&) noexcept -> Address& = default;

auto Address::operator=(Address&& rhs) noexcept -> Address&
{
    if (this != &rhs) { imp_ = std::exchange(rhs.imp_, blank()); }

    return *this;
}

auto Address::Bytes() const noexcept -> std::string_view
{
    return imp_->Bytes();
}

auto Address::Chain() const noexcept -> kessal::blockchain::type::Type
{
    return imp_->Chain();
}

auto Address::Cookie() const noexcept -> std::string_view
{
    return imp_->Cookie();
}

auto Address::Incoming() const noexcept -> bool
{
    return imp_->Incoming();
}

auto Address::Internal() const noexcept -> const internal::Address&
{
    return *imp_;
}

auto Address::Key() const noexcept -> std::string_view
{
    return imp_->Key();
}

auto Address::LastConnected() const noexcept -> util::Time
{
    return imp_->LastConnected();
}

auto Address::Port() const noexcept -> std::uint16_t
{
    return imp_->Port();
}

auto Address::Services() const noexcept -> const Address::ServiceSet&
{
    return imp_->Services();
}

auto Address::Style() const noexcept -> Protocol
{
    return imp_->Style();
}

auto Address::Subtype() const noexcept -> Transport
{
    return imp_->Subtype();
}

auto Address::Type() const noexcept -> Transport
{
    return imp_->Type();
}

Address::~Address() = default;
} // namespace kessal::network::blockchain

namespace kessal::factory
{
auto BlockchainAddress(network::blockchain::Protocol protocol, network::blockchain::Transport network,
                       network::blockchain::Transport subtype, std::string_view key, std::string_view bytes,
                       std::uint16_t port, blockchain::type::Type chain, util::Time lastConnected,
                       const network::blockchain::Address::ServiceSet& services, bool incoming,
                       std::string_view cookie, util::alloc::Strategy alloc) noexcept
    -> network::blockchain::Address
{
    using network::blockchain::AddressPrivate;

    try {
        return network::blockchain::Address{std::allocate_shared<AddressPrivate>(
            std::pmr::polymorphic_allocator<AddressPrivate>{alloc.result.resource()}, protocol, network,
            subtype, key, bytes, port, chain, lastConnected, services, incoming, cookie)};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}

auto BlockchainAddress(const protobuf::BlockchainPeerAddress& serialized,
                       util::alloc::Strategy alloc) noexcept -> network::blockchain::Address
{
    using network::blockchain::Protocol;
    using network::blockchain::Transport;
    constexpr auto highest_transport = static_cast<std::uint32_t>(Transport::zmq);

    const auto fail = [](std::string_view why) {
        util::LogError()(std::source_location::current())("invalid peer address record: ")(why).Flush();

        return network::blockchain::Address{};
    };

    if (serialized.protocol() > static_cast<std::uint32_t>(Protocol::evm)) { return fail("protocol"); }

    if (serialized.network() > highest_transport) { return fail("network"); }

    if (serialized.subtype() > highest_transport) { return fail("subtype"); }

    if (serialized.port() > 0xffffu) { return fail("port"); }

    auto services = network::blockchain::Address::ServiceSet{};

    for (const auto service : serialized.service()) {
        if (service > 0xffu) { return fail("service"); }

        services.emplace(static_cast<network::blockchain::txo::Service>(service));
    }

    return BlockchainAddress(
        static_cast<Protocol>(serialized.protocol()), static_cast<Transport>(serialized.network()),
        static_cast<Transport>(serialized.subtype()), serialized.key(), serialized.address(),
        static_cast<std::uint16_t>(serialized.port()),
        static_cast<blockchain::type::Type>(serialized.chain()),
        util::Time{std::chrono::microseconds{serialized.time()}}, services, false, {}, alloc);
}
} // namespace kessal::factory
