#include "kessal/api/network/asio/Acceptors.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory_resource>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/core/AsioError.hpp"
#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/network/asio/SocketPrivate.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network::asio
{
using boost::asio::ip::tcp;
using kessal::network::asio::Endpoint;
using kessal::network::asio::SocketPrivate;

namespace
{
// After a failed accept (out of descriptors, for one) the listener waits before it tries again.
constexpr auto first_backoff_ = std::chrono::milliseconds{100};
constexpr auto last_backoff_ = std::chrono::milliseconds{10000};

/// One listening socket. Its handlers hold it by shared pointer; Stop closes it and drops late connections.
class Acceptor : public std::enable_shared_from_this<Acceptor>
{
public:
    auto Start() noexcept -> void
    {
        auto lock = std::lock_guard{lock_};
        start();
    }

    auto Stop() noexcept -> void
    {
        auto lock = std::lock_guard{lock_};

        if (false == running_) { return; }

        util::LogTrace()(std::source_location::current())("shutting down ")(key_).Flush();
        auto ec = boost::system::error_code{};
        retry_.cancel();
        acceptor_.cancel(ec);
        acceptor_.close(ec);
        running_ = false;
        util::LogTrace()(std::source_location::current())(key_)(" closed").Flush();
    }

    Acceptor(const Endpoint& endpoint, std::string key, boost::asio::io_context& context,
             Acceptors::Callback&& cb)
        : endpoint_(endpoint)
        , key_(std::move(key))
        , cb_(std::move(cb))
        , running_(false)
        , context_(context)
        , acceptor_(context_, endpoint_.Internal().data_.protocol())
        , socket_(context_)
        , retry_(context_)
        , backoff_(first_backoff_)
    {
        if (false == static_cast<bool>(cb_)) { throw std::runtime_error{"Invalid callback"}; }

        acceptor_.set_option(tcp::acceptor::reuse_address{true});
        acceptor_.bind(endpoint_.Internal().data_);
        acceptor_.listen(8);
    }

private:
    const Endpoint& endpoint_;
    const std::string key_;
    Acceptors::Callback cb_;
    bool running_;
    boost::asio::io_context& context_;
    tcp::acceptor acceptor_;
    tcp::socket socket_;
    boost::asio::steady_timer retry_;
    std::chrono::milliseconds backoff_;
    std::mutex lock_{};

    auto start() -> void
    {
        acceptor_.async_accept(
            socket_, [me = shared_from_this()](const boost::system::error_code& ec) { me->handler(ec); });
        running_ = true;
    }

    auto handler(const boost::system::error_code& ec) -> void
    {
        auto lock = std::lock_guard{lock_};

        if (false == running_) { return; }

        if (ec) {
            if (false == unexpected_asio_error(ec)) { return; }

            util::LogError()(std::source_location::current())("received asio error (")(ec.value())(") :")(
                ec.message())
                .Flush();
            socket_ = tcp::socket{context_};
            retry_.expires_after(backoff_);
            backoff_ = std::min(backoff_ * 2, last_backoff_);
            retry_.async_wait([me = shared_from_this()](const boost::system::error_code& error) {
                if (error) { return; }

                auto relock = std::lock_guard{me->lock_};

                if (me->running_) { me->start(); }
            });

            return;
        }

        util::LogVerbose()(std::source_location::current())("incoming connection request on ")(key_).Flush();
        backoff_ = first_backoff_;

        try {
            const auto remote = socket_.remote_endpoint();
            const auto bytes = kessal::network::asio::serialize(remote.address());
            auto peer = Endpoint{endpoint_.GetType(), bytes.Bytes(), endpoint_.GetPort()};
            cb_(std::make_shared<SocketPrivate>(context_, std::move(peer), std::move(socket_)));
        } catch (const std::exception& e) {
            // The peer went before its address could be read: nothing to hand out.
            util::LogVerbose()(std::source_location::current())(e.what()).Flush();
        }

        socket_ = tcp::socket{context_};
        start();
    }
};
} // namespace

class AcceptorsPrivate
{
public:
    boost::asio::io_context& context_;
    const util::alloc::Default alloc_;
    std::mutex lock_{};
    std::pmr::map<std::pmr::string, std::shared_ptr<Acceptor>, std::less<>> acceptors_;

    auto Stop() noexcept -> void
    {
        auto lock = std::lock_guard{lock_};

        for (auto& [key, acceptor] : acceptors_) {
            acceptor->Stop();
        }

        acceptors_.clear();
    }

    AcceptorsPrivate(boost::asio::io_context& context, util::alloc::Default alloc) noexcept
        : context_(context)
        , alloc_(alloc)
        , acceptors_(alloc)
    {}
    AcceptorsPrivate(const AcceptorsPrivate&) = delete;
    AcceptorsPrivate(AcceptorsPrivate&&) = delete;
    auto operator=(const AcceptorsPrivate&) -> AcceptorsPrivate& = delete;
    auto operator=(AcceptorsPrivate&&) -> AcceptorsPrivate& = delete;
    ~AcceptorsPrivate() { Stop(); }
};

Acceptors::Acceptors(boost::asio::io_context& context, util::alloc::Default alloc)
    : imp_(std::make_unique<AcceptorsPrivate>(context, alloc))
{}

auto Acceptors::Start(const Endpoint& endpoint, Callback cb) noexcept -> bool
{
    try {
        auto key = endpoint.str();
        auto lock = std::lock_guard{imp_->lock_};

        if (imp_->acceptors_.contains(std::string_view{key})) {
            throw std::runtime_error{"Listen socket already open on " + key};
        }

        auto acceptor =
            std::allocate_shared<Acceptor>(std::pmr::polymorphic_allocator<Acceptor>{imp_->alloc_}, endpoint,
                                           key, imp_->context_, std::move(cb));
        acceptor->Start();
        imp_->acceptors_.emplace(std::pmr::string{key, imp_->alloc_}, std::move(acceptor));
        util::LogConsole()("TCP socket opened for incoming connections on ")(key).Flush();

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Acceptors::Close(const Endpoint& endpoint) noexcept -> bool
{
    try {
        const auto key = endpoint.str();
        auto lock = std::lock_guard{imp_->lock_};

        if (auto found = imp_->acceptors_.find(std::string_view{key}); imp_->acceptors_.end() != found) {
            found->second->Stop();

            return true;
        }
    } catch (...) {}

    return false;
}

auto Acceptors::Stop() noexcept -> void
{
    imp_->Stop();
}

Acceptors::~Acceptors() = default;
} // namespace kessal::api::network::asio
