// The readers of the public-address sites' answers, apart from the discovery that fetches them: they need
// nothing of the network services.

#include "kessal/api/network/asio/Discovery.hpp"

#include <stdexcept>
#include <string>

#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network::asio
{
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
