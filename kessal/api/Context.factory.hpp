#pragma once

#include <memory>

namespace kessal::api
{
class Network;
class Options;
namespace internal
{
class Context;
} // namespace internal
} // namespace kessal::api

namespace kessal::util
{
class AsyncMonitor;
class PasswordCaller;
class ShutdownSender;
} // namespace kessal::util

namespace kessal::factory
{
/// The library context over the process's network services and shutdown sender, which outlive it. It marks
/// `monitor` running now and stopped once it is destroyed. Without `caller` it asks for no password.
[[nodiscard]] auto Context(util::AsyncMonitor& monitor, const api::Network& network,
                           const util::ShutdownSender& sender, const api::Options& options,
                           util::PasswordCaller* caller) noexcept(false)
    -> std::shared_ptr<api::internal::Context>;
} // namespace kessal::factory
