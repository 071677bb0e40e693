#include "evmrpc/common/rpc/Network.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/dynamic_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <spdlog/spdlog.h>

#include <exception>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/rpc/Network.imp.hpp"

namespace redezevado::common::rpc
{
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace ssl = boost::asio::ssl;
using algorithm::join;
using boost::asio::ip::tcp;
using Void = utils::Result<void, std::string>;
using Text = utils::Result<std::string, std::string>;

namespace
{
// Sent literally: peers and logs see this one product text.
constexpr auto user_agent = "Boost.Beast/357";
} // namespace

auto load_root_certificates(ssl::context& ctx, const std::string& root_certificates) -> Void
{
    auto result = Void{};
    if (root_certificates.empty()) return result;
    auto ec = boost::system::error_code{};
    ctx.add_certificate_authority(boost::asio::buffer(root_certificates.data(), root_certificates.size()),
                                  ec);
    if (ec) result.set_error(join("load_root_certificates error msg:", ec.message()));
    return result;
}

NetworkStream::NetworkStream(const std::shared_ptr<spdlog::logger>& logger, std::string_view host,
                             std::string_view port, std::chrono::milliseconds timeout)
    : logger_(logger)
    , host_(host)
    , port_(port)
    , deadline_(std::chrono::steady_clock::now() + timeout)
{}

NetworkStream::~NetworkStream()
{
    try {
        if (const auto done = shutdown(); done.has_error()) {
            SPDLOG_LOGGER_ERROR(logger_, "Stream has not been correctly shutdown, err: {}", done.get_error());
        }
    } catch (...) {}
}

auto NetworkStream::endpoint_tail(const boost::system::error_code& ec) const -> std::string
{
    return join(host_, ":", port_, " | error code: ", ec.message());
}

template <typename Start>
auto NetworkStream::run(Start&& start) -> boost::system::error_code
{
    auto ec = boost::system::error_code{boost::asio::error::would_block};
    std::forward<Start>(start)([&ec](const boost::system::error_code& e, auto&&...) { ec = e; });
    ioc_.restart();
    ioc_.run();
    return ec;
}

auto NetworkStream::create(const std::string& root_certificates) -> Void
{
    auto result = Void{};
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    try {
        ssl_ctx_.emplace(ssl::context::tls_client);
    } catch (const std::exception& e) {
        const auto text = join("Failed to initialize SSL context: ", e.what());
        SPDLOG_LOGGER_ERROR(logger_, "{}", text);
        return result.set_error(text);
    }
    SSL_CTX_set_min_proto_version(ssl_ctx_->native_handle(), TLS1_2_VERSION);
    if (const auto loaded = load_root_certificates(*ssl_ctx_, root_certificates); loaded.has_error()) {
        SPDLOG_LOGGER_WARN(logger_, "Failed to load custom certificate: {}, falling back to system certs",
                           loaded.get_error());
    }
    ssl_ctx_->set_verify_mode(ssl::verify_peer);
    auto ec = boost::system::error_code{};
    ssl_ctx_->set_default_verify_paths(ec);
    if (ec) return result.set_error(join("Failed to set default verify paths: ", ec.message()));
    stream_.reset();
    stream_.emplace(ioc_, *ssl_ctx_);
    return result;
}

auto NetworkStream::setup(const std::string& root_certificates) -> Void
{
    auto result = create(root_certificates);
    if (result.has_error()) return result;
    auto resolver = tcp::resolver{ioc_};
    const auto host = std::string{host_};
    if (SSL_set_tlsext_host_name(stream_->native_handle(), host.c_str()) != 1) {
        const auto ec = boost::system::error_code{static_cast<int>(::ERR_get_error()),
                                                  boost::asio::error::get_ssl_category()};
        return result.set_error(join("Failed to set SNI Hostname - endpoint ", endpoint_tail(ec)));
    }
    stream_->set_verify_callback(ssl::host_name_verification(host));

    // The resolver has no expiry of its own: a timer cancels it at the deadline.
    auto timer = boost::asio::steady_timer{ioc_, deadline_};
    auto timed_out = false;
    timer.async_wait([&](const boost::system::error_code& e) {
        if (!e) {
            timed_out = true;
            resolver.cancel();
        }
    });
    auto endpoints = tcp::resolver::results_type{};
    auto ec = run([&](auto&& done) {
        resolver.async_resolve(host_, port_, [&, done](const boost::system::error_code& e, auto found) {
            endpoints = std::move(found);
            timer.cancel();
            done(e);
        });
    });
    if (timed_out) ec = boost::asio::error::timed_out;
    if (ec) return result.set_error(join("Failed to resolve endpoint ", endpoint_tail(ec)));

    auto& socket = beast::get_lowest_layer(*stream_);
    socket.expires_at(deadline_);
    ec = run([&](auto&& done) { socket.async_connect(endpoints, done); });
    if (ec) return result.set_error(join("Failed to connect endpoint ", endpoint_tail(ec)));

    socket.expires_at(deadline_);
    ec = run([&](auto&& done) { stream_->async_handshake(ssl::stream_base::client, done); });
    if (ec) return result.set_error(join("Failed to handshake with endpoint ", endpoint_tail(ec)));
    return result;
}

auto NetworkStream::shutdown() -> Void
{
    auto result = Void{};
    if (!stream_) {
        SPDLOG_LOGGER_WARN(logger_, "Shutdown called but stream was never created for endpoint {}:{}", host_,
                           port_);
        return result;
    }
    auto ec = boost::system::error_code{};
    beast::get_lowest_layer(*stream_).socket().shutdown(tcp::socket::shutdown_both, ec);
    if (ec) result.set_error(join("Error occured during shutdown endpoint ", endpoint_tail(ec)));
    return result;
}

auto create_http_header(http::verb verb, const std::string& host, const std::string& target,
                        std::string&& body, const std::string& authorization)
    -> http::request<http::string_body>
{
    auto request = http::request<http::string_body>{};
    request.version(11);
    request.method(verb);
    if (!target.empty()) request.target(target);
    request.set(http::field::host, host);
    request.set(http::field::user_agent, user_agent);
    request.set(http::field::content_type, "application/json");
    if (verb == http::verb::post) request.body() = std::move(body);
    if (!authorization.empty()) request.set(http::field::authorization, authorization);
    request.prepare_payload();
    return request;
}

namespace
{
auto exchange(NetworkStream& stream, http::request<http::string_body>&& request, std::string_view method)
    -> Text
{
    auto result = Text{};
    auto& socket = beast::get_lowest_layer(stream.stream());
    socket.expires_at(stream.deadline());
    auto ec = stream.run([&](auto&& done) { http::async_write(stream.stream(), request, done); });
    if (ec) return result.set_error(join(method, " Failed to write, err: ", ec.message()));

    auto buffer = beast::flat_buffer{};
    auto response = http::response<http::dynamic_body>{};
    socket.expires_at(stream.deadline());
    ec = stream.run([&](auto&& done) { http::async_read(stream.stream(), buffer, response, done); });
    if (ec) return result.set_error(join(method, " Failed to read, err: ", ec.message()));
    return result.set_value(beast::buffers_to_string(response.body().data()));
}
} // namespace

auto http_get_request(const std::shared_ptr<spdlog::logger>&, NetworkStream& stream, const std::string& host,
                      const std::string& target, const std::string& authorization) -> Text
{
    return exchange(stream, create_http_header(http::verb::get, host, target, {}, authorization), "[GET]");
}

auto http_post_request(const std::shared_ptr<spdlog::logger>&, NetworkStream& stream, const std::string& host,
                       const std::string& target, std::string&& body) -> Text
{
    return exchange(stream, create_http_header(http::verb::post, host, target, std::move(body), {}),
                    "[POST]");
}

auto http_get_request_ssl(const std::shared_ptr<spdlog::logger>& logger, const std::string& host,
                          const std::string& port, const std::string& target,
                          const std::string& root_certificates, const std::string& authorization,
                          std::chrono::milliseconds timeout) -> Text
{
    auto stream = NetworkStream{logger, host, port, timeout};
    if (auto ready = stream.setup(root_certificates); ready.has_error()) {
        return Text{utils::Status::Error, ready.get_error()};
    }
    return http_get_request(logger, stream, host, target, authorization);
}

auto http_post_request_ssl(const std::shared_ptr<spdlog::logger>& logger, const std::string& host,
                           const std::string& port, const std::string& target,
                           const std::string& root_certificates, std::string&& body,
                           std::chrono::milliseconds timeout) -> Text
{
    auto stream = NetworkStream{logger, host, port, timeout};
    if (auto ready = stream.setup(root_certificates); ready.has_error()) {
        return Text{utils::Status::Error, ready.get_error()};
    }
    return http_post_request(logger, stream, host, target, std::move(body));
}
} // namespace redezevado::common::rpc
