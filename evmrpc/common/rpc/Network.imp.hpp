#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/verb.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "evmrpc/common/utils/Result.hpp"

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::common::rpc
{
/// Adds PEM root certificates to a TLS context; an empty text adds nothing.
[[nodiscard]] auto load_root_certificates(boost::asio::ssl::context& ctx,
                                          const std::string& root_certificates)
    -> utils::Result<void, std::string>;

/// One TLS connection for one request and its reply. Every step shares one deadline set at construction.
class NetworkStream
{
public:
    using Stream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

    NetworkStream(const std::shared_ptr<spdlog::logger>& logger, std::string_view host, std::string_view port,
                  std::chrono::milliseconds timeout);
    NetworkStream(const NetworkStream&) = delete;
    auto operator=(const NetworkStream&) -> NetworkStream& = delete;
    ~NetworkStream();

    /// Makes the TLS context (TLS 1.2 or later, peer verified against the given roots and the system store)
    /// and the stream.
    [[nodiscard]] auto create(const std::string& root_certificates) -> utils::Result<void, std::string>;
    /// create, then server name, host-name check, resolve, connect and handshake.
    [[nodiscard]] auto setup(const std::string& root_certificates) -> utils::Result<void, std::string>;
    /// Closes the TCP connection in both directions.
    [[nodiscard]] auto shutdown() -> utils::Result<void, std::string>;

    /// Runs one asynchronous step to its end. The stream's expiry bounds reads, writes, connects and the
    /// handshake, so the step always completes.
    template <typename Start>
    auto run(Start&& start) -> boost::system::error_code;
    [[nodiscard]] auto stream() -> Stream& { return *stream_; }
    [[nodiscard]] auto deadline() const noexcept { return deadline_; }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::string_view host_;
    std::string_view port_;
    std::chrono::steady_clock::time_point deadline_;
    boost::asio::io_context ioc_;
    std::optional<boost::asio::ssl::context> ssl_ctx_;
    std::optional<Stream> stream_;

    [[nodiscard]] auto endpoint_tail(const boost::system::error_code& ec) const -> std::string;
};

[[nodiscard]] auto create_http_header(boost::beast::http::verb verb, const std::string& host,
                                      const std::string& target, std::string&& body,
                                      const std::string& authorization)
    -> boost::beast::http::request<boost::beast::http::string_body>;

/// One exchange on an established stream.
[[nodiscard]] auto http_get_request(const std::shared_ptr<spdlog::logger>& logger, NetworkStream& stream,
                                    const std::string& host, const std::string& target,
                                    const std::string& authorization)
    -> utils::Result<std::string, std::string>;
[[nodiscard]] auto http_post_request(const std::shared_ptr<spdlog::logger>& logger, NetworkStream& stream,
                                     const std::string& host, const std::string& target, std::string&& body)
    -> utils::Result<std::string, std::string>;
} // namespace redezevado::common::rpc
