#include <gtest/gtest.h>
#include <pthread.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/ZAP.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/api/network/asio/Discovery.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/asio/WebService.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "tests/kessal/network/asio/WebServer.hpp"

namespace
{
namespace api_network_tests
{
using namespace std::literals;

/// The library context the asio services serve, reduced to what they use.
class TestContext final : public kessal::api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return -1; }
    auto Options() const noexcept -> const kessal::api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final
    {
        network_.Asio().Internal().RunJob(std::move(job));

        return true;
    }
    auto GetTimer() const noexcept -> kessal::Timer final { return network_.Asio().Internal().GetTimer(); }
    auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& final
    {
        return network_.ZeroMQ().Context().Internal();
    }

    TestContext(const kessal::api::Options& options, const kessal::api::Network& network)
        : options_(options)
        , network_(network)
    {}

private:
    const kessal::api::Options& options_;
    const kessal::api::Network& network_;
};

// The status code the process's ZAP handler gives a well-formed request; empty when none comes.
auto zap_status(const kessal::network::zeromq::internal::Context& context) -> std::string
{
    namespace zmq = kessal::network::zeromq;
    auto asker = context.MakeSocket(zmq::socket::Type::Dealer);

    if (false == asker.Connect("inproc://zeromq.zap.01")) { return {}; }

    auto request = zmq::Message{};
    request.AddFrame();

    for (const auto* frame : {"1.0", "1", "library", "127.0.0.1", "", "NULL"}) {
        request.AddFrame(frame);
    }

    if (false == asker.Internal().SendDeferred(std::move(request), std::source_location::current(), false)) {
        return {};
    }

    auto item = ::zmq_pollitem_t{asker.Native(), 0, ZMQ_POLLIN, 0};

    if (1 != ::zmq_poll(&item, 1, 5000)) { return {}; }

    auto answer = zmq::Message{};

    if (false ==
        zmq::receive_to_message(std::cerr, asker.Native(), answer, 0, std::source_location::current())) {
        return {};
    }

    const auto body = answer.Payload();

    return (body.size() > 2u) ? std::string{body[2].Bytes()} : std::string{};
}

TEST(Network, NullNetworkHandsOutNullServices)
{
    const auto& null = kessal::api::Network::Null();
    EXPECT_EQ(&null, &kessal::api::Network::Null());
    EXPECT_EQ(&null.Asio(), &kessal::api::network::Asio::Null());
    EXPECT_EQ(&null.ZeroMQ(), &kessal::api::network::ZeroMQ::Null());
    EXPECT_EQ(&null.ZeroMQ().Context(), &kessal::network::zeromq::Context::Null());
    auto& imp = const_cast<kessal::api::Network&>(null).Internal();
    imp.Init(nullptr);
    imp.Start();
    imp.Shutdown();
    imp.Stop();
    EXPECT_FALSE(null.Asio().GetPublicAddress4().valid());
}

TEST(Network, ServesThenShutsDownInOrder)
{
    auto options = kessal::api::Options{};
    options.SetTestMode(true);
    auto network = std::make_unique<kessal::api::Network>(kessal::factory::NetworkAPI(options, 1u));
    auto context = std::make_shared<TestContext>(options, *network);
    EXPECT_NE(&network->Asio(), &kessal::api::network::Asio::Null());
    EXPECT_NE(&network->ZeroMQ(), &kessal::api::network::ZeroMQ::Null());
    EXPECT_NE(&network->ZeroMQ().Context(), &kessal::network::zeromq::Context::Null());
    EXPECT_FALSE(network->Asio().Internal().NotificationEndpoint().empty());

    network->Internal().Init(context);
    network->Internal().Start();
    auto ran = std::promise<void>{};
    network->Asio().Internal().RunJob([&](kessal::util::alloc::Strategy) { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(10s), std::future_status::ready);
    auto address = network->Asio().GetPublicAddress6();
    ASSERT_EQ(address.wait_for(1s), std::future_status::ready);
    EXPECT_EQ(address.get().Bytes(), "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01"sv);

    // The ZAP handler the library started is the one its network hands out: its policy decides the answer.
    EXPECT_TRUE(network->ZeroMQ().ZAP().SetDefaultPolicy(kessal::api::network::ZAPPolicy::Reject));
    EXPECT_EQ(zap_status(network->ZeroMQ().Context().Internal()), "400");
    EXPECT_TRUE(network->ZeroMQ().ZAP().SetDefaultPolicy(kessal::api::network::ZAPPolicy::Accept));
    EXPECT_EQ(zap_status(network->ZeroMQ().Context().Internal()), "200");

    // The stop sequence of the library ends in bounded time with every service gone: once the asio services
    // have shut down, their pools are gone and a job runs on a thread of its own.
    auto done = std::async(std::launch::async, [&] {
        network->Internal().Shutdown();
        auto thread = std::promise<std::string>{};
        network->Asio().Internal().RunJob([&](kessal::util::alloc::Strategy) {
            char name[32]{};
            ::pthread_getname_np(::pthread_self(), name, sizeof(name));
            thread.set_value(name);
        });
        EXPECT_EQ(thread.get_future().get(), "vq_background");
        context.reset();
        network->Internal().Stop();
        network.reset();
    });
    EXPECT_EQ(done.wait_for(30s), std::future_status::ready);
}
// A stand-in for every site: it counts the requests and answers each with an address.
class Sites
{
public:
    std::atomic<int> asked_{0};
    test::WebServer server_{[this](const test::WebServer::Send& send, const std::atomic<bool>&) {
        ++asked_;
        send("HTTP/1.1 200 OK\r\nContent-Length: 12\r\nConnection: close\r\n\r\n198.51.100.4");
    }};

    Sites()
    {
        const auto port = std::to_string(server_.Port());
        kessal::network::asio::internal::SetWebServices(port, port);
    }
    Sites(const Sites&) = delete;
    auto operator=(const Sites&) -> Sites& = delete;
    ~Sites() { kessal::network::asio::internal::SetWebServices({}, {}); }
};

// Public-address discovery asks the sites the options name, and nobody when it is switched off: its addresses
// are then empty from the start.
TEST(Network, PublicIPDiscoveryAsksTheConfiguredSitesUnlessSwitchedOff)
{
    for (const auto enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "on" : "off");
        auto sites = Sites{};
        auto options = kessal::api::Options{};
        options.ImportOption("public_ip_site", "ipv4 plain http://localhost/ip")
            .ImportOption("public_ip_discovery", enabled ? "true" : "false");
        auto network = std::make_unique<kessal::api::Network>(kessal::factory::NetworkAPI(options, 1u));
        auto context = std::make_shared<TestContext>(options, *network);
        network->Internal().Init(context);
        network->Internal().Start();

        if (enabled) {
            for (auto i = 0; (0 == sites.asked_.load()) && (i < 400); ++i) {
                std::this_thread::sleep_for(50ms);
            }

            EXPECT_EQ(sites.asked_.load(), 1);
        } else {
            const auto ipv4 = network->Asio().GetPublicAddress4();
            const auto ipv6 = network->Asio().GetPublicAddress6();
            ASSERT_EQ(ipv4.wait_for(0s), std::future_status::ready);
            ASSERT_EQ(ipv6.wait_for(0s), std::future_status::ready);
            EXPECT_TRUE(ipv4.get().empty());
            EXPECT_TRUE(ipv6.get().empty());
            // The asio actor has run its first pass, which starts discovery when it is on.
            auto ran = std::promise<void>{};
            network->Asio().Internal().RunJob([&](kessal::util::alloc::Strategy) { ran.set_value(); });
            EXPECT_EQ(ran.get_future().wait_for(10s), std::future_status::ready);
            std::this_thread::sleep_for(500ms);
            EXPECT_EQ(sites.asked_.load(), 0);
        }

        network->Internal().Shutdown();
        context.reset();
        network->Internal().Stop();
        network.reset();
    }
}

