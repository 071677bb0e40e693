#include "kessal/network/zeromq/Context.hpp"

#include <source_location>
#include <utility>

#include "kessal/network/zeromq/Batch.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/Thread.hpp"
#include "kessal/network/zeromq/socket/Dealer.hpp"
#include "kessal/network/zeromq/socket/Publish.hpp"
#include "kessal/network/zeromq/socket/Pull.hpp"
#include "kessal/network/zeromq/socket/Push.hpp"
#include "kessal/network/zeromq/socket/Request.hpp"
#include "kessal/network/zeromq/socket/Subscribe.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace kessal::network::zeromq
{
Context::Context(std::shared_ptr<const internal::Context> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("a context has its implementation"); }
}

Context::~Context() = default;

auto Context::Null() noexcept -> const Context&
{
    static const auto null = Context{std::make_shared<const internal::Context>()};

    return null;
}

auto Context::Internal() const noexcept -> const internal::Context&
{
    return *imp_;
}

auto Context::Shared() const noexcept -> std::shared_ptr<const internal::Context>
{
    return imp_;
}

auto Context::PushToEndpoint(std::string_view endpoint, Message&& message) const noexcept -> bool
{
    return imp_->PushToEndpoint(endpoint, std::move(message));
}

auto Context::StartEventLoop(const api::session::Basic& api, std::string_view name, ActorStartup startup,
                             ActorShutdown shutdown, ActorProcessor processor, ActorStateMachine stateMachine,
                             const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
                             const socket::EndpointArgs& dealer, const std::vector<socket::SocketData>& extra,
                             const std::vector<socket::CurveClientData>& curveClient,
                             const std::vector<socket::CurveServerData>& curveServer) const noexcept
    -> BatchID
{
    return imp_->StartEventLoop(api, name, std::move(startup), std::move(shutdown), std::move(processor),
                                std::move(stateMachine), subscribe, pull, dealer, extra, curveClient,
                                curveServer);
}

auto Context::start() const noexcept -> void
{
    util::log::backend::ZeroMQ::Get().Register(imp_);
}
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::internal
{
auto Context::register_logger(const zeromq::Context& handle) const noexcept -> void
{
    handle.start();
}

auto Context::MakeBatch(std::vector<socket::Type>&&, std::string_view) const noexcept(false) -> Handle
{
    util::broken_invariant_stream()("the null context cannot make batches").Abort();
}

auto Context::MakeBatch(BatchID, std::vector<socket::Type>&&, std::string_view) const noexcept(false)
    -> Handle
{
    util::broken_invariant_stream()("the null context cannot make batches").Abort();
}

auto Context::MakeSocket(socket::Type) const noexcept(false) -> zeromq::Socket
{
    return zeromq::Socket{};
}

auto Context::DealerSocket(ListenCallback&, socket::Direction, std::string_view) const noexcept(false)
    -> std::unique_ptr<socket::Dealer>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::PublishSocket() const noexcept(false) -> std::unique_ptr<socket::Publish>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::PullSocket(socket::Direction, std::string_view) const noexcept(false)
    -> std::unique_ptr<socket::Pull>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::PullSocket(ListenCallback&, socket::Direction, std::string_view) const noexcept(false)
    -> std::unique_ptr<socket::Pull>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::PushSocket(socket::Direction) const noexcept(false) -> std::unique_ptr<socket::Push>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::RequestSocket() const noexcept(false) -> std::unique_ptr<socket::Request>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::SubscribeSocket(ListenCallback&, std::string_view) const noexcept(false)
    -> std::unique_ptr<socket::Subscribe>
{
    util::broken_invariant_stream()("the null context cannot make sockets").Abort();
}

auto Context::Pipeline(ReceiveCallback, std::string_view, const socket::EndpointArgs&,
                       const socket::EndpointArgs&, const socket::EndpointArgs&,
                       const std::vector<socket::SocketData>&, std::optional<BatchID>) const noexcept
    -> zeromq::Pipeline
{
    util::broken_invariant_stream()("the null context cannot make pipelines").Abort();
}

auto Context::Start(BatchID, StartArgs&&) const noexcept -> zeromq::Thread*
{
    return &zeromq::Thread::Blank();
}

auto Context::Thread(BatchID) const noexcept -> zeromq::Thread*
{
    return &zeromq::Thread::Blank();
}

auto Context::ThreadID(BatchID) const noexcept -> std::thread::id
{
    return zeromq::Thread::Blank().ID();
}
} // namespace kessal::network::zeromq::internal
