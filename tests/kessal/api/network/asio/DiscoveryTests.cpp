#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/network/asio/Discovery.hpp"
#include "kessal/network/asio/TLSContext.imp.hpp"
#include "kessal/network/asio/WebService.hpp"
#include "tests/kessal/network/asio/Pool.hpp"
#include "tests/kessal/network/asio/WebServer.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_network_asio_discovery_tests
{
using namespace std::literals;
namespace asio = kessal::api::network::asio;
using kessal::network::asio::TLS;

using test::Pool;

class Services
{
public:
    Services(unsigned short http, unsigned short https)
    {
        kessal::network::asio::internal::SetWebServices(std::to_string(http), std::to_string(https));
    }
    ~Services() { kessal::network::asio::internal::SetWebServices({}, {}); }
};

auto hex(const kessal::base::ByteArray& bytes) -> std::string
{
    return bytes.asHex();
}

TEST(Discovery, ParsesAnswers)
{
    struct Case
    {
        asio::ResponseType type_;
        std::string body_;
        std::string hex_;
        std::string error_;
    };
    const auto cases = std::vector<Case>{
        {asio::ResponseType::csv, "IPv4,192.0.2.7,Remaining fields are free", "c0000207", ""},
        {asio::ResponseType::csv, "IPv6,2001:db8::5", "20010db8000000000000000000000005", ""},
        {asio::ResponseType::csv, "192.0.2.7", "", "Empty response"},
        {asio::ResponseType::csv, "IPv4,,192.0.2.7", "", "Empty response"},
        {asio::ResponseType::plain, "198.51.100.4", "c6336404", ""},
        // The body is taken as it is: a line break makes the address unreadable.
        {asio::ResponseType::plain, "198.51.100.4\n", "", "error parsing ip address: 198.51.100.4\n"},
        {asio::ResponseType::plain, "", "", "Empty response"},
        {asio::ResponseType::plain, "localhost", "", "error parsing ip address: localhost"},
        {static_cast<asio::ResponseType>(7), "192.0.2.7", "", "Unknown response type"},
    };

    for (const auto& c : cases) {
        try {
            EXPECT_EQ(hex(asio::parse_address(c.type_, c.body_)), c.hex_) << c.body_;
            EXPECT_TRUE(c.error_.empty()) << c.body_;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.error_) << c.body_;
        }
    }
}

auto site(std::string target, std::uint32_t version, asio::ResponseType type = asio::ResponseType::plain,
          std::uint8_t protocol = 1) -> asio::Site
{
    return {TLS::tls1_3, protocol, "localhost", std::move(target), type, version};
}

