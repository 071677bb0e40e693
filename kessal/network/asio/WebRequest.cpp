#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/verb.hpp>
#include <boost/beast/http/write.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <mutex>
#include <stdexcept>
#include <utility>

#include "kessal/network/asio/HTTPS.imp.hpp"
#include "kessal/network/asio/WebRequest.imp.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::network::asio::internal
{
namespace
{
struct Services
{
    std::mutex lock_{};
    std::string http_{"http"};
    std::string https_{"https"};
};

auto services() noexcept -> Services&
{
    static auto data = Services{};

    return data;
}
} // namespace

auto SetWebServices(std::string_view http, std::string_view https) noexcept -> void
{
    auto& data = services();
    auto lock = std::lock_guard{data.lock_};
    data.http_ = http.empty() ? std::string_view{"http"} : http;
    data.https_ = https.empty() ? std::string_view{"https"} : https;
}

auto WebService(bool secure) -> std::string
{
    auto& data = services();
    auto lock = std::lock_guard{data.lock_};

    return secure ? data.https_ : data.http_;
}
} // namespace kessal::network::asio::internal

namespace kessal::network::asio
{
namespace http = boost::beast::http;

template <typename Transport>
WebRequest<Transport>::WebRequest(std::string_view host, std::string_view target,
                                  boost::asio::io_context& asio, WebCallback&& cb,
                                  allocator_type alloc) noexcept
    : Allocated(alloc)
    , host_(host, alloc)
    , target_(target, alloc)
    , asio_(asio)
    , finished_(false)
    , promise_()
    , callback_(std::move(cb))
    , resolver_(asio_)
    , endpoints_()
    , request_()
    , buffer_()
    , response_()
{}

template <typename Transport>
auto WebRequest<Transport>::Start() -> void
{
    // Throws std::bad_weak_ptr before anything starts when no shared_ptr owns the object.
    auto me = this->shared_from_this();

    try {
        resolve();
    } catch (...) {
        fail_current();
    }
}

template <typename Transport>
auto WebRequest<Transport>::resolve() -> void
{
    resolver_.async_resolve(host_, Transport::service(),
                            [me = this->shared_from_this()](const boost::system::error_code& ec,
                                                            tcp::resolver::results_type results) {
                                if (ec) {
                                    me->fail("Failed to resolve host: " + std::string{me->host_} +
                                             ", Error: " + ec.message());
                                } else {
                                    me->endpoints_.emplace(std::move(results));
                                    me->connect();
                                }
                            });
}

template <typename Transport>
auto WebRequest<Transport>::connect() noexcept -> void
{
    try {
        auto& stream = boost::beast::get_lowest_layer(self().get_stream());
        stream.async_connect(*endpoints_, [me = this->shared_from_this()](const boost::system::error_code& ec,
                                                                          const tcp::endpoint&) {
            if (boost::beast::error::timeout == ec) {
                me->fail("Timed out connecting to host: " + std::string{me->host_});
            } else if (ec) {
                me->fail("Failed to connect to host: " + std::string{me->host_} + ", Error: " + ec.message());
            } else {
                me->self().handshake();
            }
        });
    } catch (...) {
        fail_current();
    }
}

template <typename Transport>
auto WebRequest<Transport>::request() noexcept -> void
{
    try {
        auto& message = request_.emplace(http::verb::get, target_, 11);
        message.set(http::field::host, host_);
        message.set(http::field::user_agent, user_agent_);
        http::async_write(self().get_stream(), message,
                          [me = this->shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                              if (ec) {
                                  me->fail("Failed to send GET request to host: " + std::string{me->host_} +
                                           ", Error: " + ec.message());
                              } else {
                                  me->get_response();
                              }
                          });
    } catch (...) {
        fail_current();
    }
}

template <typename Transport>
auto WebRequest<Transport>::get_response() noexcept -> void
{
    try {
        auto& parser = response_.emplace();
        parser.header_limit(header_limit_);
        parser.body_limit(body_limit_);
        http::async_read(self().get_stream(), buffer_, parser,
                         [me = this->shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                             if (ec) {
                                 me->fail("Failed to receive GET response from host: " +
                                          std::string{me->host_} + ", Error: " + ec.message());
                             } else {
                                 me->finish();
                             }
                         });
    } catch (...) {
        fail_current();
    }
}

template <typename Transport>
auto WebRequest<Transport>::finish() noexcept -> void
{
    if (finished_) { return; }

    try {
        promise_.set_value(response_->release());
        finished_ = true;
    } catch (...) {
        fail_current();
    }
}

template <typename Transport>
auto WebRequest<Transport>::fail(std::string_view text) noexcept -> void
{
    if (finished_) { return; }

    try {
        promise_.set_exception(std::make_exception_ptr(std::runtime_error{std::string{text}}));
    } catch (...) {}

    finished_ = true;
}

template <typename Transport>
auto WebRequest<Transport>::fail_current() noexcept -> void
{
    if (finished_) { return; }

    try {
        promise_.set_exception(std::current_exception());
    } catch (...) {}

    finished_ = true;
}

template <typename Transport>
WebRequest<Transport>::~WebRequest()
{
    fail("asio operation interrupted");

    if (callback_) {
        auto future = promise_.get_future();
        // An exception escaping the callback ends the process: the destructor is noexcept.
        callback_(std::move(future));
        callback_ = {};
    }
}

HTTP::HTTP(std::string_view host, std::string_view target, boost::asio::io_context& asio, WebCallback&& cb,
           allocator_type alloc) noexcept
    : Allocated(alloc)
    , WebRequest<HTTP>(host, target, asio, std::move(cb), alloc)
    , stream_()
{}

auto HTTP::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto HTTP::get_stream() -> boost::beast::tcp_stream&
{
    if (false == stream_.has_value()) {
        stream_.emplace(asio_);
        stream_->expires_after(deadline_);
    }

    return *stream_;
}

auto HTTP::handshake() noexcept -> void
{
    request();
}

auto HTTP::service() -> std::string
{
    return internal::WebService(false);
}

HTTP::~HTTP() = default;

HTTPS::HTTPS(std::string_view host, std::string_view target, boost::asio::io_context& asio,
             boost::asio::ssl::context& tls, WebCallback&& cb, allocator_type alloc) noexcept
    : Allocated(alloc)
    , WebRequest<HTTPS>(host, target, asio, std::move(cb), alloc)
    , tls_(tls)
    , stream_()
{}

auto HTTPS::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto HTTPS::get_stream() -> Stream&
{
    if (false == stream_.has_value()) {
        auto& stream = stream_.emplace(asio_, tls_);

        // SSL_set_tlsext_host_name is a macro whose cast of the name warns; the call it stands for is this.
        if (1 != ::SSL_ctrl(stream.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                            const_cast<char*>(host_.c_str()))) {
            const auto error = boost::system::error_code{static_cast<int>(::ERR_get_error()),
                                                         boost::asio::error::get_ssl_category()};
            stream_.reset();

            throw std::runtime_error{"Error calling SSL_set_tlsext_host_name for host: " +
                                     std::string{host_} + ", Error: " + error.message()};
        }

        stream.set_verify_callback(boost::asio::ssl::host_name_verification{std::string{host_}});
        boost::beast::get_lowest_layer(stream).expires_after(deadline_);
    }

    return *stream_;
}

auto HTTPS::handshake() noexcept -> void
{
    try {
        get_stream().async_handshake(boost::asio::ssl::stream_base::client,
                                     [me = shared_from_this()](const boost::system::error_code& ec) {
                                         if (ec) {
                                             me->fail("Handshake failed to host: " + std::string{me->host_} +
                                                      ", Error: " + ec.message());
                                         } else {
                                             me->request();
                                         }
                                     });
    } catch (...) {
        fail_current();
    }
}

auto HTTPS::service() -> std::string
{
    return internal::WebService(true);
}

// The connection is closed without waiting for the server's close_notify: the response is complete (its
// length is known from its framing), and a server that never answers the notice would hold a pool thread.
HTTPS::~HTTPS() = default;

template class WebRequest<HTTP>;
template class WebRequest<HTTPS>;
} // namespace kessal::network::asio
