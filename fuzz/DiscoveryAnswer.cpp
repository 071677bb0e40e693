// The answer bodies of the public-address sites: the first byte picks the answer form (0 a comma-separated
// record, 1 the bare address, anything else an unknown form), the rest is the body. An accepted body gives 4
// or 16 bytes that name the same address once written as text and read again; anything else is refused with
// an exception.

#include <stdexcept>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/network/asio/Discovery.hpp"
#include "kessal/network/asio/EndpointPrivate.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    namespace asio = kessal::api::network::asio;
    namespace endpoint = kessal::network::asio;

    if (0u == size) { return 0; }

    const auto type = static_cast<asio::ResponseType>(data[0]);
    const auto body = fuzz::text(data + 1, size - 1u);
    auto bytes = std::string{};

    try {
        bytes = std::string{asio::parse_address(type, body).Bytes()};
    } catch (const std::runtime_error&) {
        return 0;
    }

    fuzz::require(data[0] <= 1u);
    fuzz::require((4u == bytes.size()) || (16u == bytes.size()));
    // The address text never holds a NUL byte: one in it is not cut off and ignored. A record's other fields
    // are free.
    auto text = body;

    if (asio::ResponseType::csv == type) {
        text = text.substr(text.find(',') + 1u);
        text = text.substr(0u, text.find(','));
    }

    fuzz::require(std::string_view::npos == text.find('\0'));
    const auto address = endpoint::address_from_binary(bytes);
    fuzz::require(address.has_value());
    const auto again = endpoint::address_from_string(address->to_string());
    fuzz::require(again.has_value());
    fuzz::require(endpoint::serialize(*again).Bytes() == bytes);

    return 0;
}
