#pragma once

#include <memory>

namespace kessal::api
{
class Factory;
} // namespace kessal::api

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session::internal
{
class Factory;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The object factory of the session `api`, over the library's factory `parent`. Both must outlive it; `api`
/// is only stored, so a session may call this from its own constructor. The caller owns the result. Never
/// throws: a factory that cannot be built gives null and an error line.
[[nodiscard]] auto SessionFactoryAPI(const api::internal::Session& api, const api::Factory& parent) noexcept
    -> std::unique_ptr<api::session::internal::Factory>;
} // namespace kessal::factory
