#pragma once

#include <memory>

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::network
{
class Blockchain;
namespace internal
{
class VQDHT;
} // namespace internal
} // namespace kessal::api::network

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
/// The data-distribution services of `session`, reaching its node through `zmq` on the session's `endpoints`
/// and keeping their list of sync servers with `blockchain`. Every argument must outlive them. A service that
/// cannot be built throws.
[[nodiscard]] auto VQDHT(const api::internal::Session& session, const kessal::network::zeromq::Context& zmq,
                         const api::session::Endpoints& endpoints,
                         const api::network::Blockchain& blockchain) noexcept(false)
    -> std::unique_ptr<api::network::internal::VQDHT>;
} // namespace kessal::factory
