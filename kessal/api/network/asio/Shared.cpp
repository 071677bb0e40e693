#include "kessal/api/network/asio/Shared.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/value.hpp>

#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <source_location>
#include <stdexcept>
#include <thread>

#include "kessal/api/network/asio/Context.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Thread.hpp"
#include "kessal/core/Timer.factory.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/asio/HTTPS.imp.hpp"
#include "kessal/network/asio/SocketPrivate.hpp"
#include "kessal/network/asio/TLSContext.imp.hpp"
#include "kessal/network/asio/WebRequest.imp.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"

namespace kessal::api::network::asio
{
namespace zmq = kessal::network::zeromq;
using kessal::network::asio::SocketPrivate;
using tcp = boost::asio::ip::tcp;

namespace
{
auto work_type(util::WorkType type) noexcept -> std::uint16_t
{
    return static_cast<std::uint16_t>(type);
}

/// The pools and what lives on them, stopped and destroyed together, the io_contexts before the TLS contexts
/// that requests still queued on them refer to.
struct Pools
{
    std::shared_ptr<boost::asio::ssl::context> tls12_;
    std::shared_ptr<boost::asio::ssl::context> tls13_;
    std::shared_ptr<Context> io_context_;
    std::shared_ptr<Context> thread_pool_;

    auto Stop() noexcept -> void
    {
        thread_pool_->Stop();
        io_context_->Stop();
    }
};
} // namespace

struct Shared::Imp
{
    const zmq::internal::Context& zmq_;
    const zmq::BatchID batch_id_;
    const std::string endpoint_;
    const bool test_;
    std::atomic<bool> running_;
    std::atomic<bool> initialized_;
    Pools pools_;
    // Guards the PUSH socket and the resolver: every reply is built and sent under it exclusively.
    mutable std::shared_timed_mutex lock_;
    mutable zmq::Socket to_actor_;
    std::shared_ptr<tcp::resolver> resolver_;
    mutable std::mutex notify_lock_;
    mutable std::map<std::string, std::pair<std::unique_ptr<std::mutex>, zmq::Socket>, std::less<>> notify_;
    Discovery discovery_;

    auto reply(const zmq::Envelope& id, std::uint16_t type, std::vector<std::string>&& body) const noexcept
        -> void
    {
        try {
            auto message = zmq::reply_to_message(id, &type, sizeof(type), true);

            for (const auto& frame : body) {
                message.AddFrame(std::string_view{frame});
            }

            if (2u > message.Payload().size()) { util::assertion_failure(); }

            auto lock = std::unique_lock{lock_};
            to_actor_.Internal().SendDeferred(std::move(message), std::source_location::current(), true);
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();
        }
    }

    auto notify(std::string_view endpoint) const noexcept -> void
    {
        if (endpoint.empty()) { return; }

        try {
            auto* entry = [&] {
                auto lock = std::lock_guard{notify_lock_};

                if (auto i = notify_.find(endpoint); notify_.end() != i) { return std::addressof(i->second); }

                auto socket = zmq_.MakeSocket(zmq::socket::Type::Publish);

                if (false == socket.ConnectNullTerminated(std::string{endpoint}.c_str())) {
                    throw std::runtime_error{"Failed to connect to notification endpoint"};
                }

                auto [i, added] = notify_.try_emplace(std::string{endpoint}, std::make_unique<std::mutex>(),
                                                      std::move(socket));

                return std::addressof(i->second);
            }();
            util::LogTrace()("notifying ")(endpoint).Flush();
            const auto type = work_type(util::WorkType::StateMachine);
            auto lock = std::lock_guard{*entry->first};

            if (false == entry->second.Internal().Send(zmq::tagged_message(&type, sizeof(type), true),
                                                       std::source_location::current(), true)) {
                throw std::runtime_error{"Failed to send notification"};
            }
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();
        }
    }

    auto post(std::function<void()> job) const noexcept -> bool
    {
        if (false == static_cast<bool>(job)) { util::assertion_failure(); }

        if (false == running_.load()) { return false; }

        try {
            boost::asio::post(static_cast<boost::asio::io_context&>(*pools_.io_context_), std::move(job));

            return true;
        } catch (...) {
            return false;
        }
    }

