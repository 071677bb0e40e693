#include "kessal/network/asio/EndpointPrivate.hpp"

#include <array>
#include <cstring>
#include <stdexcept>

namespace kessal::network::asio
{
namespace
{
auto make_socket_address(std::string_view bytes, std::uint16_t port) -> boost::asio::ip::tcp::endpoint
{
    const auto address = address_from_binary(bytes);

    if (false == address.has_value()) { throw std::runtime_error{"Invalid params"}; }

    return {*address, port};
}
} // namespace

auto address_from_binary(std::string_view bytes) noexcept -> std::optional<boost::asio::ip::address>
{
    if (sizeof(boost::asio::ip::address_v6::bytes_type) == bytes.size()) {
        auto raw = boost::asio::ip::address_v6::bytes_type{};
        std::memcpy(raw.data(), bytes.data(), raw.size());

        return boost::asio::ip::address{boost::asio::ip::address_v6{raw, 0}};
    } else if (sizeof(boost::asio::ip::address_v4::bytes_type) == bytes.size()) {
        auto raw = boost::asio::ip::address_v4::bytes_type{};
        std::memcpy(raw.data(), bytes.data(), raw.size());

        return boost::asio::ip::address{boost::asio::ip::address_v4{raw}};
    }

    return std::nullopt;
}

auto address_from_string(std::string_view text) noexcept -> std::optional<boost::asio::ip::address>
{
    // The parser reads a C string: a NUL would end the text early and the rest would pass unread.
    if (std::string_view::npos != text.find('\0')) { return std::nullopt; }

    try {
        auto error = boost::system::error_code{};
        auto address = boost::asio::ip::make_address(std::string{text}, error);

        if (error) { return std::nullopt; }

        return address;
    } catch (...) {
        return std::nullopt;
    }
}

auto localhost4() noexcept -> boost::asio::ip::address_v4
{
    return boost::asio::ip::make_address_v4("127.0.0.1");
}

auto localhost4to6() noexcept -> boost::asio::ip::address
{
    static const auto mapped = [] {
        auto address = boost::asio::ip::address{localhost4()};
        map_4_to_6_inplace(address);

        return address;
    }();

    return mapped;
}

auto map_4_to_6_inplace(boost::asio::ip::address& address) noexcept -> void
{
    if (false == address.is_v4()) { return; }

    address = boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, address.to_v4());
}

auto serialize(const boost::asio::ip::address& address) noexcept -> base::ByteArray
{
    if (address.is_v4()) {
        const auto raw = address.to_v4().to_bytes();

        return base::ByteArray{raw.size(), raw.data()};
    } else if (address.is_v6()) {
        const auto raw = address.to_v6().to_bytes();

        return base::ByteArray{raw.size(), raw.data()};
    }

    return {};
}

auto type(const boost::asio::ip::address& address) noexcept -> blockchain::Transport
{
    using enum blockchain::Transport;

    if (address.is_v4()) {
        return ipv4;
    } else if (address.is_v6()) {
        return ipv6;
    }

    return invalid;
}

EndpointPrivate::EndpointPrivate() noexcept
    : type_(endpoint::Type::none)
    , data_()
    , bytes_()
{}

EndpointPrivate::EndpointPrivate(endpoint::Type type, std::string_view bytes, std::uint16_t port)
    : type_(type)
    , data_(make_socket_address(bytes, port))
    , bytes_(serialize(data_.address()))
{}

EndpointPrivate::EndpointPrivate(const EndpointPrivate& rhs)
    : type_(rhs.type_)
    , data_(rhs.data_)
    , bytes_(rhs.bytes_)
{}
} // namespace kessal::network::asio
