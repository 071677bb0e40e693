#pragma once

#include <memory>
#include <string>

#include "kessal/base/Signable.internal.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identity/credential/Base.internal.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identity::credential::implementation
{
/// What every kind of credential shares: its place in the authority, its record, identifier, signatures,
/// saving and validation. The kinds add their content and their signatures.
class Base : virtual public internal::Base, public kessal::base::internal::Signable<identifier::Generic>
{
public:
    using Signable = kessal::base::internal::Signable<identifier::Generic>;
    using SerializedType = std::shared_ptr<protobuf::Credential>;

    [[nodiscard]] auto asKey() const noexcept -> const internal::Key& override;
    [[nodiscard]] auto asString(bool asPrivate) const noexcept -> std::string final;
    [[nodiscard]] auto CredentialID() const noexcept -> const identifier::Generic& final { return ID(); }
    [[nodiscard]] auto GetContactData(protobuf::ContactData&) const noexcept -> bool override
    {
        return false;
    }
    [[nodiscard]] auto GetVerificationSet(protobuf::VerificationSet&) const noexcept -> bool override
    {
        return false;
    }
    [[nodiscard]] auto hasCapability(NymCapability) const noexcept -> bool override { return false; }
    [[nodiscard]] auto MasterSignature() const noexcept -> contract::Signature final;
    [[nodiscard]] auto Mode() const noexcept -> crypto::asymmetric::Mode final { return key_mode_; }
    [[nodiscard]] auto Private() const noexcept -> bool final;
    [[nodiscard]] auto Role() const noexcept -> CredentialRole final { return role_; }
    [[nodiscard]] auto Save() const noexcept -> bool final;
    [[nodiscard]] auto SelfSignature(bool privateForm) const noexcept -> contract::Signature final;
    using Signable::Serialize;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(protobuf::Credential& output, bool asPrivate, bool asSigned) const noexcept
        -> bool final;
    [[nodiscard]] auto SourceSignature() const noexcept -> contract::Signature final;
    [[nodiscard]] auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                    const PasswordPrompt& reason) const noexcept -> bool override;
    [[nodiscard]] auto Type() const noexcept -> CredentialType final { return type_; }
    [[nodiscard]] auto Verify(std::string_view data, const protobuf::Signature& signature,
                              KeyRole key) const noexcept -> bool override;
    [[nodiscard]] auto Verify(const protobuf::Credential& credential, CredentialRole role,
                              const identifier::Generic& master,
                              const protobuf::Signature& signature) const noexcept -> bool override;

    ~Base() override;

protected:
    using Signatures = Signable::Signatures;

    const identity::internal::Authority& owner_;
    const identity::Source& source_;
    const identifier::Nym nym_id_;
    const identifier::Generic master_id_;
    const CredentialType type_;
    const CredentialRole role_;
    const crypto::asymmetric::Mode key_mode_;

    /// The master identifier a loaded non-master record must name: the master's. Throws "Attempting to load
    /// credential for incorrect authority" otherwise.
    [[nodiscard]] static auto get_master_id(const protobuf::Credential& serialized,
                                            const internal::Primary& master) noexcept(false)
        -> identifier::Generic;

    /// The form the identifier is computed from: public mode, no identifier, no signatures.
    [[nodiscard]] virtual auto id_form() const noexcept(false) -> SerializedType;
    /// Signs, fixes the signatures and saves; throws when any of it fails.
    auto init(const internal::Primary& master, const PasswordPrompt& reason) noexcept(false) -> void;
    /// The record in the asked form; null when it cannot be made.
    [[nodiscard]] virtual auto serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType;
    /// Appends this credential's signatures to `signatures`; throws when one cannot be made.
    virtual auto sign(const internal::Primary& master, const PasswordPrompt& reason,
                      Signatures& signatures) noexcept(false) -> void;
    /// The record in the form that was signed, with `signature` appended and its bytes cleared.
    [[nodiscard]] auto signed_bytes(bool asPrivate, const protobuf::Signature& signature) const
        noexcept(false) -> std::string;
    /// Makes a signature with `signer` over this credential's public (or private) unsigned form.
    [[nodiscard]] auto make_signature(const credential::Key& signer, crypto::SignatureRole role,
                                      bool asPrivate, const PasswordPrompt& reason) const noexcept(false)
        -> contract::Signature;
    [[nodiscard]] auto validate() const noexcept -> bool final;
    [[nodiscard]] virtual auto verify_internally() const noexcept -> bool;

    /// A new credential.
    Base(const api::Session& api, const identity::internal::Authority& owner, const identity::Source& source,
         const crypto::Parameters& parameters, VersionNumber version, CredentialRole role,
         crypto::asymmetric::Mode mode, const identifier::Generic& master) noexcept(false);
    /// A loaded credential: identifier and signatures from the record.
    Base(const api::Session& api, const identity::internal::Authority& owner, const identity::Source& source,
         const protobuf::Credential& serialized, const identifier::Generic& master) noexcept(false);
    /// A copy bound to another authority and source.
    Base(const identity::internal::Authority& owner, const identity::Source& source,
         const Base& rhs) noexcept(false);

private:
    [[nodiscard]] auto calculate_id() const noexcept(false) -> identifier::Generic final;
    [[nodiscard]] auto find_signature(crypto::SignatureRole role,
                                      const identifier::Generic& id) const noexcept -> contract::Signature;
    [[nodiscard]] auto is_valid(protobuf::Credential& output) const noexcept -> bool;
    [[nodiscard]] auto verify_master_signature() const noexcept -> bool;
};
} // namespace kessal::identity::credential::implementation
