#pragma once

#include "kessal/identity/credential/Key.hpp"

namespace kessal::identity::credential
{
/// A child key credential: the keys the nym uses day to day, signed by its master.
class Secondary : virtual public Key
{
public:
    ~Secondary() override = default;

protected:
    Secondary() noexcept = default;
};
} // namespace kessal::identity::credential