    Imp(const zmq::internal::Context& zmq, bool test, std::vector<Site>&& sites) noexcept(false)
        : zmq_(zmq)
        , batch_id_(zmq.PreallocateBatch())
        , endpoint_(zmq::MakeArbitraryInproc())
        , test_(test)
        , running_(false)
        , initialized_(false)
        , pools_{std::make_shared<boost::asio::ssl::context>(
                     kessal::network::asio::make_tls_context(kessal::network::asio::TLS::tls1_2)),
                 std::make_shared<boost::asio::ssl::context>(
                     kessal::network::asio::make_tls_context(kessal::network::asio::TLS::tls1_3)),
                 std::make_shared<Context>("asio_bg"), std::make_shared<Context>("task_scheduler")}
        , lock_()
        , to_actor_(zmq.MakeSocket(zmq::socket::Type::Push))
        , resolver_(
              std::make_shared<tcp::resolver>(static_cast<boost::asio::io_context&>(*pools_.io_context_)))
        , notify_lock_()
        , notify_()
        , discovery_(*pools_.io_context_, *pools_.tls12_, *pools_.tls13_, test, std::move(sites))
    {
        if (false == to_actor_.Connect(endpoint_)) { util::assertion_failure(); }
    }
};

Shared::Shared(const zmq::internal::Context& zmq, bool test, std::vector<Site> sites) noexcept(false)
    : imp_(std::make_unique<Imp>(zmq, test, std::move(sites)))
{}

auto Shared::Init(std::uint32_t io, std::uint32_t jobs) noexcept -> void
{
    auto lock = std::unique_lock{imp_->lock_};

    if (imp_->initialized_.exchange(true)) { util::assertion_failure(); }

    try {
        const auto asio = (0u == io) ? libzmq_thread_allocation() : io;
        const auto tasks = (0u == jobs) ? thread_pool_size() : jobs;

        if (false == imp_->pools_.io_context_->Init(asio, ThreadPriority::Normal)) {
            util::assertion_failure();
        }

        util::LogConsole()(" * asio initialized with ")(asio)(" threads").Flush();

        if (false == imp_->pools_.thread_pool_->Init(tasks, ThreadPriority::Normal)) {
            util::assertion_failure();
        }

        util::LogConsole()(" * Boost task scheduler initialized with ")(tasks)(" threads").Flush();
    } catch (const std::exception& e) {
        util::broken_invariant_stream()(e.what()).Abort();
    }

    imp_->running_.store(true);
}

namespace
{
auto check(const std::shared_ptr<const Shared>& self, const zmq::Envelope& id,
           const std::shared_ptr<SocketPrivate>& socket, bool quietWhenStopped) noexcept -> bool
{
    const auto* error = [&]() -> const char* {
        if (nullptr == self) { return "invalid self"; }
        if (nullptr == socket) { return "invalid socket"; }
        if (false == id.IsValid()) { return "invalid id"; }
        if (false == self->Running()) { return quietWhenStopped ? "" : "shutting down"; }

        return nullptr;
    }();

    if (nullptr == error) { return true; }

    if (0 != *error) { util::LogError()(std::source_location::current())(error).Flush(); }

    return false;
}

/// Routes the socket's outcome to the requester through the actor.
auto reply_for(std::shared_ptr<const Shared> self, const zmq::Envelope& id) -> SocketPrivate::Reply;
} // namespace

auto Shared::Connect(std::shared_ptr<const Shared> self, const zmq::Envelope& id,
                     std::shared_ptr<SocketPrivate> socket) noexcept -> bool
{
    if (false == check(self, id, socket, false)) { return false; }

    try {
        return socket->Connect(reply_for(std::move(self), id));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Shared::Receive(std::shared_ptr<const Shared> self, const zmq::Envelope& id, std::uint16_t type,
                     std::uint64_t bytes, std::shared_ptr<SocketPrivate> socket) noexcept -> bool
{
    if (false == check(self, id, socket, false)) { return false; }

    try {
        return socket->Receive(reply_for(std::move(self), id), type, bytes);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Shared::Transmit(std::shared_ptr<const Shared> self, const zmq::Envelope& id, std::string_view bytes,
                      std::shared_ptr<SocketPrivate> socket) noexcept -> bool
{
    if (false == check(self, id, socket, true)) { return false; }

    try {
        return socket->Transmit(reply_for(std::move(self), id), bytes);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

namespace
{
auto reply_for(std::shared_ptr<const Shared> self, const zmq::Envelope& id) -> SocketPrivate::Reply
{
    return [self = std::move(self), id = zmq::Envelope{id}](std::uint16_t type,
                                                            std::vector<std::string>&& body) {
        self->Reply(id, type, std::move(body));
    };
}
} // namespace

auto Shared::Resolve(std::shared_ptr<const Shared> self, const zmq::Envelope& id, std::string_view server,
                     std::uint16_t port) noexcept -> void
{
    if (nullptr == self) {
        util::LogVerbose()(std::source_location::current())("invalid self").Flush();

        return;
    }

    try {
        auto& imp = *self->imp_;
        auto lock = std::unique_lock{imp.lock_};

        if (false == imp.running_.load()) { return; }

        auto resolver = imp.resolver_;
        resolver->async_resolve(
            std::string{server}, std::to_string(port),
            [self, resolver, id = zmq::Envelope{id}, server = std::string{server},
             port](const boost::system::error_code& ec, const tcp::resolver::results_type& results) {
                auto body = std::vector<std::string>{};
                auto port_frame = std::string(sizeof(port), '\0');
                std::memcpy(port_frame.data(), &port, sizeof(port));

                if (ec) {
                    body = {std::string(1u, '\x00'), server, std::move(port_frame), ec.message()};
                } else {
                    body = {std::string(1u, '\x01'), server, std::move(port_frame)};

                    for (const auto& entry : results) {
                        const auto address = entry.endpoint().address();

                        if (address.is_v4()) {
                            const auto bytes = address.to_v4().to_bytes();
                            body.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                        } else {
                            const auto bytes = address.to_v6().to_bytes();
                            body.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                        }
                    }
                }

                self->Reply(id, work_type(util::WorkType::AsioResolve), std::move(body));
            });
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }
}

namespace
{
/// The first complete JSON text of the body; whatever follows it is ignored.
auto parse_json(std::string_view body) noexcept(false) -> boost::json::value
{
    auto parser = boost::json::parser{};
    parser.write_some(body);

    return parser.release();
}
} // namespace

auto Shared::FetchJson(std::shared_ptr<const Shared> self, std::string_view host, std::string_view path,
                       bool https, std::string_view notify) noexcept -> std::future<boost::json::value>
{
    if (nullptr == self) { util::assertion_failure(); }

    auto promise = std::make_shared<std::promise<boost::json::value>>();
    auto future = promise->get_future();

    try {
        auto callback = [self, promise, notify = std::string{notify}](
                            std::future<kessal::network::asio::WebResponse>&& response) {
            try {
                promise->set_value(parse_json(response.get().body()));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }

            self->imp_->notify(notify);
        };
        auto& io = static_cast<boost::asio::io_context&>(*self->imp_->pools_.io_context_);
        auto lock = std::shared_lock{self->imp_->lock_};
        auto started = false;

        if (https) {
            auto request = std::make_shared<kessal::network::asio::HTTPS>(
                host, path, io, *self->imp_->pools_.tls13_, std::move(callback));
            started = self->imp_->post([request] { request->Start(); });
        } else {
            auto request = std::make_shared<kessal::network::asio::HTTP>(host, path, io, std::move(callback));
            started = self->imp_->post([request] { request->Start(); });
        }

        // A request that was never started still ends through its callback, with "asio operation
        // interrupted".
        static_cast<void>(started);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }

    return future;
}

auto Shared::Reply(const zmq::Envelope& id, std::uint16_t type,
                   std::vector<std::string>&& body) const noexcept -> void
{
    imp_->reply(id, type, std::move(body));
}

auto Shared::BatchID() const noexcept -> zmq::BatchID
{
    return imp_->batch_id_;
}

auto Shared::Endpoint() const noexcept -> std::string_view
{
    return imp_->endpoint_;
}

auto Shared::GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>
{
    try {
        return imp_->discovery_.GetPublicAddress4();
    } catch (...) {
        return {};
    }
}

auto Shared::GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>
{
    try {
        return imp_->discovery_.GetPublicAddress6();
    } catch (...) {
        return {};
    }
}

auto Shared::GetTimer() const noexcept -> Timer
{
    try {
        return factory::Timer(*imp_->pools_.io_context_, imp_->pools_.io_context_);
    } catch (...) {
        return {};
    }
}

auto Shared::IOContext() const noexcept -> boost::asio::io_context&
{
    return *imp_->pools_.io_context_;
}

auto Shared::Running() const noexcept -> bool
{
    return imp_->running_.load();
}

auto Shared::Test() const noexcept -> bool
{
    return imp_->test_;
}

auto Shared::ThreadPool() const noexcept -> boost::asio::io_context&
{
    return *imp_->pools_.thread_pool_;
}

auto Shared::ZeroMQ() const noexcept -> const zmq::internal::Context&
{
    return imp_->zmq_;
}

auto Shared::post(std::function<void()> job) const noexcept -> bool
{
    auto lock = std::shared_lock{imp_->lock_};

    return imp_->post(std::move(job));
}

auto Shared::StateMachine() const noexcept -> bool
{
    if (imp_->test_ || (false == imp_->running_.load())) { return false; }

    imp_->discovery_.Run();

    return false;
}

Shared::~Shared()
{
    imp_->running_.store(false);
    auto pools = [&] {
        auto lock = std::unique_lock{imp_->lock_};
        imp_->discovery_.Stop();
        imp_->resolver_.reset();

        return imp_->pools_;
    }();
    auto& io = static_cast<boost::asio::io_context&>(*pools.io_context_);
    auto& jobs = static_cast<boost::asio::io_context&>(*pools.thread_pool_);
    const auto own =
        io.get_executor().running_in_this_thread() || jobs.get_executor().running_in_this_thread();
    imp_.reset();

    if (own) {
        // A pool cannot join the thread that stops it: the last holder was one of its own handlers.
        std::thread{[pools = std::move(pools)]() mutable { pools.Stop(); }}.detach();
    } else {
        pools.Stop();
    }
}
} // namespace kessal::api::network::asio