TEST(Network, PublicIPSitesAreSettingsWithTheBuiltInListAsDefault)
{
    const auto built_in = kessal::api::Options{}.PublicIPSites();
    ASSERT_EQ(built_in.size(), 10u);
    EXPECT_EQ(built_in.front(), "ipv4 plain https://ipv4.wtfismyip.com/text");

    auto options = kessal::api::Options{};
    const auto args =
        std::vector<const char*>{"host", "--public_ip_site", "ipv6 csv https://b.example/api/ tls1.2",
                                 "ipv4 plain http://a.example", "--public_ip_discovery=off"};
    options.ParseCommandLine(static_cast<int>(args.size()), args.data());
    EXPECT_FALSE(options.PublicIPDiscovery());
    EXPECT_TRUE(kessal::api::Options{}.PublicIPDiscovery());
    ASSERT_EQ(options.PublicIPSites().size(), 2u);
    EXPECT_EQ(options.PublicIPSites().front(), "ipv6 csv https://b.example/api/ tls1.2");

    namespace asio = kessal::api::network::asio;
    const auto site = asio::parse_site(options.PublicIPSites().front());
    EXPECT_EQ(site.ip_version_, 1u);
    EXPECT_EQ(site.response_type_, asio::ResponseType::csv);
    EXPECT_EQ(site.protocol_, 1u);
    EXPECT_EQ(site.host_, "b.example");
    EXPECT_EQ(site.target_, "/api/");
    EXPECT_EQ(site.tls_, kessal::network::asio::TLS::tls1_2);
    const auto plain = asio::parse_site(options.PublicIPSites().back());
    EXPECT_EQ(plain.protocol_, 0u);
    EXPECT_EQ(plain.target_, "/");
    EXPECT_EQ(asio::default_sites().size(), 10u);
    EXPECT_EQ(asio::default_sites().back().tls_, kessal::network::asio::TLS::tls1_2);

    struct Refused
    {
        std::string text_;
        const char* reason_;
    };
    const auto refused = std::vector<Refused>{
        {"ipv4 plain", "not \"<ipv4|ipv6>"},
        {"ipv5 plain https://a.example/", "ipv4 or ipv6"},
        {"ipv4 json https://a.example/", "plain or csv"},
        {"ipv4 plain ftp://a.example/", "http:// or https://"},
        {"ipv4 plain https://a.example:8443/", "names no host"},
        {"ipv4 plain https:///ip", "names no host"},
        {"ipv4 plain https://user@a.example/", "names no host"},
        {"ipv4 plain http://a.example/ tls1.2", "needs an https URL"},
        {"ipv4 plain https://a.example/ tls1.1", "tls1.2 or tls1.3"},
        {"ipv4 plain https://a.example/\x7f", "'ipv4 plain https://a.example/\\x7f': the URL's path"},
        {std::string(600, 'a'), "longer than 512 bytes"},
    };

    for (const auto& c : refused) {
        SCOPED_TRACE(c.text_);
        try {
            static_cast<void>(asio::parse_site(c.text_));
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string_view{e.what()}.find(c.reason_), std::string_view::npos) << e.what();
        }
    }

    // A site the library cannot read stops its start, with the reason.
    auto bad = kessal::api::Options{};
    bad.ImportOption("public_ip_site", "ipv4 plain gopher://a.example/");
    EXPECT_THROW(static_cast<void>(kessal::factory::NetworkAPI(bad, 1u)), std::invalid_argument);
}
} // namespace api_network_tests
} // namespace
