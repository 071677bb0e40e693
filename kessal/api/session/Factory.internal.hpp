#pragma once

#include "kessal/api/Factory.internal.hpp"

namespace kessal::api
{
class Session;
}  // namespace kessal::api

namespace kessal::api::session::internal
{
/// The interface of every session factory operation. Operations are added as the objects they build are
/// written; each answers blank until the session's implementation overrides it.
class Factory : virtual public api::internal::Factory
{
public:
    ~Factory() override = default;

protected:
    Factory() = default;
    Factory(const Factory&) = default;
    Factory(Factory&&) = default;
    auto operator=(const Factory&) -> Factory& = default;
    auto operator=(Factory&&) -> Factory& = default;
};
} // namespace kessal::api::session::internal
