#pragma once

#include <memory>

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class Contacts;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The contacts of the client session `api`, which outlives them.
[[nodiscard]] auto ContactAPI(const api::session::Client& api) noexcept(false)
    -> std::unique_ptr<api::session::internal::Contacts>;
} // namespace kessal::factory
