#pragma once

#include "kessal/identity/credential/Base.internal.hpp"
#include "kessal/identity/credential/Key.hpp"

namespace kessal::identity::credential::internal
{
class Key : virtual public Base, virtual public credential::Key
{
public:
    ~Key() override = default;

protected:
    Key() noexcept = default;
};
} // namespace kessal::identity::credential::internal
