#pragma once

#include <memory>

#include "kessal/identity/credential/Key.internal.hpp"
#include "kessal/identity/credential/Secondary.hpp"

namespace kessal::identity::credential::internal
{
class Secondary : virtual public Key, virtual public credential::Secondary
{
public:
    /// A copy bound to another authority and source, keeping identifier and signatures.
    [[nodiscard]] virtual auto clone(const identity::internal::Authority& owner,
                                     const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<Secondary> = 0;

    ~Secondary() override = default;

protected:
    Secondary() noexcept = default;
};
} // namespace kessal::identity::credential::internal
