#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/actor/Actor.hpp"
#include "kessal/util/actor/Background.hpp"

namespace kessal::network::zeromq
{
/// Startup that asks for nothing and keeps the actor running.
[[nodiscard]] auto DefaultStartup() noexcept -> ActorStartup;
[[nodiscard]] auto DefaultShutdown() noexcept -> ActorShutdown;
/// A processor that answers nothing.
[[nodiscard]] auto DefaultProcessor() noexcept -> ActorProcessor;
/// A state machine that never asks to run again.
[[nodiscard]] auto DefaultStateMachine() noexcept -> ActorStateMachine;

/// An actor made of four functions: for components that want an actor without a class of their own. Every
/// message that arrives before init is dropped; the state machine is never rate limited. The processor's
/// answers leave by socket index: 2 the dealer socket, 3 back to this actor, 4 and on the extra sockets (the
/// plain ones, then the CurveZMQ clients, then the CurveZMQ servers).
/// Started with the context's StartEventLoop.
class Actor final : public util::actor::Actor<Actor, unsigned short, util::actor::Background, 0>
{
public:
    Actor(const api::session::Basic& api, std::string_view name, ActorStartup startup, ActorShutdown shutdown,
          ActorProcessor processor, ActorStateMachine stateMachine, const socket::EndpointArgs& subscribe,
          const socket::EndpointArgs& pull, const socket::EndpointArgs& dealer,
          const std::vector<socket::SocketData>& extra,
          const std::vector<socket::CurveClientData>& curveClient,
          const std::vector<socket::CurveServerData>& curveServer, BatchID batch) noexcept;
    Actor(const Actor&) = delete;
    Actor(Actor&&) = delete;
    auto operator=(const Actor&) -> Actor& = delete;
    auto operator=(Actor&&) -> Actor& = delete;

    ~Actor() final;

private:
    friend util::actor::Actor<Actor, unsigned short, util::actor::Background, 0>;

    ActorStartup startup_;
    ActorShutdown shutdown_;
    ActorProcessor processor_;
    ActorStateMachine state_machine_;

    auto do_startup(util::alloc::Strategy alloc) noexcept -> bool;
    auto do_shutdown(util::alloc::Strategy alloc) noexcept -> void;
    auto pipeline(unsigned short type, socket::ID connection, Message&& message,
                  util::alloc::Strategy alloc) noexcept(false) -> void;
    auto send(std::uint64_t index, std::vector<Message>& messages) noexcept(false) -> void;
    auto work(util::alloc::Strategy alloc) noexcept -> bool;
};
} // namespace kessal::network::zeromq
