#pragma once

#include <memory>

namespace kessal::api::network::internal
{
class Blockchain;
} // namespace kessal::api::network::internal

namespace kessal::api::session
{
class Endpoints;
} // namespace kessal::api::session

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::factory
{
/// The blockchain services of a client session, announcing on the session's `endpoints` through `zmq`; both
/// must outlive them. A service that cannot be built throws.
[[nodiscard]] auto BlockchainNetworkAPI(const api::session::Endpoints& endpoints,
                                        const kessal::network::zeromq::Context& zmq) noexcept(false)
    -> std::unique_ptr<api::network::internal::Blockchain>;
} // namespace kessal::factory
