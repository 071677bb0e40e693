#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/credential/Contact.internal.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/identity/credential/Secondary.internal.hpp"
#include "kessal/identity/credential/Verification.internal.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::identity::internal
{
class Nym;
} // namespace kessal::identity::internal

namespace kessal::identity::implementation
{
/// An authority: a master credential, the child key, contact and verification credentials it signed, and
/// the credentials revoked by a merge. Its nym locks it.
class Authority final : public internal::Authority
{
public:
    [[nodiscard]] auto ContactCredentials() const noexcept
        -> const CredentialMap<credential::internal::Contact>& final
    {
        return contact_credentials_;
    }
    [[nodiscard]] auto ContactCredentialVersion() const noexcept -> VersionNumber final;
    [[nodiscard]] auto EncryptionTargets() const noexcept -> AuthorityKeys final;
    [[nodiscard]] auto GetAuthKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
        -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetContactData(protobuf::ContactData& output) const noexcept -> bool final;
    [[nodiscard]] auto GetEncrKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
        -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetPrivateAuthKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key& final;
    [[nodiscard]] auto GetPrivateEncrKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key& final;
    [[nodiscard]] auto GetPrivateSignKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key& final;
    [[nodiscard]] auto GetPublicAuthKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key& final;
    [[nodiscard]] auto GetPublicEncrKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key& final;
    [[nodiscard]] auto GetPublicSignKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key& final;
    [[nodiscard]] auto GetPublicKeysBySignature(crypto::key::Keypair::Keys& output,
                                                const kessal::Signature& signature, char type) const noexcept
        -> std::int32_t final;
    [[nodiscard]] auto GetSignKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
        -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetTagCredential(Algorithm type) const noexcept(false) -> const credential::Key& final;
    [[nodiscard]] auto GetVerificationSet(protobuf::VerificationSet& output) const noexcept -> bool final;
    [[nodiscard]] auto hasCapability(NymCapability capability) const noexcept -> bool final;
    [[nodiscard]] auto KeyCredentials() const noexcept
        -> const CredentialMap<credential::internal::Secondary>& final
    {
        return key_credentials_;
    }
    [[nodiscard]] auto Params(Algorithm type) const noexcept -> std::string_view final;
    [[nodiscard]] auto Path(protobuf::HDPath& output) const noexcept -> bool final;
    [[nodiscard]] auto PrimaryCredential() const noexcept -> const credential::Primary& final;
    [[nodiscard]] auto RevokedCredentials() const noexcept
        -> const CredentialMap<credential::internal::Base>& final
    {
        return revoked_credentials_;
    }
    [[nodiscard]] auto Serialize(protobuf::Authority& output, bool indexForm) const noexcept -> bool final;
    [[nodiscard]] auto Sign(const GetPreimage& preimage, crypto::SignatureRole role,
                            protobuf::Signature& signature, const PasswordPrompt& reason, KeyRole key,
                            crypto::HashType hash) const noexcept -> bool final;
    [[nodiscard]] auto Source() const noexcept -> const identity::Source& final { return source_; }
    [[nodiscard]] auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                    const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Unlock(const crypto::asymmetric::Key& dhKey, std::uint32_t tag, Algorithm type,
                              const crypto::symmetric::Key& key, PasswordPrompt& reason) const noexcept
        -> bool final;
    [[nodiscard]] auto VerificationCredentials() const noexcept
        -> const CredentialMap<credential::internal::Verification>& final
    {
        return verification_credentials_;
    }
    [[nodiscard]] auto VerificationCredentialVersion() const noexcept -> VersionNumber final;
    [[nodiscard]] auto Verify(std::string_view data, const protobuf::Signature& signature,
                              KeyRole key) const noexcept -> bool final;
    [[nodiscard]] auto Verify(const protobuf::VerificationItem& item) const noexcept -> bool final;
    [[nodiscard]] auto VerifyInternally() const noexcept -> bool final;
    [[nodiscard]] auto WriteCredentials() const noexcept -> bool final;

    [[nodiscard]] auto AddChildKeyCredential(const crypto::Parameters& parameters,
                                             const PasswordPrompt& reason) noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto AddContactCredential(const protobuf::ContactData& data,
                                            const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto AddVerificationCredential(const protobuf::VerificationSet& data,
                                                 const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto Merge(const internal::Authority& rhs) noexcept -> bool final;
    auto RevokeContactCredentials(std::vector<identifier::Generic>& output) noexcept -> void final;
    auto RevokeVerificationCredentials(std::vector<identifier::Generic>& output) noexcept -> void final;

    /// A new authority: its master, first child key credential and, when the parameters carry contact data,
    /// a contact credential.
    Authority(const api::Session& api, const internal::Nym& nym, const identity::Source& source,
              const crypto::Parameters& parameters, VersionNumber nymVersion,
              const PasswordPrompt& reason) noexcept(false);
    /// An authority from its record; every credential is checked.
    Authority(const api::Session& api, const internal::Nym& nym, const identity::Source& source,
              crypto::asymmetric::Mode mode, const protobuf::Authority& serialized) noexcept(false);
    Authority(const Authority&) = delete;
    Authority(Authority&&) = delete;
    auto operator=(const Authority&) -> Authority& = delete;
    auto operator=(Authority&&) -> Authority& = delete;

    ~Authority() final;

private:
    const api::Session& api_;
    const internal::Nym& nym_;
    const identity::Source& source_;
    VersionNumber version_;
    std::uint32_t index_;
    std::unique_ptr<credential::internal::Primary> master_;
    CredentialMap<credential::internal::Secondary> key_credentials_;
    CredentialMap<credential::internal::Contact> contact_credentials_;
    CredentialMap<credential::internal::Verification> verification_credentials_;
    CredentialMap<credential::internal::Base> revoked_credentials_;
    const crypto::asymmetric::Mode key_mode_;

    [[nodiscard]] auto get_key(KeyRole role, Algorithm type, const Excluded* excluded,
                               bool privateKey) const noexcept -> const crypto::asymmetric::Key&;
    [[nodiscard]] auto get_keypair(KeyRole role, Algorithm type, const Excluded* excluded) const
        noexcept(false) -> const crypto::key::Keypair&;
    template <typename T>
    auto load_children(const protobuf::Authority& serialized, CredentialRole role,
                       CredentialMap<T>& output) noexcept(false) -> void;
    [[nodiscard]] auto load_master(const protobuf::Authority& serialized) noexcept(false)
        -> std::unique_ptr<credential::internal::Primary>;
};
} // namespace kessal::identity::implementation
