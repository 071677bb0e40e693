#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/network/asio/TLS.hpp"

namespace boost::asio
{
class io_context;
namespace ssl
{
class context;
} // namespace ssl
} // namespace boost::asio

namespace kessal::api::network::asio
{
/// How a site's answer carries the address.
enum class ResponseType : std::uint32_t
{
    /// A comma-separated record whose second field is the address.
    csv = 0,
    /// The whole body, unchanged.
    plain = 1,
};

/// One public IP-echo service.
struct Site
{
    kessal::network::asio::TLS tls_;
    /// 1 for HTTPS, anything else for plain HTTP.
    std::uint8_t protocol_;
    std::string host_;
    std::string target_;
    ResponseType response_type_;
    /// 0: the site answers over IPv4 and reports the IPv4 address; 1: the same for IPv6.
    std::uint32_t ip_version_;
};

/// The longest site text `parse_site` reads.
constexpr auto longest_site_ = std::size_t{512};

/// The built-in sites, in order of preference (the default of the "public_ip_site" option).
[[nodiscard]] auto default_sites() -> std::vector<Site>;
/// Reads a site from its setting text, "<ipv4|ipv6> <plain|csv> <http or https URL> [tls1.2|tls1.3]"
/// (words apart by blanks; the URL without port or user; TLS 1.3 unless named). Throws
/// std::invalid_argument "public IP site '<text>': <reason>" for anything else.
[[nodiscard]] auto parse_site(std::string_view text) -> Site;
/// The address a site's body gives, as 4 or 16 bytes in network order. Throws "Unknown response type",
/// "Empty response" or "error parsing ip address: " followed by the text.
[[nodiscard]] auto parse_address(ResponseType type, std::string_view body) -> base::ByteArray;

/// The delay before a run that found nothing is repeated: `first_`, doubled after each such run up to
/// `last_`.
struct DiscoveryBackoff
{
    std::chrono::milliseconds first_{std::chrono::seconds{60}};
    std::chrono::milliseconds last_{std::chrono::hours{1}};
};

/// Finds the host's public IPv4 and IPv6 addresses by asking every site at once, without ever waiting on a
/// pool thread. With no site at all nothing is ever asked and both addresses are empty from the start. Per
/// family the first usable answer in table order wins; each site gets at most 15 seconds. A run that finds
/// neither address is repeated after a delay that doubles from 60 seconds up to an hour; a run that finds one
/// ends the search until `Run` is called again. In test mode nothing is asked and the addresses are 127.0.0.1
/// and ::1 from the start.
class Discovery
{
public:
    using Backoff = DiscoveryBackoff;

    /// The public IPv4 address of the last finished run (empty when none was found).
    [[nodiscard]] auto GetPublicAddress4() const -> std::shared_future<base::ByteArray>;
    [[nodiscard]] auto GetPublicAddress6() const -> std::shared_future<base::ByteArray>;
    /// Starts a run unless one is in progress or waiting to repeat; returns at once.
    auto Run() noexcept -> void;
    /// Ends every run and retry; later answers are dropped.
    auto Stop() noexcept -> void;

    Discovery(boost::asio::io_context& asio, boost::asio::ssl::context& tls12,
              boost::asio::ssl::context& tls13, bool test, std::vector<Site> sites = default_sites(),
              Backoff backoff = {});
    Discovery(const Discovery&) = delete;
    Discovery(Discovery&&) = delete;
    auto operator=(const Discovery&) -> Discovery& = delete;
    auto operator=(Discovery&&) -> Discovery& = delete;

    ~Discovery();

    struct Data;

private:
    std::shared_ptr<Data> data_;
};
} // namespace kessal::api::network::asio
