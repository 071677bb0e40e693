#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Endpoints;
class Factory;
class Storage;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class Crypto;
} // namespace kessal::api::session::internal

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::factory
{
/// The crypto services of one session over the library's facade `crypto`, with the session factory's key
/// services and a seed manager of its own that reads `storage` and announces on the session's seed-update
/// endpoint. Every reference must outlive the result. A seed manager that cannot be made ends the process.
[[nodiscard]] auto
SessionCryptoAPI(api::Crypto& crypto, const api::internal::Session& session,
                 const api::session::Endpoints& endpoints, const api::session::Factory& factory,
                 const api::session::Storage& storage, const kessal::network::zeromq::Context& zmq) noexcept
    -> std::unique_ptr<api::session::internal::Crypto>;
} // namespace kessal::factory
