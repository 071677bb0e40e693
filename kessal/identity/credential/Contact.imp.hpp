#pragma once

#include <memory>

#include "kessal/identity/credential/Base.imp.hpp"
#include "kessal/identity/credential/Contact.internal.hpp"
#include "kessal/identity/credential/Verification.internal.hpp"

namespace kessal::protobuf
{
class ContactData;
class VerificationSet;
} // namespace kessal::protobuf

namespace kessal::identity::credential::implementation
{
/// A credential publishing contact data under the master's signature.
class Contact final : virtual public internal::Contact, public Base
{
public:
    [[nodiscard]] auto clone(const identity::internal::Authority& owner, const identity::Source& source) const
        noexcept(false) -> std::unique_ptr<internal::Contact> final;
    [[nodiscard]] auto clone_base(const identity::internal::Authority& owner,
                                  const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<internal::Base> final;
    [[nodiscard]] auto GetContactData(protobuf::ContactData& output) const noexcept -> bool final;

    Contact(const api::Session& api, const identity::internal::Authority& owner,
            const identity::Source& source, const internal::Primary& master,
            const crypto::Parameters& parameters, VersionNumber version,
            const PasswordPrompt& reason) noexcept(false);
    Contact(const api::Session& api, const identity::internal::Authority& owner,
            const identity::Source& source, const internal::Primary& master,
            const protobuf::Credential& serialized) noexcept(false);
    Contact(const identity::internal::Authority& owner, const identity::Source& source,
            const Contact& rhs) noexcept(false);
    Contact(const Contact&) = delete;
    Contact(Contact&&) = delete;
    auto operator=(const Contact&) -> Contact& = delete;
    auto operator=(Contact&&) -> Contact& = delete;

    ~Contact() final;

private:
    const std::unique_ptr<const protobuf::ContactData> data_;

    [[nodiscard]] auto id_form() const noexcept(false) -> SerializedType final;
    [[nodiscard]] auto serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType final;
};

/// A credential publishing claim verifications under the master's signature.
class Verification final : virtual public internal::Verification, public Base
{
public:
    [[nodiscard]] auto clone(const identity::internal::Authority& owner, const identity::Source& source) const
        noexcept(false) -> std::unique_ptr<internal::Verification> final;
    [[nodiscard]] auto clone_base(const identity::internal::Authority& owner,
                                  const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<internal::Base> final;
    [[nodiscard]] auto GetVerificationSet(protobuf::VerificationSet& output) const noexcept -> bool final;

    Verification(const api::Session& api, const identity::internal::Authority& owner,
                 const identity::Source& source, const internal::Primary& master,
                 const crypto::Parameters& parameters, VersionNumber version,
                 const PasswordPrompt& reason) noexcept(false);
    Verification(const api::Session& api, const identity::internal::Authority& owner,
                 const identity::Source& source, const internal::Primary& master,
                 const protobuf::Credential& serialized) noexcept(false);
    Verification(const identity::internal::Authority& owner, const identity::Source& source,
                 const Verification& rhs) noexcept(false);
    Verification(const Verification&) = delete;
    Verification(Verification&&) = delete;
    auto operator=(const Verification&) -> Verification& = delete;
    auto operator=(Verification&&) -> Verification& = delete;

    ~Verification() final;

private:
    const std::unique_ptr<const protobuf::VerificationSet> data_;

    [[nodiscard]] auto id_form() const noexcept(false) -> SerializedType final;
    [[nodiscard]] auto serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType final;
    [[nodiscard]] auto verify_internally() const noexcept -> bool final;
};
} // namespace kessal::identity::credential::implementation
