#pragma once

#include "kessal/identity/credential/Base.hpp"

namespace kessal::identity::credential
{
/// A credential publishing the nym's verifications of other nyms' claims under its master's signature.
class Verification : virtual public Base
{
public:
    ~Verification() override = default;

protected:
    Verification() noexcept = default;
};
} // namespace kessal::identity::credential
