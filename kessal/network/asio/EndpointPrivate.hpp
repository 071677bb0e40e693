#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <optional>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/blockchain/Transport.hpp"

namespace kessal::network::asio
{
/// The raw address: 4 bytes give an IPv4 address, 16 an IPv6 address with scope 0, anything else nothing.
[[nodiscard]] auto address_from_binary(std::string_view bytes) noexcept
    -> std::optional<boost::asio::ip::address>;
/// Dotted-decimal IPv4 or IPv6 text (with an optional "%" scope) and nothing else: a NUL byte anywhere
/// refuses the text. Names are never resolved.
[[nodiscard]] auto address_from_string(std::string_view text) noexcept
    -> std::optional<boost::asio::ip::address>;
[[nodiscard]] auto localhost4() noexcept -> boost::asio::ip::address_v4;
/// ::ffff:127.0.0.1.
[[nodiscard]] auto localhost4to6() noexcept -> boost::asio::ip::address;
/// An IPv4 address a.b.c.d becomes ::ffff:a.b.c.d; an IPv6 address is left as it is.
auto map_4_to_6_inplace(boost::asio::ip::address& address) noexcept -> void;
/// The address bytes in network order: 4 for IPv4, 16 for IPv6.
[[nodiscard]] auto serialize(const boost::asio::ip::address& address) noexcept -> base::ByteArray;
[[nodiscard]] auto type(const boost::asio::ip::address& address) noexcept -> blockchain::Transport;

class EndpointPrivate
{
public:
    const endpoint::Type type_;
    const boost::asio::ip::tcp::endpoint data_;
    const base::ByteArray bytes_;

    EndpointPrivate() noexcept;
    EndpointPrivate(endpoint::Type type, std::string_view bytes, std::uint16_t port);
    EndpointPrivate(const EndpointPrivate& rhs);
    EndpointPrivate(EndpointPrivate&&) = delete;
    auto operator=(const EndpointPrivate&) -> EndpointPrivate& = delete;
    auto operator=(EndpointPrivate&&) -> EndpointPrivate& = delete;
    ~EndpointPrivate() = default;
};
} // namespace kessal::network::asio
