// The readers of the public-address sites' settings and answers, apart from the discovery that fetches them:
// they need nothing of the network services.

#include "kessal/api/network/asio/Discovery.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network::asio
{
namespace
{
// A site text as a refusal shows it: bytes outside printable ASCII written as \xNN.
auto shown(std::string_view text) -> std::string
{
    constexpr auto digits = std::string_view{"0123456789abcdef"};
    auto out = std::string{"'"};

    for (const auto c : text) {
        const auto byte = static_cast<unsigned char>(c);

        if ((0x20u <= byte) && (0x7fu > byte) && ('\\' != c)) {
            out.push_back(c);
        } else {
            out.append("\\x").append(1, digits[byte >> 4u]).append(1, digits[byte & 0xfu]);
        }
    }

    return out.append("'");
}

auto host_character(char c) -> bool
{
    return (('a' <= c) && ('z' >= c)) || (('A' <= c) && ('Z' >= c)) || (('0' <= c) && ('9' >= c)) ||
           ('.' == c) || ('-' == c) || ('_' == c);
}

// Printable ASCII but the blank.
auto target_character(char c) -> bool
{
    return ('!' <= c) && ('~' >= c);
}
} // namespace

auto parse_site(std::string_view text) -> Site
{
    if (longest_site_ < text.size()) {
        throw std::invalid_argument{"public IP site " + shown(text.substr(0, 64)) + "...: longer than " +
                                    std::to_string(longest_site_) + " bytes"};
    }

    const auto refuse = [&](const std::string& why) {
        throw std::invalid_argument{"public IP site " + shown(text) + ": " + why};
    };
    auto words = std::vector<std::string_view>{};

    for (auto rest = text; false == rest.empty();) {
        const auto end = std::min(rest.find(' '), rest.size());

        if (0u < end) { words.emplace_back(rest.substr(0, end)); }

        rest.remove_prefix(std::min(end + 1u, rest.size()));
    }

    if ((3u > words.size()) || (4u < words.size())) {
        refuse("not \"<ipv4|ipv6> <plain|csv> <http or https URL> [tls1.2|tls1.3]\"");
    }

    auto out = Site{kessal::network::asio::TLS::tls1_3, 1u, {}, {}, ResponseType::plain, 0u};

    if ("ipv4" == words[0]) {
        out.ip_version_ = 0u;
    } else if ("ipv6" == words[0]) {
        out.ip_version_ = 1u;
    } else {
        refuse("the address family is ipv4 or ipv6");
    }

    if ("plain" == words[1]) {
        out.response_type_ = ResponseType::plain;
    } else if ("csv" == words[1]) {
        out.response_type_ = ResponseType::csv;
    } else {
        refuse("the answer form is plain or csv");
    }

    auto url = words[2];

    if (url.starts_with("https://")) {
        out.protocol_ = 1u;
        url.remove_prefix(8);
    } else if (url.starts_with("http://")) {
        out.protocol_ = 0u;
        url.remove_prefix(7);
    } else {
        refuse("the URL starts with http:// or https://");
    }

    const auto slash = std::min(url.find('/'), url.size());
    const auto host = url.substr(0, slash);
    const auto target = (slash < url.size()) ? url.substr(slash) : std::string_view{"/"};

    if (host.empty() || (false == std::ranges::all_of(host, host_character))) {
        refuse("the URL names no host (letters, digits, '.', '-' and '_'; no port, user or address literal)");
    }

    if (false == std::ranges::all_of(target, target_character)) { refuse("the URL's path is not printable"); }

    out.host_ = host;
    out.target_ = target;

    if (4u == words.size()) {
        if (1u != out.protocol_) { refuse("a TLS version needs an https URL"); }

        if ("tls1.2" == words[3]) {
            out.tls_ = kessal::network::asio::TLS::tls1_2;
        } else if ("tls1.3" == words[3]) {
            out.tls_ = kessal::network::asio::TLS::tls1_3;
        } else {
            refuse("the TLS version is tls1.2 or tls1.3");
        }
    }

    return out;
}

auto parse_address(ResponseType type, std::string_view body) -> base::ByteArray
{
    auto text = std::string_view{};

    switch (type) {
    case ResponseType::csv: {
        if (const auto first = body.find(','); std::string_view::npos != first) {
            text = body.substr(first + 1);
            text = text.substr(0, text.find(','));
        }
    } break;
    case ResponseType::plain: {
        text = body;
    } break;
    default: {
        throw std::runtime_error{"Unknown response type"};
    }
    }

    if (text.empty()) { throw std::runtime_error{"Empty response"}; }

    const auto address = kessal::network::asio::address_from_string(text);

    if (false == address.has_value()) {
        throw std::runtime_error{"error parsing ip address: " + std::string{text}};
    }

    util::LogVerbose()("GET response: IP address: ")(text).Flush();

    return kessal::network::asio::serialize(*address);
}
} // namespace kessal::api::network::asio
