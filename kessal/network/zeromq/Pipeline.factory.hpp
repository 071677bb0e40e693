#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace kessal::factory
{
/// A pipeline whose batch holds a subscribe, a pull, a dealer and a loopback push socket, then the extras in
/// order, then its two receivers. Endpoint lists are applied in order, an extra socket's after its CurveZMQ
/// keys; any failure ends the process.
[[nodiscard]] auto
Pipeline(const network::zeromq::internal::Context& context, network::zeromq::ReceiveCallback callback,
         const network::zeromq::socket::EndpointArgs& subscribe,
         const network::zeromq::socket::EndpointArgs& pull,
         const network::zeromq::socket::EndpointArgs& dealer,
         const std::vector<network::zeromq::socket::SocketData>& extra, std::string_view name,
         std::optional<network::zeromq::BatchID> preallocated = std::nullopt) noexcept
    -> network::zeromq::Pipeline;
/// The same with CurveZMQ extra sockets, which follow the plain extras: first the clients, then the servers.
[[nodiscard]] auto
Pipeline(const network::zeromq::internal::Context& context, network::zeromq::ReceiveCallback callback,
         const network::zeromq::socket::EndpointArgs& subscribe,
         const network::zeromq::socket::EndpointArgs& pull,
         const network::zeromq::socket::EndpointArgs& dealer,
         const std::vector<network::zeromq::socket::SocketData>& extra,
         const std::vector<network::zeromq::socket::CurveClientData>& curveClient,
         const std::vector<network::zeromq::socket::CurveServerData>& curveServer, std::string_view name,
         std::optional<network::zeromq::BatchID> preallocated = std::nullopt) noexcept
    -> network::zeromq::Pipeline;
} // namespace kessal::factory
