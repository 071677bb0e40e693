#pragma once

#include <memory>

#include "kessal/core/vqx/client/ContextLockCallback.hpp"

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::vqx::client::internal
{
class ServerAction;
} // namespace kessal::vqx::client::internal

namespace kessal::factory
{
/// The legacy notary requests of the client session `api`, taking the (nym, notary) locks from `lock`;
/// both outlive them.
[[nodiscard]] auto ServerAction(const api::session::Client& api,
                                const ContextLockCallback& lock) noexcept(false)
    -> std::unique_ptr<vqx::client::internal::ServerAction>;
} // namespace kessal::factory
