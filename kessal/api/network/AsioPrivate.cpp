#include "kessal/api/network/AsioPrivate.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/json/value.hpp>

#include <chrono>
#include <memory_resource>
#include <source_location>
#include <thread>
#include <utility>

#include "kessal/api/network/Asio.factory.hpp"
#include "kessal/api/network/asio/Actor.hpp"
#include "kessal/api/network/asio/Shared.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/asio/Socket.hpp"
#include "kessal/network/asio/SocketPrivate.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Thread.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::factory
{
auto AsioAPI(const kessal::network::zeromq::internal::Context& zmq, bool test,
             std::vector<api::network::asio::Site> sites, util::alloc::Strategy alloc) noexcept(false)
    -> std::unique_ptr<api::network::internal::Asio, util::pmr::Deleter>
{
    using api::network::asio::Shared;
    auto shared = std::allocate_shared<Shared>(std::pmr::polymorphic_allocator<Shared>{alloc.result}, zmq,
                                               test, std::move(sites));

    return api::network::internal::Asio::Pointer{
        util::pmr::construct<api::network::AsioPrivate>(alloc.result, std::move(shared), 0u, 0u)};
}
} // namespace kessal::factory

namespace kessal::api::network
{
namespace zmq = kessal::network::zeromq;

AsioPrivate::AsioPrivate(std::shared_ptr<asio::Shared> shared, std::uint32_t io, std::uint32_t jobs,
                         allocator_type alloc) noexcept
    : internal::Asio(alloc)
    , test_(shared->Test())
    , io_threads_(io)
    , job_threads_(jobs)
    , notification_endpoint_(session::internal::Endpoints::Asio())
    , main_(std::move(shared))
    , shared_(main_)
    , acceptors_(main_->IOContext(), alloc)
{}

auto AsioPrivate::Accept(const kessal::network::asio::Endpoint& endpoint, AcceptCallback cb) const noexcept
    -> bool
{
    if (false == static_cast<bool>(cb)) {
        util::LogError()(std::source_location::current())("Invalid callback").Flush();

        return false;
    }

    return acceptors_.Start(
        endpoint, [this, cb = std::move(cb)](std::shared_ptr<kessal::network::asio::SocketPrivate>&& socket) {
            cb(kessal::network::asio::Socket{*this, std::move(socket)});
        });
}

auto AsioPrivate::clone(allocator_type) const noexcept -> Pointer
{
    util::broken_invariant_stream()("constructed with wrong allocator").Abort();
}

auto AsioPrivate::Close(const kessal::network::asio::Endpoint& endpoint) const noexcept -> bool
{
    return acceptors_.Close(endpoint);
}

auto AsioPrivate::Connect(const zmq::Envelope& id, SocketState socket) const noexcept -> bool
{
    auto shared = shared_.lock();

    return (nullptr != shared) && asio::Shared::Connect(std::move(shared), id, std::move(socket));
}

auto AsioPrivate::FetchJson(std::string_view host, std::string_view path, bool https,
                            std::string_view notify) const noexcept -> std::future<boost::json::value>
{
    if (test_) { util::broken_invariant_stream().Abort(); }

    auto shared = shared_.lock();

    if (nullptr == shared) { return {}; }

    return asio::Shared::FetchJson(std::move(shared), host, path, https, notify);
}

auto AsioPrivate::GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>
{
    auto shared = shared_.lock();

    return (nullptr == shared) ? std::shared_future<base::ByteArray>{} : shared->GetPublicAddress4();
}

auto AsioPrivate::GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>
{
    auto shared = shared_.lock();

    return (nullptr == shared) ? std::shared_future<base::ByteArray>{} : shared->GetPublicAddress6();
}

auto AsioPrivate::GetTimer() const noexcept -> Timer
{
    auto shared = shared_.lock();

    return (nullptr == shared) ? Timer{} : shared->GetTimer();
}

auto AsioPrivate::IOContext() const noexcept -> boost::asio::io_context&
{
    auto shared = shared_.lock();

    if (nullptr == shared) { util::broken_invariant_stream().Abort(); }

    return shared->IOContext();
}

auto AsioPrivate::MakeSocket(const kessal::network::asio::Endpoint& endpoint) const noexcept
    -> kessal::network::asio::Socket
{
    try {
        return kessal::network::asio::Socket{
            *this, std::make_shared<kessal::network::asio::SocketPrivate>(IOContext(), endpoint)};
    } catch (const std::exception& e) {
        util::broken_invariant_stream()(e.what()).Abort();
    }
}

auto AsioPrivate::NotificationEndpoint() const noexcept -> std::string_view
{
    return notification_endpoint_;
}

auto AsioPrivate::Receive(const zmq::Envelope& id, std::uint16_t type, std::uint64_t bytes,
                          SocketState socket) const noexcept -> bool
{
    auto shared = shared_.lock();

    return (nullptr != shared) &&
           asio::Shared::Receive(std::move(shared), id, type, bytes, std::move(socket));
}

auto AsioPrivate::RunJob(Job&& job, util::alloc::Default alloc) const noexcept -> void
{
    try {
        auto shared = shared_.lock();

        if (nullptr == shared) {
            util::run_job_detached(std::move(job), alloc);

            return;
        }

        boost::asio::post(shared->ThreadPool(), [job = std::move(job), alloc]() mutable {
            try {
                auto scratch = util::alloc::ThreadPool{alloc};

                if (job) { job(util::alloc::Strategy{alloc, &scratch}); }
            } catch (const std::exception& e) {
                util::LogError()(std::source_location::current())("job failed: ")(e.what()).Flush();
            } catch (...) {
                util::LogError()(std::source_location::current())("job failed").Flush();
            }
        });
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }
}

auto AsioPrivate::Transmit(const zmq::Envelope& id, std::string_view bytes, SocketState socket) const noexcept
    -> bool
{
    auto shared = shared_.lock();

    return (nullptr != shared) && asio::Shared::Transmit(std::move(shared), id, bytes, std::move(socket));
}

auto AsioPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto AsioPrivate::Init(std::shared_ptr<const api::session::Basic> context) noexcept -> void
{
    auto shared = shared_.lock();

    if ((nullptr == shared) || (nullptr == context)) {
        util::broken_invariant("the shared state and the session outlive the start");
    }

    shared->Init(io_threads_, job_threads_);
    // The actor lives in the memory of the socket batch reserved for it, beside its sockets.
    auto* batch = shared->ZeroMQ().Alloc(shared->BatchID());
    const auto memory =
        std::pmr::polymorphic_allocator<asio::Actor>{(nullptr == batch) ? get_allocator().resource() : batch};
    auto actor =
        std::allocate_shared<asio::Actor>(memory, std::move(context), shared, notification_endpoint_);
    actor_ = actor;
    actor->signal_startup(actor);
}

auto AsioPrivate::Shutdown() noexcept -> void
{
    acceptors_.Stop();

    if (auto shared = shared_.lock(); nullptr != shared) {
        // The actor lets the shared state go when it stops; it then goes with its last holder.
        const auto type = static_cast<std::uint16_t>(util::WorkType::Shutdown);
        shared->ZeroMQ().PushToEndpoint(shared->Endpoint(), zmq::tagged_message(&type, sizeof(type), true));
    }

    // The actor needs the ZeroMQ poll threads to take its shutdown: give it a bounded time to let go.
    for (auto i = 0; (i < 500) && (false == actor_.expired()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }

    // The actor and the count that this reference watches live in the actor's socket batch, which goes with
    // the ZeroMQ services: let go of it now, while that memory is still there.
    if (actor_.expired()) {
        actor_.reset();
    } else {
        util::LogError()(std::source_location::current())("the asio actor did not stop in time").Flush();
        // Released later, the reference would free into a batch that may be gone: it is kept instead.
        [[maybe_unused]] const auto* kept = new std::weak_ptr<asio::Actor>{std::exchange(actor_, {})};
    }

    main_.reset();
}

AsioPrivate::~AsioPrivate()
{
    Shutdown();
}
} // namespace kessal::api::network
