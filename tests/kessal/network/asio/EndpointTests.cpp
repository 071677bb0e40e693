#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <string>

#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/asio/EndpointPrivate.hpp"

namespace
{
namespace network_asio_endpoint_tests
{
using kessal::network::asio::Endpoint;
using kessal::network::asio::endpoint::Type;
using namespace std::literals;

struct Case
{
    Type type_;
    std::string bytes_;
    std::uint16_t port_;
    std::string text_;
};

TEST(Endpoint, PrintsAddressAndPort)
{
    const auto cases = std::array{
        Case{Type::ipv4, "\x7f\x00\x00\x01"s, 8333, "127.0.0.1:8333"},
        Case{Type::ipv6, std::string(15, '\0') + "\x01"s, 18333, "[::1]:18333"},
        Case{Type::ipv6, std::string(10, '\0') + "\xff\xff\x7f\x00\x00\x01"s, 80, "[::ffff:127.0.0.1]:80"},
        Case{Type::ipv6, "\x20\x01\x0d\xb8"s + std::string(11, '\0') + "\x01"s, 8333, "[2001:db8::1]:8333"},
        // The type is stored as given; the address family follows the byte count.
        Case{Type::ipv6, "\xc0\x00\x02\x07"s, 65535, "192.0.2.7:65535"},
    };

    for (const auto& c : cases) {
        const auto endpoint = Endpoint{c.type_, c.bytes_, c.port_};
        EXPECT_EQ(endpoint.str(), c.text_);
        EXPECT_EQ(endpoint.GetBytes(), c.bytes_);
        EXPECT_EQ(endpoint.GetPort(), c.port_);
        EXPECT_EQ(endpoint.GetType(), c.type_);

        const auto copy = Endpoint{endpoint};
        EXPECT_EQ(copy.str(), c.text_);
        EXPECT_EQ(copy.GetType(), c.type_);
    }
}

TEST(Endpoint, BlankEndpoint)
{
    const auto endpoint = Endpoint{};
    EXPECT_EQ(endpoint.str(), "0.0.0.0:0");
    EXPECT_TRUE(endpoint.GetBytes().empty());
    EXPECT_EQ(endpoint.GetType(), Type::none);
}

TEST(Endpoint, RefusesOtherAddressLengths)
{
    for (const auto length : {0u, 3u, 5u, 15u, 17u}) {
        try {
            [[maybe_unused]] const auto endpoint = Endpoint{Type::ipv4, std::string(length, '\x01'), 1};
            ADD_FAILURE() << length << " bytes were accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid params");
        }
    }
}

// glibc's own printer is the oracle for the IPv6 text form.
TEST(Endpoint, Ipv6TextMatchesTheSystemPrinter)
{
    auto engine = std::mt19937{20261217};
    auto octet = std::uniform_int_distribution<int>{0, 255};
    auto zero = std::bernoulli_distribution{0.5};

    for (auto i = 0; i < 500; ++i) {
        auto raw = std::array<unsigned char, 16>{};
        // Runs of zero groups exercise the "::" compression; a mapped prefix the dotted tail.
        for (auto& byte : raw) {
            byte = zero(engine) ? 0 : static_cast<unsigned char>(octet(engine));
        }
        if (0 == i % 5) {
            raw.fill(0);
            raw[10] = raw[11] = 0xff;
            for (auto j = 12; j < 16; ++j) {
                raw[j] = static_cast<unsigned char>(octet(engine));
            }
        }

        char text[INET6_ADDRSTRLEN]{};
        ASSERT_NE(::inet_ntop(AF_INET6, raw.data(), text, sizeof(text)), nullptr);
        const auto endpoint = Endpoint{
            Type::ipv6, std::string_view{reinterpret_cast<const char*>(raw.data()), raw.size()}, 443};
        EXPECT_EQ(endpoint.str(), "["s + text + "]:443");
    }
}

TEST(Endpoint, AddressFunctions)
{
    namespace asio = kessal::network::asio;
    using kessal::network::blockchain::Transport;

    EXPECT_FALSE(asio::address_from_binary("\x01\x02\x03"sv).has_value());
    EXPECT_FALSE(asio::address_from_string("localhost").has_value());
    EXPECT_FALSE(asio::address_from_string("").has_value());
    EXPECT_FALSE(asio::address_from_string("300.1.1.1").has_value());
    EXPECT_FALSE(asio::address_from_string("10.1.2.3\0 and more"sv).has_value());
    EXPECT_FALSE(asio::address_from_string("::1\0"sv).has_value());

    const auto mapped = asio::address_from_string("::ffff:127.0.0.1");
    ASSERT_TRUE(mapped.has_value());
    EXPECT_EQ(*mapped, asio::localhost4to6());
    EXPECT_EQ(asio::localhost4().to_string(), "127.0.0.1");
    EXPECT_EQ(asio::type(*mapped), Transport::ipv6);

    auto address = *asio::address_from_string("10.1.2.3");
    EXPECT_EQ(asio::type(address), Transport::ipv4);
    EXPECT_EQ(asio::serialize(address).Bytes(), "\x0a\x01\x02\x03"sv);
    asio::map_4_to_6_inplace(address);
    EXPECT_EQ(address.to_string(), "::ffff:10.1.2.3");
    asio::map_4_to_6_inplace(address);
    EXPECT_EQ(address.to_string(), "::ffff:10.1.2.3");
    EXPECT_EQ(asio::type(address), Transport::ipv6);
    EXPECT_EQ(asio::serialize(address).Bytes(), std::string(10, '\0') + "\xff\xff\x0a\x01\x02\x03"s);

    const auto scoped = asio::address_from_string("fe80::1%1");
    ASSERT_TRUE(scoped.has_value());
    EXPECT_EQ(scoped->to_v6().scope_id(), 1u);
    const auto round = asio::address_from_binary(asio::serialize(*scoped).Bytes());
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(round->to_v6().scope_id(), 0u);
}
} // namespace network_asio_endpoint_tests
} // namespace
