#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "kessal/network/asio/HTTPS.imp.hpp"
#include "kessal/network/asio/TLSContext.imp.hpp"
#include "kessal/network/asio/WebRequest.imp.hpp"
#include "tests/kessal/network/asio/Pool.hpp"
#include "tests/kessal/network/asio/WebServer.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace network_asio_web_request_tests
{
namespace asio = kessal::network::asio;
using namespace std::literals;

/// One io_context run by one thread for the life of the test.
using test::Pool;

struct Outcome
{
    std::optional<asio::WebResponse> response_{};
    std::string error_{};
    std::chrono::steady_clock::duration took_{};
    int calls_{};
};

/// Runs one request as its users do (posted Start, own reference dropped) and waits for its callback.
template <typename Make>
auto fetch(Pool& pool, Make make) -> Outcome
{
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto done = std::make_shared<std::promise<Outcome>>();
    const auto start = std::chrono::steady_clock::now();
    auto callback = [=](std::future<asio::WebResponse>&& future) {
        auto out = Outcome{};
        out.took_ = std::chrono::steady_clock::now() - start;

        try {
            out.response_.emplace(future.get());
        } catch (const std::exception& e) {
            out.error_ = e.what();
        }

        if (1 == ++*calls) { done->set_value(std::move(out)); }
    };
    {
        auto request = make(asio::WebCallback{callback});
        boost::asio::post(pool.io_, [request] { request->Start(); });
    }
    auto future = done->get_future();

    if (std::future_status::ready != future.wait_for(40s)) {
        ADD_FAILURE() << "the callback never ran";

        return {};
    }

    auto out = future.get();
    out.calls_ = calls->load();

    return out;
}

auto http(Pool& pool, std::string_view host, std::string_view target) -> Outcome
{
    return fetch(pool, [&](asio::WebCallback&& cb) {
        return std::make_shared<asio::HTTP>(host, target, pool.io_, std::move(cb));
    });
}

auto https(Pool& pool, boost::asio::ssl::context& tls, std::string_view host, std::string_view target)
    -> Outcome
{
    return fetch(pool, [&](asio::WebCallback&& cb) {
        return std::make_shared<asio::HTTPS>(host, target, pool.io_, tls, std::move(cb));
    });
}

auto starts_with(const std::string& text, std::string_view prefix) -> bool
{
    return text.starts_with(prefix);
}

/// Requests go to the test's own ports, never to 80 and 443.
class Services
{
public:
    Services(unsigned short http, unsigned short https)
    {
        asio::internal::SetWebServices(std::to_string(http), std::to_string(https));
    }
    ~Services() { asio::internal::SetWebServices({}, {}); }
};

auto response(std::string_view status, std::string_view body) -> std::string
{
    return "HTTP/1.1 "s + std::string{status} + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string{body};
}

auto answer(std::string text) -> test::WebServer::Serve
{
    return
        [text = std::move(text)](const test::WebServer::Send& send, const std::atomic<bool>&) { send(text); };
}

auto silent() -> test::WebServer::Serve
{
    return [](const test::WebServer::Send&, const std::atomic<bool>& stopping) {
        while (false == stopping) {
            std::this_thread::sleep_for(20ms);
        }
    };
}

TEST(WebRequest, SendsOnlyHostAndUserAgentAndDeliversAnyStatus)
{
    struct Case
    {
        std::string status_;
        unsigned code_;
        std::string body_;
    };

    for (const auto& c : {Case{"200 OK", 200, R"({"ip":"192.0.2.7"})"}, Case{"404 Not Found", 404, "missing"},
                          Case{"301 Moved Permanently", 301, ""}}) {
        auto pool = Pool{};
        const auto server = test::WebServer{answer(response(c.status_, c.body_))};
        const auto services = Services{server.Port(), server.Port()};
        const auto out = http(pool, "localhost", "/api/v1?x=1");

        ASSERT_TRUE(out.response_.has_value()) << out.error_;
        EXPECT_EQ(out.response_->result_int(), c.code_);
        EXPECT_EQ(out.response_->body(), c.body_);
        EXPECT_EQ(out.calls_, 1);
        EXPECT_EQ(server.Request(),
                  "GET /api/v1?x=1 HTTP/1.1\r\nHost: localhost\r\nUser-Agent: Boost.Beast/357\r\n\r\n");
    }
}

TEST(WebRequest, BoundsTheResponse)
{
    const auto limit = std::size_t{8388608};
    struct Case
    {
        std::string reply_;
        bool accepted_;
    };
    const auto big = std::string(limit, 'x');
    const auto cases = {
        Case{response("200 OK", big), true},
        Case{response("200 OK", big + "x"), false},
        // A chunked body that grows past the limit is refused the same way.
        Case{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n800000\r\n" + big +
                 "\r\n1\r\nx\r\n0\r\n\r\n",
             false},
        Case{"HTTP/1.1 200 OK\r\nX-Filler: " + std::string(8192, 'a') + "\r\nContent-Length: 0\r\n\r\n",
             false},
        // The peer closes in the middle of the header.
        Case{"HTTP/1.1 200 OK\r\nContent-Le", false},
        Case{"not http at all\r\n\r\n", false},
    };

    for (const auto& c : cases) {
        auto pool = Pool{};
        const auto server = test::WebServer{answer(c.reply_)};
        const auto services = Services{server.Port(), server.Port()};
        const auto out = http(pool, "localhost", "/");

        EXPECT_EQ(out.calls_, 1);

        if (c.accepted_) {
            ASSERT_TRUE(out.response_.has_value()) << out.error_;
            EXPECT_EQ(out.response_->body().size(), limit);
        } else {
            EXPECT_FALSE(out.response_.has_value());
            EXPECT_TRUE(
                starts_with(out.error_, "Failed to receive GET response from host: localhost, Error: "))
                << out.error_;
        }
    }
}

TEST(WebRequest, ConnectionAndNameFailures)
{
    auto pool = Pool{};
    auto unused = std::optional<test::WebServer>{std::in_place, silent(), false, 8, false};
    const auto port = unused->Port();
    unused.reset();
    const auto services = Services{port, port};

    const auto refused = http(pool, "localhost", "/");
    EXPECT_EQ(refused.calls_, 1);
    EXPECT_EQ(refused.error_, "Failed to connect to host: localhost, Error: Connection refused");

    const auto unknown = http(pool, "nowhere.invalid", "/");
    EXPECT_EQ(unknown.calls_, 1);
    EXPECT_TRUE(starts_with(unknown.error_, "Failed to resolve host: nowhere.invalid, Error: "))
        << unknown.error_;
}

TEST(WebRequest, CallbackRunsOnceEvenWhenNeverStarted)
{
    auto pool = Pool{};
    auto calls = 0;
    auto error = std::string{};
    const auto callback = [&](std::future<asio::WebResponse>&& future) {
        ++calls;

        try {
            future.get();
        } catch (const std::exception& e) {
            error = e.what();
        }
    };

    {
        // Not owned by a shared_ptr: Start refuses, and the object later reports that it never ran.
        auto request = asio::HTTP{"localhost", "/", pool.io_, asio::WebCallback{callback}};
        EXPECT_THROW(request.Start(), std::bad_weak_ptr);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "asio operation interrupted");

    {
        auto request = std::make_shared<asio::HTTP>("localhost", "/", pool.io_, asio::WebCallback{callback});
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(error, "asio operation interrupted");

    // No callback at all: the request runs and its outcome is dropped.
    const auto server = test::WebServer{answer(response("200 OK", "{}"))};
    const auto services = Services{server.Port(), server.Port()};
    auto released = std::promise<void>{};
    {
        auto request = std::shared_ptr<asio::HTTP>{
            new asio::HTTP{"localhost", "/", pool.io_, asio::WebCallback{}}, [&](asio::HTTP* p) {
                delete p;
                released.set_value();
            }};
        boost::asio::post(pool.io_, [request] { request->Start(); });
    }
    EXPECT_EQ(std::future_status::ready, released.get_future().wait_for(20s));
}

TEST(WebRequest, HttpsAgainstAServerThatSpeaksNoTls)
{
    auto pool = Pool{};
    auto tls = asio::make_tls_context(asio::TLS::tls1_3);

    for (const auto& reply : {response("200 OK", "{}"), std::string(100000, '\x16')}) {
        const auto server = test::WebServer{answer(reply), false};
        const auto services = Services{server.Port(), server.Port()};
        const auto out = https(pool, tls, "localhost", "/");
        EXPECT_EQ(out.calls_, 1);
        EXPECT_TRUE(starts_with(out.error_, "Handshake failed to host: localhost, Error: ")) << out.error_;
    }
}

TEST(WebRequest, TlsContexts)
{
    const auto certs = asio::embedded_certificates();
    ASSERT_EQ(certs.size(), 1u);
    EXPECT_TRUE(certs.front().starts_with("# ISRG Root X1\n-----BEGIN CERTIFICATE-----"));

    for (const auto& [version, protocol] :
         {std::pair{asio::TLS::tls1_2, TLS1_2_VERSION}, std::pair{asio::TLS::tls1_3, TLS1_3_VERSION}}) {
        auto context = asio::make_tls_context(version);
        auto* native = context.native_handle();
        EXPECT_EQ(::SSL_CTX_get_min_proto_version(native), protocol);
        EXPECT_EQ(::SSL_CTX_get_max_proto_version(native), protocol);
        EXPECT_EQ(::SSL_CTX_get_verify_mode(native), SSL_VERIFY_PEER);

        const auto options = ::SSL_CTX_get_options(native);
        for (const auto bit : {SSL_OP_NO_COMPRESSION, SSL_OP_NO_SSLv3, SSL_OP_NO_TLSv1, SSL_OP_NO_TLSv1_1}) {
            EXPECT_EQ(options & bit, bit);
        }
        EXPECT_EQ((options & SSL_OP_NO_TLSv1_2) != 0, asio::TLS::tls1_3 == version);

        // The embedded authority is among the trusted ones.
        auto found = false;
        auto* objects = ::X509_STORE_get0_objects(::SSL_CTX_get_cert_store(native));
        for (auto i = 0; i < sk_X509_OBJECT_num(objects); ++i) {
            auto* cert = ::X509_OBJECT_get0_X509(sk_X509_OBJECT_value(objects, i));
            if (nullptr == cert) { continue; }
            char name[256]{};
            ::X509_NAME_oneline(::X509_get_subject_name(cert), name, sizeof(name));
            found = found || std::string_view{name}.find("CN = ISRG Root X1") != std::string_view::npos ||
                    std::string_view{name}.find("CN=ISRG Root X1") != std::string_view::npos;
        }
        EXPECT_TRUE(found);
    }
}

/// Real servers on loopback: Python's http.server, stunnel4 and openssl s_server in front of it, with a test
/// certificate authority that reaches the TLS contexts through SSL_CERT_FILE.
class WebRequestPeer : public ::testing::Test
{
protected:
    test::TempDir dir_{};
    std::filesystem::path www_{dir_.Path() / "www"};
    unsigned short http_port_{test::FreePort()};
    std::optional<test::Process> http_server_{};
    std::vector<std::unique_ptr<test::Process>> tls_servers_{};
    Pool pool_{};

    static auto tool(std::string_view name) -> std::string
    {
        return KESSAL_SOURCE_DIR "/tools/peers/"s + std::string{name};
    }

    auto SetUp() -> void override
    {
        std::filesystem::create_directories(www_);
        std::ofstream{www_ / "fee.json"} << R"({"fastestFee":12,"halfHourFee":8})";
        ASSERT_EQ(test::run({"bash", tool("test-ca"), dir_.Path().string()}).status_, 0);
        // A certificate for localhost that no trusted authority signed.
        ASSERT_EQ(
            test::run({"sh", "-c",
                       "cd \"$1\" && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                       "-nodes -days 2 "
                       "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout untrusted.key "
                       "-out untrusted.crt 2>/dev/null && cat untrusted.crt untrusted.key > untrusted.pem",
                       "sh", dir_.Path().string()})
                .status_,
            0);
        ::setenv("SSL_CERT_FILE", (dir_.Path() / "ca.pem").c_str(), 1);
        http_server_.emplace(std::vector<std::string>{"/usr/bin/python3", "-m", "http.server",
                                                      std::to_string(http_port_), "--bind", "127.0.0.1",
                                                      "--directory", www_.string()},
                             dir_.Path() / "http.log");
        ASSERT_TRUE(test::WaitForPort(http_port_, 20s));
    }

    auto TearDown() -> void override
    {
        tls_servers_.clear();
        http_server_.reset();
        ::unsetenv("SSL_CERT_FILE");
    }

    /// stunnel4 in front of the HTTP server, presenting `certificate`; returns its port.
    auto stunnel(std::string_view certificate) -> unsigned short
    {
        const auto port = test::FreePort();
        tls_servers_.emplace_back(std::make_unique<test::Process>(
            std::vector<std::string>{tool("stunnel"), std::to_string(port), std::to_string(http_port_),
                                     (dir_.Path() / certificate).string(), dir_.Path().string()},
            dir_.Path() / "stunnel.out"));
        EXPECT_TRUE(test::WaitForPort(port, 20s));

        return port;
    }

    /// openssl s_server serving the web folder over TLS 1.3 only; returns its port.
    auto s_server() -> unsigned short
    {
        const auto port = test::FreePort();
        tls_servers_.emplace_back(std::make_unique<test::Process>(
            std::vector<std::string>{
                "/bin/sh", "-c",
                "cd '" + www_.string() + "' && exec openssl s_server -WWW -tls1_3 -quiet -accept 127.0.0.1:" +
                    std::to_string(port) + " -cert '" + (dir_.Path() / "localhost.crt").string() +
                    "' -key '" + (dir_.Path() / "localhost.key").string() + "'"},
            dir_.Path() / "s_server.out"));
        EXPECT_TRUE(test::WaitForPort(port, 20s));

        return port;
    }
};

TEST_F(WebRequestPeer, HttpJsonAndMissingFile)
{
    const auto services = Services{http_port_, http_port_};

    const auto found = http(pool_, "localhost", "/fee.json");
    ASSERT_TRUE(found.response_.has_value()) << found.error_;
    EXPECT_EQ(found.response_->result_int(), 200u);
    EXPECT_EQ(found.response_->body(), R"({"fastestFee":12,"halfHourFee":8})");
    EXPECT_EQ(found.calls_, 1);

    const auto missing = http(pool_, "localhost", "/nothing.json");
    ASSERT_TRUE(missing.response_.has_value()) << missing.error_;
    EXPECT_EQ(missing.response_->result_int(), 404u);
}

TEST_F(WebRequestPeer, HttpsThroughStunnel)
{
    const auto services = Services{http_port_, stunnel("localhost.pem")};

    for (const auto version : {asio::TLS::tls1_2, asio::TLS::tls1_3}) {
        auto tls = asio::make_tls_context(version);
        const auto found = https(pool_, tls, "localhost", "/fee.json");
        ASSERT_TRUE(found.response_.has_value()) << found.error_;
        EXPECT_EQ(found.response_->result_int(), 200u);
        EXPECT_EQ(found.response_->body(), R"({"fastestFee":12,"halfHourFee":8})");
        EXPECT_EQ(found.calls_, 1);

        const auto missing = https(pool_, tls, "localhost", "/nothing.json");
        ASSERT_TRUE(missing.response_.has_value()) << missing.error_;
        EXPECT_EQ(missing.response_->result_int(), 404u);
    }
}

TEST_F(WebRequestPeer, HttpsRefusesWrongHostAndUntrustedChain)
{
    for (const auto* certificate : {"elsewhere.pem", "untrusted.pem"}) {
        const auto services = Services{http_port_, stunnel(certificate)};
        auto tls = asio::make_tls_context(asio::TLS::tls1_3);
        const auto out = https(pool_, tls, "localhost", "/fee.json");

        EXPECT_FALSE(out.response_.has_value()) << certificate;
        EXPECT_TRUE(starts_with(out.error_, "Handshake failed to host: localhost, Error: ")) << out.error_;
        EXPECT_EQ(out.calls_, 1);
    }
}

TEST_F(WebRequestPeer, OpensslServerSpeaksOnlyTls13)
{
    const auto services = Services{http_port_, s_server()};

    auto tls13 = asio::make_tls_context(asio::TLS::tls1_3);
    const auto found = https(pool_, tls13, "localhost", "/fee.json");
    ASSERT_TRUE(found.response_.has_value()) << found.error_;
    EXPECT_EQ(found.response_->result_int(), 200u);
    EXPECT_EQ(found.response_->body(), R"({"fastestFee":12,"halfHourFee":8})");

    auto tls12 = asio::make_tls_context(asio::TLS::tls1_2);
    const auto refused = https(pool_, tls12, "localhost", "/fee.json");
    EXPECT_FALSE(refused.response_.has_value());
    EXPECT_TRUE(starts_with(refused.error_, "Handshake failed to host: localhost, Error: "))
        << refused.error_;
}

// One budget of ten seconds from the start of the connection covers every step.
TEST_F(WebRequestPeer, SilentAndSlowServersTimeOut)
{
    const auto within_deadline = [](const Outcome& out) { return out.took_ > 9s && out.took_ < 15s; };
    const auto drip = [](const test::WebServer::Send& send, const std::atomic<bool>& stopping) {
        send("HTTP/1.1 200 OK\r\n");
        while ((false == stopping) && send("X")) {
            std::this_thread::sleep_for(200ms);
        }
    };

    {
        const auto server = test::WebServer{silent()};
        const auto services = Services{server.Port(), server.Port()};
        const auto plain = http(pool_, "localhost", "/");
        EXPECT_TRUE(starts_with(plain.error_, "Failed to receive GET response from host: localhost, Error: "))
            << plain.error_;
        EXPECT_TRUE(within_deadline(plain));
    }
    {
        const auto server = test::WebServer{silent(), false};
        const auto services = Services{server.Port(), server.Port()};
        auto tls = asio::make_tls_context(asio::TLS::tls1_3);
        const auto secure = https(pool_, tls, "localhost", "/");
        EXPECT_TRUE(starts_with(secure.error_, "Handshake failed to host: localhost, Error: "))
            << secure.error_;
        EXPECT_TRUE(within_deadline(secure));
    }
    {
        const auto server = test::WebServer{drip};
        const auto services = Services{server.Port(), server.Port()};
        const auto slow = http(pool_, "localhost", "/");
        EXPECT_TRUE(starts_with(slow.error_, "Failed to receive GET response from host: localhost, Error: "))
            << slow.error_;
        EXPECT_TRUE(within_deadline(slow));
        EXPECT_EQ(slow.calls_, 1);
    }
}
} // namespace network_asio_web_request_tests
} // namespace
