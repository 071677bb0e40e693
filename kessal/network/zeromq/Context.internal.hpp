#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::api
{
class Options;
} // namespace kessal::api

namespace kessal::api::session
{
class Basic;
} // namespace kessal::api::session

namespace kessal::util::alloc
{
struct Strategy;
} // namespace kessal::util::alloc

namespace kessal::network::zeromq
{
class Context;
class Handle;
class ListenCallback;
class Message;
class Pipeline;
class Socket;
class Thread;

/// Takes each message a polled socket receives.
using ReceiveCallback = std::function<void(Message&&)>;
/// A change that runs on a socket's own poll thread.
using ModifyCallback = std::function<void(Socket&)>;
/// The sockets of a batch to poll, each with the callback of its messages.
using StartArgs = std::vector<std::tuple<socket::ID, Socket*, ReceiveCallback>>;
/// What a generic actor is made of. Startup returns true to shut the actor down at once; the state machine
/// returns true when it wants to run again; the processor answers with messages per socket index.
using ActorStartup = std::function<bool(const util::alloc::Strategy&)>;
using ActorShutdown = std::function<void()>;
using ActorOutput = std::vector<std::pair<std::uint64_t, std::vector<Message>>>;
using ActorProcessor =
    std::function<ActorOutput(std::uint64_t, std::uint16_t, Message&&, const util::alloc::Strategy&)>;
using ActorStateMachine = std::function<bool(const util::alloc::Strategy&)>;
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::socket
{
class Dealer;
class Publish;
class Pull;
class Push;
class Request;
class Subscribe;
} // namespace kessal::network::zeromq::socket

namespace kessal::network::zeromq::internal
{
/// The interface behind the process's ZeroMQ context. Its own bodies form the null context, which stands in
/// while no real context exists: it makes blank sockets, answers the blank thread and refuses everything
/// else; making a batch from it ends the process. Every operation is safe on any thread.
class Context
{
public:
    static constexpr auto invalid_batch_ = std::numeric_limits<BatchID>::max();

    /// The libzmq context handle.
    [[nodiscard]] virtual operator void*() const noexcept { return nullptr; }
    /// "no batches", or "batches:\n" and one "ID: n, Name: x\n" line per live batch.
    [[nodiscard]] virtual auto ActiveBatches() const noexcept(false) -> std::string { return {}; }
    /// The memory resource kept for the batch.
    [[nodiscard]] virtual auto Alloc(BatchID) const noexcept -> std::pmr::memory_resource* { return nullptr; }
    [[nodiscard]] virtual auto BelongsToThreadPool(const std::thread::id&) const noexcept -> bool
    {
        return false;
    }
    /// A handle on a new batch with one socket per type, in order.
    [[nodiscard]] virtual auto MakeBatch(std::vector<socket::Type>&& types, std::string_view name) const
        noexcept(false) -> Handle;
    [[nodiscard]] virtual auto MakeBatch(BatchID id, std::vector<socket::Type>&& types,
                                         std::string_view name) const noexcept(false) -> Handle;
    [[nodiscard]] virtual auto MakeSocket(socket::Type type) const noexcept(false) -> zeromq::Socket;
    /// The legacy sockets, each with a libzmq socket of its own outside any batch; the null context ends the
    /// process. A listen callback must outlive the socket that calls it.
    [[nodiscard]] virtual auto DealerSocket(ListenCallback& callback, socket::Direction direction,
                                            std::string_view name) const noexcept(false)
        -> std::unique_ptr<socket::Dealer>;
    [[nodiscard]] virtual auto PublishSocket() const noexcept(false) -> std::unique_ptr<socket::Publish>;
    /// Without a callback the socket has no thread and reads nothing.
    [[nodiscard]] virtual auto PullSocket(socket::Direction direction, std::string_view name) const
        noexcept(false) -> std::unique_ptr<socket::Pull>;
    [[nodiscard]] virtual auto PullSocket(ListenCallback& callback, socket::Direction direction,
                                          std::string_view name) const noexcept(false)
        -> std::unique_ptr<socket::Pull>;
    [[nodiscard]] virtual auto PushSocket(socket::Direction direction) const noexcept(false)
        -> std::unique_ptr<socket::Push>;
    [[nodiscard]] virtual auto RequestSocket() const noexcept(false) -> std::unique_ptr<socket::Request>;
    [[nodiscard]] virtual auto SubscribeSocket(ListenCallback& callback, std::string_view name) const
        noexcept(false) -> std::unique_ptr<socket::Subscribe>;
    /// Runs `change` later on the socket's own poll thread.
    virtual auto Modify(socket::ID, ModifyCallback) const noexcept -> void {}
    /// A pipeline on a new batch, or on the reserved one: see kessal::factory::Pipeline.
    [[nodiscard]] virtual auto
    Pipeline(ReceiveCallback callback, std::string_view name, const socket::EndpointArgs& subscribe,
             const socket::EndpointArgs& pull, const socket::EndpointArgs& dealer,
             const std::vector<socket::SocketData>& extra, std::optional<BatchID> preallocated) const noexcept
        -> zeromq::Pipeline;
    /// Reserves a batch id.
    [[nodiscard]] virtual auto PreallocateBatch() const noexcept(false) -> BatchID { return invalid_batch_; }
    /// Delivers one message to an endpoint through a cached push socket.
    virtual auto PushToEndpoint(std::string_view, Message&&) const noexcept -> bool { return false; }
    /// Starts a generic actor owned by `api` on a new batch; the batch id, or invalid_batch_ when refused.
    virtual auto StartEventLoop(const api::session::Basic&, std::string_view, ActorStartup, ActorShutdown,
                                ActorProcessor, ActorStateMachine, const socket::EndpointArgs&,
                                const socket::EndpointArgs&, const socket::EndpointArgs&,
                                const std::vector<socket::SocketData>&,
                                const std::vector<socket::CurveClientData>&,
                                const std::vector<socket::CurveServerData>&) const noexcept -> BatchID
    {
        return invalid_batch_;
    }
    /// Starts polling the batch's sockets; the poll thread that runs them, or null when refused.
    virtual auto Start(BatchID, StartArgs&&) const noexcept -> zeromq::Thread*;
    virtual auto Stop(BatchID) const noexcept -> void {}
    [[nodiscard]] virtual auto Thread(BatchID) const noexcept -> zeromq::Thread*;
    [[nodiscard]] virtual auto ThreadID(BatchID) const noexcept -> std::thread::id;

    /// Creates the pool of poll threads; only once.
    virtual auto Init(const api::Options&, std::shared_ptr<const Context>) const noexcept -> void {}
    /// Log lines travel over ZeroMQ from now on.
    virtual auto Start(const zeromq::Context&) const noexcept -> void {}
    /// Log lines are written directly again and the poll threads stop.
    virtual auto Stop() const noexcept -> void {}

    Context() = default;
    Context(const Context&) = delete;
    Context(Context&&) = delete;
    auto operator=(const Context&) -> Context& = delete;
    auto operator=(Context&&) -> Context& = delete;

    virtual ~Context() = default;

protected:
    auto register_logger(const zeromq::Context& handle) const noexcept -> void;
};
} // namespace kessal::network::zeromq::internal
