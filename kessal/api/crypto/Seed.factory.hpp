#pragma once

#include <memory>

namespace kessal::api::crypto
{
class Asymmetric;
class Seed;
class Symmetric;
} // namespace kessal::api::crypto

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

namespace kessal::crypto
{
class Bip32;
class Bip39;
} // namespace kessal::crypto

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::factory
{
/// The session's seed manager, keeping its seeds in `storage` and announcing seed changes on a publish
/// socket bound to the session's seed-update endpoint. A socket that cannot be bound is a broken invariant.
/// Every reference must outlive the manager.
[[nodiscard]] auto SeedAPI(const api::internal::Session& api, const api::session::Endpoints& endpoints,
                           const api::session::Factory& factory, const api::crypto::Asymmetric& asymmetric,
                           const api::crypto::Symmetric& symmetric, const api::session::Storage& storage,
                           const crypto::Bip32& bip32, const crypto::Bip39& bip39,
                           const kessal::network::zeromq::Context& zmq) noexcept
    -> std::unique_ptr<api::crypto::Seed>;
} // namespace kessal::factory
