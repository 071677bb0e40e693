#include "kessal/network/zeromq/Actor.hpp"

#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Pipeline.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
auto DefaultStartup() noexcept -> ActorStartup
{
    return [](const util::alloc::Strategy&) { return false; };
}

auto DefaultShutdown() noexcept -> ActorShutdown
{
    return [] {};
}

auto DefaultProcessor() noexcept -> ActorProcessor
{
    return
        [](std::uint64_t, std::uint16_t, Message&&, const util::alloc::Strategy&) { return ActorOutput{}; };
}

auto DefaultStateMachine() noexcept -> ActorStateMachine
{
    return [](const util::alloc::Strategy&) { return false; };
}

Actor::Actor(const api::session::Basic& api, std::string_view name, ActorStartup startup,
             ActorShutdown shutdown, ActorProcessor processor, ActorStateMachine stateMachine,
             const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
             const socket::EndpointArgs& dealer, const std::vector<socket::SocketData>& extra,
             const std::vector<socket::CurveClientData>& curveClient,
             const std::vector<socket::CurveServerData>& curveServer, BatchID batch) noexcept
    : util::actor::Actor<Actor, unsigned short, util::actor::Background, 0>(
          api, util::LogTrace(), name, std::chrono::milliseconds{0}, batch, subscribe, pull, dealer, extra,
          curveClient, curveServer, {}, std::make_shared<util::actor::Background>())
    , startup_(startup ? std::move(startup) : DefaultStartup())
    , shutdown_(shutdown ? std::move(shutdown) : DefaultShutdown())
    , processor_(processor ? std::move(processor) : DefaultProcessor())
    , state_machine_(stateMachine ? std::move(stateMachine) : DefaultStateMachine())
{}

Actor::~Actor() = default;

auto Actor::do_startup(util::alloc::Strategy alloc) noexcept -> bool
{
    // Whatever the startup function holds is released once it has run.
    auto startup = std::exchange(startup_, DefaultStartup());

    return startup(alloc);
}

auto Actor::do_shutdown(util::alloc::Strategy) noexcept -> void
{
    shutdown_();
    state_machine_ = DefaultStateMachine();
    processor_ = DefaultProcessor();
    shutdown_ = DefaultShutdown();
    startup_ = DefaultStartup();
}

auto Actor::pipeline(unsigned short type, socket::ID connection, Message&& message,
                     util::alloc::Strategy alloc) noexcept(false) -> void
{
    const auto index = socket_index(connection);

    if (false == index.has_value()) {
        throw std::runtime_error{"message from unknown socket " + std::to_string(connection)};
    }

    auto out = processor_(*index, type, std::move(message), alloc);

    for (auto& [to, messages] : out) {
        send(to, messages);
    }
}

auto Actor::send(std::uint64_t index, std::vector<Message>& messages) noexcept(false) -> void
{
    if (index < util::eventloop::dealer_socket_index_) {
        throw std::invalid_argument{"unable to send message via receive-only socket"};
    }

    for (auto& message : messages) {
        if (util::eventloop::dealer_socket_index_ == index) {
            pipeline_.Internal().SendFromThread(std::move(message));
        } else if (util::eventloop::loopback_index_ == index) {
            pipeline_.Push(std::move(message));
        } else {
            pipeline_.Internal()
                .ExtraSocket(index - util::eventloop::first_requested_index_)
                .Internal()
                .SendDeferred(std::move(message), std::source_location::current(), true);
        }
    }
}

auto Actor::work(util::alloc::Strategy alloc) noexcept -> bool
{
    return state_machine_(alloc);
}
} // namespace kessal::network::zeromq
