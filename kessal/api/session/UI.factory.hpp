#pragma once

#include <atomic>
#include <memory>

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::session::internal
{
class UI;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The UI models of the client session `api`, reading `accounts` and building while `running` holds; all
/// outlive them.
[[nodiscard]] auto UI(const api::session::Client& api, const api::crypto::Blockchain& accounts,
                      const std::atomic<bool>& running) noexcept(false)
    -> std::unique_ptr<api::session::internal::UI>;
} // namespace kessal::factory
