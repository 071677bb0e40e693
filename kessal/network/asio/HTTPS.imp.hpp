#pragma once

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "kessal/network/asio/WebRequest.imp.hpp"

namespace kessal::network::asio
{
/// An HTTPS request on port 443: server name indication, the chain checked by the TLS context the creator
/// chose, and the certificate checked for the host name.
class HTTPS final : public WebRequest<HTTPS>
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// `tls` must outlive the request.
    HTTPS(std::string_view host, std::string_view target, boost::asio::io_context& asio,
          boost::asio::ssl::context& tls, WebCallback&& cb, allocator_type alloc = {})
    noexcept;

    ~HTTPS() final;

private:
    friend WebRequest<HTTPS>;

    using Stream = boost::asio::ssl::stream<boost::beast::tcp_stream>;

    boost::asio::ssl::context& tls_;
    std::optional<Stream> stream_;

    static auto service() -> std::string;

    auto get_stream() -> Stream&;
    auto handshake() noexcept -> void;
};
} // namespace kessal::network::asio
