#pragma once

#include <memory>

namespace kessal::api::internal
{
class Network;
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Endpoints;
} // namespace kessal::api::session

namespace kessal::factory
{
/// The network of `session`: lends it the asio and ZeroMQ services of `library` and owns the session's
/// blockchain services (working ones with `blockchain` set, as for a client session; blank ones otherwise, as
/// for a notary session) and its data-distribution services. The session, the library network and the
/// endpoints must outlive it. A service that cannot be built throws; nothing is left half made.
[[nodiscard]] auto
NetworkSessionAPI(const api::internal::Session& session, const api::internal::Network& library,
                  const api::session::Endpoints& endpoints, bool blockchain) noexcept(false)
    -> std::unique_ptr<api::internal::Network>;
} // namespace kessal::factory
