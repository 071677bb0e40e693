#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kessal::network::asio
{
class EndpointPrivate;

namespace endpoint
{
/// What the creator says the endpoint is. It is stored as given, never derived from the address.
enum class Type : std::int8_t
{
    none = 0,
    ipv4 = 1,
    ipv6 = 2,
};
} // namespace endpoint

/// One TCP endpoint: an IPv4 or IPv6 address and a port. Endpoints are neither compared nor assigned; code
/// that keys a table by endpoint uses the text of `str`.
class Endpoint
{
public:
    /// The address in network byte order: 4 or 16 bytes, or none for a blank endpoint.
    [[nodiscard]] auto GetBytes() const noexcept -> std::string_view;
    /// The port in host byte order.
    [[nodiscard]] auto GetPort() const noexcept -> std::uint16_t;
    [[nodiscard]] auto GetType() const noexcept -> endpoint::Type;
    /// The private part, read by the network services for the socket address.
    [[nodiscard]] auto Internal() const noexcept -> const EndpointPrivate&;
    /// "192.0.2.7:8333", "[2001:db8::1]:8333", "[::ffff:127.0.0.1]:80"; a blank endpoint gives "0.0.0.0:0".
    [[nodiscard]] auto str() const -> std::string;

    /// A blank endpoint.
    Endpoint() noexcept;
    /// `bytes` must be 4 or 16 bytes long; anything else throws std::runtime_error "Invalid params".
    Endpoint(endpoint::Type type, std::string_view bytes, std::uint16_t port);
    Endpoint(const Endpoint& rhs);
    /// Leaves `rhs` without a private part: it may only be destroyed.
    Endpoint(Endpoint&& rhs) noexcept;
    auto operator=(const Endpoint&) -> Endpoint& = delete;
    auto operator=(Endpoint&&) -> Endpoint& = delete;

    ~Endpoint();

private:
    EndpointPrivate* imp_;
};
} // namespace kessal::network::asio
