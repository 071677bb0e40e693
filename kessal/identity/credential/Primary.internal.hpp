#pragma once

#include "kessal/identity/credential/Key.internal.hpp"
#include "kessal/identity/credential/Primary.hpp"

namespace kessal::identity::credential::internal
{
class Primary : virtual public Key, virtual public credential::Primary
{
public:
    ~Primary() override = default;

protected:
    Primary() noexcept = default;
};
} // namespace kessal::identity::credential::internal
