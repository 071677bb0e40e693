// The handle's operations whose objects belong to areas above the handle's own: they compile with the
// library's factory and reach it through internal::Factory::Library.
#include "kessal/api/Factory.hpp"

#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/FactoryPrivate.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/network/blockchain/Address.hpp"
#include "kessal/rpc/message/Push.factory.hpp"
#include "kessal/rpc/message/Push.hpp"
#include "kessal/rpc/message/Response.factory.hpp"
#include "kessal/rpc/message/Response.hpp"

namespace kessal::api
{
auto Factory::BlockchainAddress(kessal::network::blockchain::Protocol protocol,
                                kessal::network::blockchain::Transport network, std::string_view bytes,
                                std::uint16_t port, blockchain::type::Type chain, util::Time lastConnected,
                                const Services& services, util::alloc::Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    if (const auto* library = imp_->Library(); nullptr != library) {
        return library->BlockchainAddress(protocol, network, bytes, port, chain, lastConnected, services,
                                          alloc);
    }

    return {};
}

auto Factory::BlockchainAddressZMQ(kessal::network::blockchain::Protocol protocol,
                                   kessal::network::blockchain::Transport subtype, std::string_view bytes,
                                   blockchain::type::Type chain, util::Time lastConnected,
                                   const Services& services, std::string_view key,
                                   util::alloc::Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    if (const auto* library = imp_->Library(); nullptr != library) {
        return library->BlockchainAddressZMQ(protocol, subtype, bytes, chain, lastConnected, services, key,
                                             alloc);
    }

    return {};
}

auto Factory::BlockchainAddressZMQ(kessal::network::blockchain::Protocol protocol,
                                   const boost::asio::ip::address& address, blockchain::type::Type chain,
                                   util::Time lastConnected, const Services& services, std::string_view key,
                                   util::alloc::Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    if (const auto* library = imp_->Library(); nullptr != library) {
        return library->BlockchainAddressZMQ(protocol, address, chain, lastConnected, services, key, alloc);
    }

    return {};
}

auto Factory::Claim(const Claimant& claimant, identity::wot::claim::SectionType section,
                    identity::wot::claim::ClaimType type, std::string_view value,
                    std::span<const identity::wot::claim::Attribute> attributes, util::Time start,
                    util::Time end, std::string_view subtype, std::uint32_t version,
                    util::alloc::Strategy alloc) const noexcept -> identity::wot::Claim
{
    if (const auto* library = imp_->Library(); nullptr != library) {
        return library->Claim(claimant, section, type, value, subtype, attributes, start, end, version,
                              alloc);
    }

    return identity::wot::Claim{alloc.result};
}

auto Factory::Claim(const identity::Nym& nym, identity::wot::claim::SectionType section,
                    identity::wot::claim::ClaimType type, std::string_view value,
                    std::span<const identity::wot::claim::Attribute> attributes, util::Time start,
                    util::Time end, std::string_view subtype, std::uint32_t version,
                    util::alloc::Strategy alloc) const noexcept -> identity::wot::Claim
{
    if (const auto* library = imp_->Library(); nullptr != library) {
        return library->Claim(nym, section, type, value, subtype, attributes, start, end, version, alloc);
    }

    return identity::wot::Claim{alloc.result};
}

auto Factory::Claim(std::string_view serialized, util::alloc::Strategy alloc) const noexcept
    -> identity::wot::Claim
{
    if (const auto* library = imp_->Library(); nullptr != library) {
        return library->Claim(serialized, alloc);
    }

    return identity::wot::Claim{alloc.result};
}

auto Factory::RPCPush(std::string_view serialized, util::alloc::Strategy alloc) noexcept -> rpc::message::Push
{
    return factory::RPCPush(serialized, alloc);
}

auto Factory::RPCResponse(std::string_view serialized, util::alloc::Strategy alloc) noexcept
    -> rpc::message::Response
{
    return factory::RPCResponse(serialized, alloc);
}
} // namespace kessal::api
