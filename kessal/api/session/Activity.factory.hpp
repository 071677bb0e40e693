#pragma once

#include <memory>

namespace kessal::api::session
{
class Client;
class Contacts;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class Activity;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The activity records of the client session `api`, naming people through `contacts`; both outlive them.
[[nodiscard]] auto ActivityAPI(const api::session::Client& api,
                               const api::session::Contacts& contacts) noexcept(false)
    -> std::unique_ptr<api::session::internal::Activity>;
} // namespace kessal::factory