TEST(Discovery, TestModeAsksNobody)
{
    auto pool = Pool{};
    auto asked = std::atomic<int>{0};
    const auto server =
        test::WebServer{[&](const test::WebServer::Send&, const std::atomic<bool>&) { ++asked; }};
    const auto services = Services{server.Port(), server.Port()};
    auto tls12 = kessal::network::asio::make_tls_context(TLS::tls1_2);
    auto tls13 = kessal::network::asio::make_tls_context(TLS::tls1_3);
    auto discovery =
        asio::Discovery{pool.io_, tls12, tls13, true, {site("/", 0, {}, 0), site("/", 1, {}, 0)}};
    discovery.Run();

    const auto ipv4 = discovery.GetPublicAddress4();
    const auto ipv6 = discovery.GetPublicAddress6();
    ASSERT_EQ(ipv4.wait_for(0s), std::future_status::ready);
    ASSERT_EQ(ipv6.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(hex(ipv4.get()), "7f000001");
    EXPECT_EQ(hex(ipv6.get()), "00000000000000000000000000000001");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(asked.load(), 0);
}

// A stand-in that answers every request with an error: runs repeat with a delay that doubles up to its cap,
// and waiting for the answers never takes the pool's only thread.
TEST(Discovery, BacksOffAndNeverBlocksThePool)
{
    auto pool = Pool{};
    auto lock = std::mutex{};
    auto times = std::vector<std::chrono::steady_clock::time_point>{};
    const auto server = test::WebServer{[&](const test::WebServer::Send& send, const std::atomic<bool>&) {
        {
            auto guard = std::lock_guard{lock};
            times.push_back(std::chrono::steady_clock::now());
        }
        send("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }};
    const auto services = Services{server.Port(), server.Port()};
    auto tls12 = kessal::network::asio::make_tls_context(TLS::tls1_2);
    auto tls13 = kessal::network::asio::make_tls_context(TLS::tls1_3);
    // One plain-HTTP site: one request per run.
    auto discovery = asio::Discovery{
        pool.io_, tls12, tls13, false, {site("/", 0, {}, 0)}, asio::DiscoveryBackoff{200ms, 800ms}};
    discovery.Run();
    discovery.Run();

    auto ran = std::promise<void>{};
    boost::asio::post(pool.io_, [&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(1s), std::future_status::ready);

    std::this_thread::sleep_for(3400ms);
    discovery.Stop();
    const auto ipv4 = discovery.GetPublicAddress4();

    auto guard = std::lock_guard{lock};
    // Runs at about 0, 0.2, 0.6, 1.4, 2.2 and 3.0 seconds.
    ASSERT_GE(times.size(), 5u);
    ASSERT_LE(times.size(), 7u);
    const auto gap = [&](std::size_t i) { return times[i + 1] - times[i]; };
    EXPECT_GE(gap(0), 180ms);
    EXPECT_LT(gap(0), 380ms);
    EXPECT_GE(gap(1), 380ms);
    EXPECT_LT(gap(1), 700ms);
    EXPECT_GE(gap(2), 780ms);
    EXPECT_LT(gap(2), 1200ms);
    EXPECT_GE(gap(3), 780ms);
    EXPECT_LT(gap(3), 1200ms);
}

/// Python's http.server behind stunnel4 plays every site, each file one site's answer.
class DiscoveryPeer : public ::testing::Test
{
protected:
    test::TempDir dir_{};
    Pool pool_{};
    std::unique_ptr<test::Process> http_{};
    std::unique_ptr<test::Process> tls_{};
    unsigned short http_port_{test::FreePort()};
    unsigned short https_port_{test::FreePort()};

    auto SetUp() -> void override
    {
        const auto www = dir_.Path() / "www";
        std::filesystem::create_directories(www / "api");
        std::ofstream{www / "text"} << "198.51.100.4";
        std::ofstream{www / "ip"} << "2001:db8::5";
        std::ofstream{www / "bad"} << "198.51.100.4\n";
        std::ofstream{www / "api" / "index.html"} << "IPv4,203.0.113.9,Remaining fields are free";
        ASSERT_EQ(test::run({"bash", KESSAL_SOURCE_DIR "/tools/peers/test-ca", dir_.Path().string()}).status_,
                  0);
        ::setenv("SSL_CERT_FILE", (dir_.Path() / "ca.pem").c_str(), 1);
        http_ = std::make_unique<test::Process>(
            std::vector<std::string>{"/usr/bin/python3", "-m", "http.server", std::to_string(http_port_),
                                     "--bind", "127.0.0.1", "--directory", www.string()},
            dir_.Path() / "http.log");
        ASSERT_TRUE(test::WaitForPort(http_port_, 20s));
        tls_ = std::make_unique<test::Process>(
            std::vector<std::string>{KESSAL_SOURCE_DIR "/tools/peers/stunnel", std::to_string(https_port_),
                                     std::to_string(http_port_), (dir_.Path() / "localhost.pem").string(),
                                     dir_.Path().string()},
            dir_.Path() / "stunnel.out");
        ASSERT_TRUE(test::WaitForPort(https_port_, 20s));
    }

    auto TearDown() -> void override
    {
        tls_.reset();
        http_.reset();
        ::unsetenv("SSL_CERT_FILE");
    }
};

TEST_F(DiscoveryPeer, FirstUsableAnswerInTableOrderWins)
{
    const auto services = Services{http_port_, https_port_};
    auto tls12 = kessal::network::asio::make_tls_context(TLS::tls1_2);
    auto tls13 = kessal::network::asio::make_tls_context(TLS::tls1_3);
    auto discovery = asio::Discovery{pool_.io_,
                                     tls12,
                                     tls13,
                                     false,
                                     {
                                         site("/missing", 0),
                                         site("/bad", 1),
                                         site("/api/", 0, asio::ResponseType::csv),
                                         site("/ip", 1),
                                         site("/text", 0),
                                         {TLS::tls1_2, 1, "localhost", "/text", asio::ResponseType::plain, 1},
                                     }};
    discovery.Run();

    const auto ipv4 = discovery.GetPublicAddress4();
    const auto ipv6 = discovery.GetPublicAddress6();
    ASSERT_EQ(ipv4.wait_for(20s), std::future_status::ready);
    ASSERT_EQ(ipv6.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(hex(ipv4.get()), "cb007109");
    EXPECT_EQ(hex(ipv6.get()), "20010db8000000000000000000000005");
}
} // namespace api_network_asio_discovery_tests
} // namespace
