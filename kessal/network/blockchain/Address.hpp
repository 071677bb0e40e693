#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/network/blockchain/Transport.hpp"
#include "kessal/network/blockchain/Types.hpp"
#include "kessal/network/blockchain/txo/Types.hpp"
#include "kessal/util/Types.hpp"

namespace kessal::network::blockchain::internal
{
class Address;
} // namespace kessal::network::blockchain::internal

namespace kessal::network::blockchain
{
/// The address of a blockchain peer: how it is reached (transport, address bytes, port, and for peers reached
/// over ZeroMQ their CurveZMQ public key), which chain and protocol it speaks, when it was last connected and
/// the services it offers. An immutable value; copies share one implementation. The empty address has
/// transport invalid and every other value empty.
class Address
{
public:
    using ServiceSet = std::set<txo::Service>;

    /// The address bytes: 4 for IPv4, 16 for IPv6, the transport's own form otherwise.
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view;
    [[nodiscard]] auto Chain() const noexcept -> kessal::blockchain::type::Type;
    /// The cookie an incoming peer presented; empty for outgoing ones.
    [[nodiscard]] auto Cookie() const noexcept -> std::string_view;
    [[nodiscard]] auto Incoming() const noexcept -> bool;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Address&;
    /// The raw CurveZMQ public key of a ZeroMQ peer; empty for others.
    [[nodiscard]] auto Key() const noexcept -> std::string_view;
    [[nodiscard]] auto LastConnected() const noexcept -> util::Time;
    [[nodiscard]] auto Port() const noexcept -> std::uint16_t;
    [[nodiscard]] auto Services() const noexcept -> const ServiceSet&;
    [[nodiscard]] auto Style() const noexcept -> Protocol;
    /// For ZeroMQ peers the transport of the address bytes; invalid for others.
    [[nodiscard]] auto Subtype() const noexcept -> Transport;
    [[nodiscard]] auto Type() const noexcept -> Transport;

    /// The empty address.
    Address() noexcept;
    /// A null implementation is a broken invariant.
    explicit Address(std::shared_ptr<const internal::Address> imp) noexcept;
    Address(const Address&) noexcept;
    Address(Address&&) noexcept;
    auto operator=(const Address&) noexcept -> Address&;
    auto operator=(Address&&) noexcept -> Address&;

    ~Address();

private:
    std::shared_ptr<const internal::Address> imp_;
};
} // namespace kessal::network::blockchain
