#pragma once

#include "kessal/identity/credential/Base.hpp"

namespace kessal::identity::credential
{
/// A credential publishing the nym's contact data under its master's signature.
class Contact : virtual public Base
{
public:
    ~Contact() override = default;

protected:
    Contact() noexcept = default;
};
} // namespace kessal::identity::credential
