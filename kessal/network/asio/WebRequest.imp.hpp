#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/network/asio/WebService.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::network::asio
{
/// What a one-shot request delivers: the whole HTTP/1.1 response, whatever its status.
using WebResponse = boost::beast::http::response<boost::beast::http::string_body>;
/// Runs once, when the request object goes, with the response or the error that ended the request.
using WebCallback = std::function<void(std::future<WebResponse>&&)>;

/// One GET request against one host, run entirely on the io_context it is given. The transport supplies
/// `get_stream()`, `service()`, and for TLS `handshake()`; everything else is shared.
///
/// The object must be owned by a std::shared_ptr before `Start`; every pending step keeps it alive, and the
/// callback runs when the last reference goes, on the thread that drops it.
template <typename Transport>
class WebRequest : virtual public util::pmr::Allocated, public std::enable_shared_from_this<Transport>
{
public:
    static constexpr auto user_agent_ = std::string_view{"Boost.Beast/357"};
    static constexpr auto deadline_ = std::chrono::seconds{10};
    static constexpr auto header_limit_ = std::uint32_t{8192};
    static constexpr auto body_limit_ = std::uint64_t{8388608};

    /// Begins the request and returns at once. Throws std::bad_weak_ptr when no shared_ptr owns the object.
    auto Start() -> void;

    WebRequest(const WebRequest&) = delete;
    WebRequest(WebRequest&&) = delete;
    auto operator=(const WebRequest&) -> WebRequest& = delete;
    auto operator=(WebRequest&&) -> WebRequest& = delete;

    ~WebRequest() override;

protected:
    using tcp = boost::asio::ip::tcp;

    const std::pmr::string host_;
    const std::pmr::string target_;
    boost::asio::io_context& asio_;

    WebRequest(std::string_view host, std::string_view target, boost::asio::io_context& asio,
               WebCallback&& cb, allocator_type alloc) noexcept;

    /// Stores an error text unless an outcome is already stored.
    auto fail(std::string_view text) noexcept -> void;
    /// Stores the exception in flight unless an outcome is already stored.
    auto fail_current() noexcept -> void;
    /// Both transports go on with the request once their stream is connected (and, for TLS, secured).
    auto request() noexcept -> void;

private:
    bool finished_;
    std::promise<WebResponse> promise_;
    WebCallback callback_;
    tcp::resolver resolver_;
    std::optional<tcp::resolver::results_type> endpoints_;
    std::optional<boost::beast::http::request<boost::beast::http::empty_body>> request_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::response_parser<boost::beast::http::string_body>> response_;

    [[nodiscard]] auto self() -> Transport& { return static_cast<Transport&>(*this); }

    auto resolve() -> void;
    auto connect() noexcept -> void;
    auto get_response() noexcept -> void;
    auto finish() noexcept -> void;
};

/// A plain-HTTP request on port 80.
class HTTP final : public WebRequest<HTTP>
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    HTTP(std::string_view host, std::string_view target, boost::asio::io_context& asio, WebCallback&& cb,
         allocator_type alloc = {})
    noexcept;

    ~HTTP() final;

private:
    friend WebRequest<HTTP>;

    std::optional<boost::beast::tcp_stream> stream_;

    static auto service() -> std::string;

    auto get_stream() -> boost::beast::tcp_stream&;
    auto handshake() noexcept -> void;
};
} // namespace kessal::network::asio
