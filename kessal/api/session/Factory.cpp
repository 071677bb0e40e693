#include "kessal/api/session/Factory.hpp"

#include "kessal/api/session/Factory.internal.hpp"

namespace kessal::api::session
{
Factory::Factory(internal::Factory* imp) noexcept
    : api::Factory(imp)
    , session_(imp)
{}

auto Factory::Internal() const noexcept -> const internal::Factory&
{
    return *session_;
}

Factory::~Factory() = default;
} // namespace kessal::api::session
