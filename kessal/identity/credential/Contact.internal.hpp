#pragma once

#include <memory>

#include "kessal/identity/credential/Base.internal.hpp"
#include "kessal/identity/credential/Contact.hpp"

namespace kessal::identity::credential::internal
{
class Contact : virtual public Base, virtual public credential::Contact
{
public:
    /// A copy bound to another authority and source, keeping identifier and signatures.
    [[nodiscard]] virtual auto clone(const identity::internal::Authority& owner,
                                     const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<Contact> = 0;

    ~Contact() override = default;

protected:
    Contact() noexcept = default;
};
} // namespace kessal::identity::credential::internal
