#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kessal/network/blockchain/Address.internal.hpp"

namespace kessal::network::blockchain
{
/// A peer address holding its fields.
class AddressPrivate final : public internal::Address
{
public:
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view final { return bytes_; }
    [[nodiscard]] auto Chain() const noexcept -> kessal::blockchain::type::Type final { return chain_; }
    [[nodiscard]] auto Cookie() const noexcept -> std::string_view final { return cookie_; }
    [[nodiscard]] auto Incoming() const noexcept -> bool final { return incoming_; }
    [[nodiscard]] auto Key() const noexcept -> std::string_view final { return key_; }
    [[nodiscard]] auto LastConnected() const noexcept -> util::Time final { return last_connected_; }
    [[nodiscard]] auto Port() const noexcept -> std::uint16_t final { return port_; }
    [[nodiscard]] auto Services() const noexcept -> const blockchain::Address::ServiceSet& final
    {
        return services_;
    }
    [[nodiscard]] auto Style() const noexcept -> Protocol final { return protocol_; }
    [[nodiscard]] auto Subtype() const noexcept -> Transport final { return subtype_; }
    [[nodiscard]] auto Type() const noexcept -> Transport final { return network_; }

    AddressPrivate(Protocol protocol, Transport network, Transport subtype, std::string_view key,
                   std::string_view bytes, std::uint16_t port, kessal::blockchain::type::Type chain,
                   util::Time lastConnected, blockchain::Address::ServiceSet services, bool incoming,
                   std::string_view cookie) noexcept(false);

    ~AddressPrivate() final = default;

private:
    const Protocol protocol_;
    const Transport network_;
    const Transport subtype_;
    const std::string key_;
    const std::string bytes_;
    const std::uint16_t port_;
    const kessal::blockchain::type::Type chain_;
    const util::Time last_connected_;
    const blockchain::Address::ServiceSet services_;
    const bool incoming_;
    const std::string cookie_;
};
} // namespace kessal::network::blockchain
