#pragma once

#include <memory>
#include <string_view>

#include "kessal/contract/Types.hpp"
#include "kessal/identity/credential/Base.hpp"

namespace kessal::identity
{
class Source;
} // namespace kessal::identity

namespace kessal::identity::internal
{
class Authority;
} // namespace kessal::identity::internal

namespace kessal::protobuf
{
class ContactData;
class Credential;
class Signature;
class VerificationSet;
} // namespace kessal::protobuf

namespace kessal::identity::credential::internal
{
class Key;

/// A credential as its authority uses it.
class Base : virtual public credential::Base
{
public:
    /// This credential as a key credential; the blank key credential for the other kinds.
    [[nodiscard]] virtual auto asKey() const noexcept -> const internal::Key& = 0;
    /// A copy bound to another authority and source, keeping identifier and signatures.
    [[nodiscard]] virtual auto clone_base(const identity::internal::Authority& owner,
                                          const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<Base> = 0;
    [[nodiscard]] virtual auto GetContactData(protobuf::ContactData& output) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto GetVerificationSet(protobuf::VerificationSet& output) const noexcept
        -> bool = 0;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Base& final { return *this; }
    /// The signature of the authority's master; null when there is none.
    [[nodiscard]] virtual auto MasterSignature() const noexcept -> contract::Signature = 0;
    /// The self-signature over the private form, or over the public form; null when there is none.
    [[nodiscard]] virtual auto SelfSignature(bool privateForm) const noexcept -> contract::Signature = 0;
    // Writing the public record into bytes stays visible beside the record forms.
    using credential::Base::Serialize;
    /// The record in private or public form, with or without signatures.
    [[nodiscard]] virtual auto Serialize(protobuf::Credential& output, bool asPrivate,
                                         bool asSigned) const noexcept -> bool = 0;
    /// The signature of the nym's source; null when there is none.
    [[nodiscard]] virtual auto SourceSignature() const noexcept -> contract::Signature = 0;
    /// Checks a signature made by this credential's key of `key` role over `data`.
    [[nodiscard]] virtual auto Verify(std::string_view data, const protobuf::Signature& signature,
                                      KeyRole key = KeyRole::Sign) const noexcept -> bool = 0;
    /// Checks, as master, the master signature of another credential of the authority.
    [[nodiscard]] virtual auto Verify(const protobuf::Credential& credential, CredentialRole role,
                                      const identifier::Generic& master,
                                      const protobuf::Signature& signature) const noexcept -> bool = 0;

    [[nodiscard]] auto Internal() noexcept -> internal::Base& final { return *this; }

    ~Base() override = default;

protected:
    Base() noexcept = default;
};
} // namespace kessal::identity::credential::internal
