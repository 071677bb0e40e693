#pragma once

#include <memory>

namespace kessal::api::session
{
class Client;
class Contacts;
class Activity;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class Workflow;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The payment workflows of the client session `api`, recording to `activity` and naming people through
/// `contacts`; all three outlive them.
[[nodiscard]] auto Workflow(const api::session::Client& api, const api::session::Activity& activity,
                            const api::session::Contacts& contacts) noexcept(false)
    -> std::unique_ptr<api::session::internal::Workflow>;
} // namespace kessal::factory
