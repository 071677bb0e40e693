#include "kessal/api/session/Notary.hpp"

#include "kessal/api/session/Notary.internal.hpp"

namespace kessal::api::session
{
Notary::Notary(const internal::Notary& imp) noexcept
    : api::Session(&imp)
{}

Notary::~Notary() = default;
} // namespace kessal::api::session
