#pragma once

#include <atomic>
#include <memory>

#include "kessal/core/vqx/client/ContextLockCallback.hpp"

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class VQX;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The notary operations of the client session `api`, which run while `running` holds and take the
/// (nym, notary) locks from `lock`; all outlive them.
[[nodiscard]] auto VQX(const std::atomic<bool>& running, const api::session::Client& api,
                       const ContextLockCallback& lock) noexcept(false)
    -> std::unique_ptr<api::session::internal::VQX>;
} // namespace kessal::factory
