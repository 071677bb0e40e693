#pragma once

#include "kessal/api/Session.internal.hpp"

namespace kessal::api::session::internal
{
/// What a notary session offers the library's own code beyond any session's services. The library context
/// keeps its notary sessions through it.
class Notary : virtual public api::internal::Session
{
public:
    Notary(const Notary&) = delete;
    Notary(Notary&&) = delete;
    auto operator=(const Notary&) -> Notary& = delete;
    auto operator=(Notary&&) -> Notary& = delete;

    ~Notary() override = default;

protected:
    Notary() noexcept = default;
};
} // namespace kessal::api::session::internal
