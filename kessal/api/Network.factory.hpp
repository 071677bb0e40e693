#pragma once

#include <memory>

namespace kessal::api
{
class Options;
namespace internal
{
class Network;
} // namespace internal
} // namespace kessal::api

namespace kessal::factory
{
/// The library's network: the ZeroMQ services, then the asio services over their context. `pollThreads` 0
/// sizes the socket pool from the job limit. A service that cannot be built throws; nothing is left half
/// made.
[[nodiscard]] auto NetworkAPI(const api::Options& options, unsigned pollThreads = 0) noexcept(false)
    -> std::unique_ptr<api::internal::Network>;
} // namespace kessal::factory
