#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Types.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::network::zeromq
{

/// The handle on the process's ZeroMQ context that the library passes around. Any thread.
class Context
{
public:
    /// A process-wide handle on the null context.
    [[nodiscard]] static auto Null() noexcept -> const Context&;

    [[nodiscard]] auto Internal() const noexcept -> const internal::Context&;
    [[nodiscard]] auto Shared() const noexcept -> std::shared_ptr<const internal::Context>;
    /// Delivers one message to an endpoint; false when it could not be sent.
    auto PushToEndpoint(std::string_view endpoint, Message&& message) const noexcept -> bool;
    /// Starts a generic actor made of the four functions (empty ones do nothing); its batch id.
    auto StartEventLoop(const api::session::Basic& api, std::string_view name, ActorStartup startup,
                        ActorShutdown shutdown, ActorProcessor processor, ActorStateMachine stateMachine,
                        const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
                        const socket::EndpointArgs& dealer, const std::vector<socket::SocketData>& extra,
                        const std::vector<socket::CurveClientData>& curveClient,
                        const std::vector<socket::CurveServerData>& curveServer) const noexcept -> BatchID;
    /// Registers the context with the process's log registry: every thread's log lines travel as messages to
    /// the log event loop from now on.
    auto start() const noexcept -> void;

    /// A null pointer ends the process.
    explicit Context(std::shared_ptr<const internal::Context> imp) noexcept;
    Context(const Context&) noexcept = default;
    Context(Context&&) noexcept = default;
    auto operator=(const Context&) -> Context& = delete;
    auto operator=(Context&&) -> Context& = delete;

    ~Context();

private:
    const std::shared_ptr<const internal::Context> imp_;
};
} // namespace kessal::network::zeromq
