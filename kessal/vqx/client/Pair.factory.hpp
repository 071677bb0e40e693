#pragma once

#include <atomic>
#include <memory>

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::vqx::client::internal
{
class Pair;
} // namespace kessal::vqx::client::internal

namespace kessal::factory
{
/// The pairing of the client session `api`, which runs while `running` holds; both outlive it.
[[nodiscard]] auto PairAPI(const std::atomic<bool>& running, const api::session::Client& api) noexcept(false)
    -> std::unique_ptr<vqx::client::internal::Pair>;
} // namespace kessal::factory
