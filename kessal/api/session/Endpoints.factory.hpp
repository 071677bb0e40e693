#pragma once

#include <memory>

#include "kessal/api/session/Endpoints.internal.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::factory
{
/// The endpoint names of the session numbered `instance`. `crypto` writes nym identifiers as text and must
/// outlive the object.
[[nodiscard]] auto EndpointsAPI(const api::Crypto& crypto, int instance) noexcept(false)
    -> std::unique_ptr<api::session::internal::Endpoints>;
} // namespace kessal::factory
