#include "kessal/network/zeromq/ContextPrivate.hpp"

#include <zmq.h>

#include <exception>
#include <source_location>
#include <thread>
#include <utility>

#include "kessal/api/Options.hpp"
#include "kessal/core/Thread.hpp"
#include "kessal/network/zeromq/Actor.hpp"
#include "kessal/network/zeromq/Batch.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/PoolPrivate.hpp"
#include "kessal/network/zeromq/Socket.factory.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/socket/Dealer.hpp"
#include "kessal/network/zeromq/socket/Publish.hpp"
#include "kessal/network/zeromq/socket/Pull.hpp"
#include "kessal/network/zeromq/socket/Push.hpp"
#include "kessal/network/zeromq/socket/Request.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"
#include "kessal/network/zeromq/socket/Subscribe.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/log/EventLoop.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace kessal::network::zeromq
{
namespace
{
constexpr auto max_sockets_ = int{1'048'576};

auto make_context() noexcept -> void*
{
    auto* const out = ::zmq_ctx_new();

    if (nullptr == out) { util::broken_invariant_stream()("failed to initialize libzmq context").Abort(); }

    if (1 != ::zmq_has("curve")) {
        util::broken_invariant_stream()("libzmq missing support for curve encryption").Abort();
    }

    if (0 != ::zmq_ctx_set(out, ZMQ_MAX_SOCKETS, max_sockets_)) {
        util::broken_invariant_stream()("failed to set ZMQ_MAX_SOCKETS").Abort();
    }

    if (0 != ::zmq_ctx_set(out, ZMQ_BLOCKY, 0)) {
        util::broken_invariant_stream()("failed to set ZMQ_BLOCKY").Abort();
    }

    const auto threads = static_cast<int>(libzmq_thread_allocation());

    if (0 != ::zmq_ctx_set(out, ZMQ_IO_THREADS, threads)) {
        util::broken_invariant_stream()("failed to set ZMQ_IO_THREADS").Abort();
    }

    if (0 != ::zmq_ctx_set(out, ZMQ_IPV6, 1)) {
        util::broken_invariant_stream()("failed to set ZMQ_IPV6").Abort();
    }

    util::LogConsole()(" * libzmq initialized with ")(threads)(" threads").Flush();

    return out;
}
} // namespace

ContextPrivate::ContextPrivate(std::uint32_t pollThreads) noexcept
    : context_(make_context())
    , poll_threads_(pollThreads)
    , pool_lock_()
    , pool_()
    , stopped_(false)
    , push_lock_()
    , push_sockets_()
{}

ContextPrivate::~ContextPrivate()
{
    // The cached push sockets and the pool close their sockets before libzmq is told to end.
    push_sockets_.clear();
    pool_.reset();

    if (nullptr != context_) {
        try {
            std::thread{[context = context_] {
                ::zmq_ctx_shutdown(context);
                ::zmq_ctx_term(context);
            }}.detach();
        } catch (...) {
            std::terminate();
        }
    }
}

auto ContextPrivate::pool() const noexcept -> PoolPrivate&
{
    if (nullptr == pool_) { util::broken_invariant("a context has its thread pool once initialised"); }

    return *pool_;
}

auto ContextPrivate::Init(const api::Options& options,
                          std::shared_ptr<const internal::Context> self) const noexcept -> void
{
    auto lock = std::lock_guard{pool_lock_};

    if ((nullptr != pool_) || (this != self.get())) {
        util::broken_invariant("a context is initialised once, with its own handle");
    }

    try {
        const auto count = (0u == poll_threads_) ? actor_thread_allocation() : poll_threads_;
        pool_ =
            std::make_unique<PoolPrivate>(std::move(self), count, options.Home(), options.DebugAllocations());
    } catch (const std::exception& e) {
        util::broken_invariant_stream()("failed to start the socket pool: ")(e.what()).Abort();
    }
}

auto ContextPrivate::Start(const zeromq::Context& handle) const noexcept -> void
{
    register_logger(handle);
}

auto ContextPrivate::Stop() const noexcept -> void
{
    util::log::backend::ZeroMQ::Get().Register(nullptr);
    auto lock = std::lock_guard{pool_lock_};
    pool().Shutdown();
    stopped_ = true;
}

auto ContextPrivate::ActiveBatches() const noexcept(false) -> std::string
{
    auto lock = std::lock_guard{pool_lock_};

    return pool().ActiveBatches();
}

auto ContextPrivate::Alloc(BatchID id) const noexcept -> std::pmr::memory_resource*
{
    auto lock = std::lock_guard{pool_lock_};

    return pool().Alloc(id);
}

auto ContextPrivate::BelongsToThreadPool(const std::thread::id& id) const noexcept -> bool
{
    auto lock = std::lock_guard{pool_lock_};

    // After Stop the threads are going away: none of them counts any more.
    return (false == stopped_) && pool().BelongsToThreadPool(id);
}

auto ContextPrivate::MakeBatch(std::vector<socket::Type>&& types, std::string_view name) const noexcept(false)
    -> Handle
{
    auto lock = std::lock_guard{pool_lock_};

    return pool().MakeBatch(std::move(types), name);
}

auto ContextPrivate::MakeBatch(BatchID id, std::vector<socket::Type>&& types, std::string_view name) const
    noexcept(false) -> Handle
{
    auto lock = std::lock_guard{pool_lock_};

    return pool().MakeBatch(id, std::move(types), name);
}

auto ContextPrivate::MakeSocket(socket::Type type) const noexcept(false) -> Socket
{
    return factory::ZMQSocket(context_, type);
}

auto ContextPrivate::DealerSocket(ListenCallback& callback, socket::Direction direction,
                                  std::string_view name) const noexcept(false)
    -> std::unique_ptr<socket::Dealer>
{
    return factory::DealerSocket(*this, socket::Direction::Bind != direction, callback, name);
}

auto ContextPrivate::PublishSocket() const noexcept(false) -> std::unique_ptr<socket::Publish>
{
    return factory::PublishSocket(*this);
}

auto ContextPrivate::PullSocket(socket::Direction direction, std::string_view name) const noexcept(false)
    -> std::unique_ptr<socket::Pull>
{
    return factory::PullSocket(*this, socket::Direction::Bind != direction, name);
}

auto ContextPrivate::PullSocket(ListenCallback& callback, socket::Direction direction,
                                std::string_view name) const noexcept(false) -> std::unique_ptr<socket::Pull>
{
    return factory::PullSocket(*this, socket::Direction::Bind != direction, callback, name);
}

auto ContextPrivate::PushSocket(socket::Direction direction) const noexcept(false)
    -> std::unique_ptr<socket::Push>
{
    return factory::PushSocket(*this, socket::Direction::Bind != direction);
}

auto ContextPrivate::RequestSocket() const noexcept(false) -> std::unique_ptr<socket::Request>
{
    return factory::RequestSocket(*this);
}

auto ContextPrivate::SubscribeSocket(ListenCallback& callback, std::string_view name) const noexcept(false)
    -> std::unique_ptr<socket::Subscribe>
{
    return factory::SubscribeSocket(*this, callback, name);
}

auto ContextPrivate::Modify(socket::ID id, ModifyCallback change) const noexcept -> void
{
    auto lock = std::lock_guard{pool_lock_};
    pool().Modify(id, std::move(change));
}

auto ContextPrivate::PreallocateBatch() const noexcept(false) -> BatchID
{
    auto lock = std::lock_guard{pool_lock_};

    return pool().PreallocateBatch();
}

auto ContextPrivate::Pipeline(ReceiveCallback callback, std::string_view name,
                              const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
                              const socket::EndpointArgs& dealer,
                              const std::vector<socket::SocketData>& extra,
                              std::optional<BatchID> preallocated) const noexcept -> zeromq::Pipeline
{
    return factory::Pipeline(*this, std::move(callback), subscribe, pull, dealer, extra, name, preallocated);
}

auto ContextPrivate::StartEventLoop(const api::session::Basic& api, std::string_view name,
                                    ActorStartup startup, ActorShutdown shutdown, ActorProcessor processor,
                                    ActorStateMachine stateMachine, const socket::EndpointArgs& subscribe,
                                    const socket::EndpointArgs& pull, const socket::EndpointArgs& dealer,
                                    const std::vector<socket::SocketData>& extra,
                                    const std::vector<socket::CurveClientData>& curveClient,
                                    const std::vector<socket::CurveServerData>& curveServer) const noexcept
    -> BatchID
{
    try {
        const auto batch = PreallocateBatch();
        auto actor = std::make_shared<Actor>(api, name, std::move(startup), std::move(shutdown),
                                             std::move(processor), std::move(stateMachine), subscribe, pull,
                                             dealer, extra, curveClient, curveServer, batch);
        actor->signal_startup(actor);

        return batch;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return invalid_batch_;
    }
}

auto ContextPrivate::PushToEndpoint(std::string_view endpoint, Message&& message) const noexcept -> bool
{
    try {
        auto* push = [&]() -> Push* {
            auto lock = std::lock_guard{push_lock_};

            if (auto i = push_sockets_.find(endpoint); push_sockets_.end() != i) { return i->second.get(); }

            auto entry = std::make_unique<Push>();
            auto* out = entry.get();
            auto guard = std::lock_guard{out->lock_};
            out->socket_ = MakeSocket(socket::Type::Push);
            out->connected_ = out->socket_.Connect(endpoint);
            push_sockets_.emplace(endpoint, std::move(entry));

            return out;
        }();
        auto lock = std::lock_guard{push->lock_};

        // A socket that never connected would block the sender for ever: refuse instead.
        if (false == push->connected_) {
            util::LogError()(std::source_location::current())("invalid endpoint").Flush();

            return false;
        }

        return push->socket_.Internal().SendDeferred(std::move(message), std::source_location::current(),
                                                     true);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto ContextPrivate::Start(BatchID id, StartArgs&& args) const noexcept -> zeromq::Thread*
{
    auto lock = std::lock_guard{pool_lock_};

    return pool().Start(id, std::move(args));
}

auto ContextPrivate::Stop(BatchID id) const noexcept -> void
{
    auto lock = std::lock_guard{pool_lock_};
    pool().Stop(id);
}

auto ContextPrivate::Thread(BatchID id) const noexcept -> zeromq::Thread*
{
    auto lock = std::lock_guard{pool_lock_};

    if (stopped_) { return &zeromq::Thread::Blank(); }

    return pool().Thread(id);
}

auto ContextPrivate::ThreadID(BatchID id) const noexcept -> std::thread::id
{
    auto lock = std::lock_guard{pool_lock_};

    if (stopped_) { return {}; }

    return pool().ThreadID(id);
}
} // namespace kessal::network::zeromq

namespace kessal::factory
{
auto ZMQContext(const api::Options& options, std::uint32_t pollThreads) noexcept(false)
    -> std::shared_ptr<const network::zeromq::internal::Context>
{
    // Log lines travel to the log event loop once a context registers.
    util::log::InstallLogRoad();
    auto out = std::make_shared<network::zeromq::ContextPrivate>(pollThreads);
    out->Init(options, out);

    return out;
}
} // namespace kessal::factory
