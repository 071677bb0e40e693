#pragma once

#include <memory>

#include "kessal/identity/credential/Base.internal.hpp"
#include "kessal/identity/credential/Verification.hpp"

namespace kessal::protobuf
{
class VerificationItem;
} // namespace kessal::protobuf
namespace kessal::identity::credential::internal
{
class Verification : virtual public Base, virtual public credential::Verification
{
public:
    /// A copy bound to another authority and source, keeping identifier and signatures.
    [[nodiscard]] virtual auto clone(const identity::internal::Authority& owner,
                                     const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<Verification> = 0;
    /// `item` without its signature: the bytes a claim verification signs.
    [[nodiscard]] static auto SigningForm(const protobuf::VerificationItem& item) noexcept(false)
        -> protobuf::VerificationItem;

    ~Verification() override = default;

protected:
    Verification() noexcept = default;
};
} // namespace kessal::identity::credential::internal
