#include <boost/beast/http.hpp>
#include <gtest/gtest.h>

#include <string>

#include "evmrpc/common/datatypes/Logger.hpp"
#include "evmrpc/common/rpc/Network.hpp"
#include "evmrpc/common/rpc/Network.imp.hpp"
#include "tests/evmrpc/LogCapture.hpp"
#include "tests/evmrpc/NodeStack.hpp"
#include "tests/support/Process.hpp"

namespace
{
namespace common_rpc_network_tests
{
using namespace redezevado::common::rpc;
namespace http = boost::beast::http;

auto logger()
{
    return redezevado::common::datatypes::Logger{{"evm_network_tests", 2, 0}}.logger;
}

auto header(const nlohmann::json& request, const std::string& name) -> std::string
{
    for (const auto& field : request["headers"]) {
        if (field[0] == name) return field[1];
    }
    return "<absent>";
}

TEST(EvmHttps, RequestHeaders)
{
    const auto get = create_http_header(http::verb::get, "node.example", "/v2/api?x=1", "ignored", "");
    EXPECT_EQ(get.target(), "/v2/api?x=1");
    EXPECT_EQ(get[http::field::host], "node.example");
    EXPECT_EQ(get[http::field::user_agent], "Boost.Beast/357");
    EXPECT_EQ(get[http::field::content_type], "application/json");
    EXPECT_EQ(get.count(http::field::content_length), 0u);
    EXPECT_EQ(get.count(http::field::authorization), 0u);
    EXPECT_TRUE(get.body().empty());

    const auto post = create_http_header(http::verb::post, "node.example", "/", "", "secret");
    EXPECT_EQ(post[http::field::content_length], "0");
    EXPECT_EQ(post[http::field::authorization], "secret");
}

TEST(EvmHttps, ShutdownOfAStreamNeverMade)
{
    const auto log = test::evm::LogCapture{logger()};
    auto stream = NetworkStream{logger(), "localhost", "443", default_request_timeout};
    EXPECT_FALSE(stream.shutdown().has_error());
    EXPECT_TRUE(
        log.Contains("warning Shutdown called but stream was never created for endpoint localhost:443"));
}

TEST(EvmHttps, RefusedConnection)
{
    const auto port = std::to_string(test::FreePort());
    const auto log = test::evm::LogCapture{logger()};
    const auto reply = http_post_request_ssl(logger(), "127.0.0.1", port, "/", "", "{}");
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.get_error().rfind("Failed to connect endpoint 127.0.0.1:" + port + " | error code: ", 0),
              0u)
        << reply.get_error();
    EXPECT_TRUE(
        log.Contains("error Stream has not been correctly shutdown, err: Error occured during shutdown "
                     "endpoint 127.0.0.1:" +
                     port))
        << log.Text();
}

TEST(EvmHttpsPeer, ExchangesWithTheTrustedNodeAndSendsOnlyItsHeaders)
{
    const auto stack = test::evm::NodeStack{};
    const auto port = std::to_string(stack.TlsPort());
    const auto body = std::string{R"({"jsonrpc":"2.0","method":"eth_chainId","params":[],"id":"1"})"};
    const auto post =
        http_post_request_ssl(logger(), "localhost", port, "/", stack.CaPem(), std::string{body});
    ASSERT_TRUE(post.has_value()) << post.get_error();
    EXPECT_NE(post.get_value().find("\"0x7a69\""), std::string::npos) << post.get_value();
    // Whatever the status, the body is the value.
    const auto get =
        http_get_request_ssl(logger(), "localhost", port, "/status?x=1", stack.CaPem(), "Bearer k");
    ASSERT_TRUE(get.has_value()) << get.get_error();

    const auto requests = stack.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["request_line"], "POST / HTTP/1.1");
    EXPECT_EQ(header(requests[0], "Host"), "localhost");
    EXPECT_EQ(header(requests[0], "User-Agent"), "Boost.Beast/357");
    EXPECT_EQ(header(requests[0], "Content-Type"), "application/json");
    EXPECT_EQ(header(requests[0], "Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(header(requests[0], "Authorization"), "<absent>");
    EXPECT_EQ(requests[0]["headers"].size(), 4u);
    EXPECT_EQ(requests[1]["request_line"], "GET /status?x=1 HTTP/1.1");
    EXPECT_EQ(header(requests[1], "Content-Length"), "<absent>");
    EXPECT_EQ(header(requests[1], "Content-Type"), "application/json");
    EXPECT_EQ(header(requests[1], "Authorization"), "Bearer k");
}

TEST(EvmHttpsPeer, UntrustedCertificatesFailTheHandshake)
{
    const auto elsewhere =
        test::evm::NodeStack{{.node = test::evm::Node::anvil, .fault = {}, .certificate = "elsewhere"}};
    const auto port = std::to_string(elsewhere.TlsPort());
    const auto handshake = "Failed to handshake with endpoint localhost:" + port + " | error code: ";

    const auto other_name = http_post_request_ssl(logger(), "localhost", port, "/", elsewhere.CaPem(), "{}");
    ASSERT_FALSE(other_name.has_value());
    EXPECT_EQ(other_name.get_error().rfind(handshake, 0), 0u) << other_name.get_error();

    // Without the test authority only the system store decides, and it does not know it.
    const auto system_only = http_post_request_ssl(logger(), "localhost", port, "/", "", "{}");
    ASSERT_FALSE(system_only.has_value());
    EXPECT_EQ(system_only.get_error().rfind(handshake, 0), 0u) << system_only.get_error();

    const auto log = test::evm::LogCapture{logger()};
    const auto garbage = http_post_request_ssl(logger(), "localhost", port, "/", "not a certificate", "{}");
    ASSERT_FALSE(garbage.has_value());
    EXPECT_TRUE(log.Contains("warning Failed to load custom certificate: load_root_certificates error msg:"))
        << log.Text();
    EXPECT_TRUE(log.Contains(", falling back to system certs"));
    EXPECT_TRUE(elsewhere.Requests().empty());
}
} // namespace common_rpc_network_tests
} // namespace
