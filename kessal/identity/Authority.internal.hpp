#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identity/Authority.hpp"

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal
{
class Signature;
} // namespace kessal

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identity::credential::internal
{
class Base;
class Contact;
class Primary;
class Secondary;
class Verification;
} // namespace kessal::identity::credential::internal

namespace kessal::protobuf
{
class Authority;
class ContactData;
class HDPath;
class Signature;
class VerificationItem;
class VerificationSet;
} // namespace kessal::protobuf

namespace kessal::identity::internal
{
/// An authority as its nym uses it. The bodies here are those of the blank authority: empty, blank or false.
class Authority : virtual public identity::Authority
{
public:
    using Algorithm = crypto::asymmetric::Algorithm;
    using KeyRole = crypto::asymmetric::Role;
    /// Identifiers, as text, of credentials to pass over when choosing a key.
    using Excluded = std::vector<std::string>;
    template <typename T>
    using CredentialMap = std::map<identifier::Generic, std::unique_ptr<T>>;
    using AuthorityKeys = std::pair<identifier::Generic, std::set<Algorithm>>;

    /// The contact credential version of an authority of a nym of `nym` version.
    [[nodiscard]] static auto NymToContactCredential(VersionNumber nym) noexcept(false) -> VersionNumber;

    [[nodiscard]] virtual auto ContactCredentials() const noexcept
        -> const CredentialMap<credential::internal::Contact>&;
    [[nodiscard]] auto ContactCredentialVersion() const noexcept -> VersionNumber override { return 0; }
    /// (the master's identifier, the algorithms of the encryption keys of the children that can encrypt).
    [[nodiscard]] virtual auto EncryptionTargets() const noexcept -> AuthorityKeys;
    /// The first contact credential's data; false when there is none.
    [[nodiscard]] virtual auto GetContactData(protobuf::ContactData& output) const noexcept -> bool;
    [[nodiscard]] virtual auto GetAuthKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
        -> const crypto::key::Keypair&;
    [[nodiscard]] virtual auto GetEncrKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
        -> const crypto::key::Keypair&;
    [[nodiscard]] virtual auto GetSignKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
        -> const crypto::key::Keypair&;
    /// The public or private key of the key pair the matching Get*Keypair gives; the blank key when there
    /// is none.
    [[nodiscard]] virtual auto GetPrivateAuthKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key&;
    [[nodiscard]] virtual auto GetPrivateEncrKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key&;
    [[nodiscard]] virtual auto GetPrivateSignKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key&;
    [[nodiscard]] virtual auto GetPublicAuthKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key&;
    [[nodiscard]] virtual auto GetPublicEncrKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key&;
    [[nodiscard]] virtual auto GetPublicSignKey(Algorithm type, const Excluded* excluded) const noexcept
        -> const crypto::asymmetric::Key&;
    [[nodiscard]] virtual auto GetPublicKeysBySignature(crypto::key::Keypair::Keys& output,
                                                        const kessal::Signature& signature,
                                                        char type) const noexcept -> std::int32_t;
    [[nodiscard]] auto GetTagCredential(Algorithm type) const noexcept(false)
        -> const credential::Key& override;
    /// The first verification credential's set; false when there is none.
    [[nodiscard]] virtual auto GetVerificationSet(protobuf::VerificationSet& output) const noexcept -> bool;
    [[nodiscard]] auto hasCapability(NymCapability) const noexcept -> bool override { return false; }
    [[nodiscard]] auto Internal() const noexcept -> const internal::Authority& final { return *this; }
    [[nodiscard]] virtual auto KeyCredentials() const noexcept
        -> const CredentialMap<credential::internal::Secondary>&;
    [[nodiscard]] auto Params(Algorithm) const noexcept -> std::string_view override { return {}; }
    /// The master's path without its credential index: the seed and [0xD6514E4D, nym', credential set'].
    [[nodiscard]] virtual auto Path(protobuf::HDPath& output) const noexcept -> bool;
    [[nodiscard]] auto PrimaryCredential() const noexcept -> const credential::Primary& override;
    [[nodiscard]] virtual auto RevokedCredentials() const noexcept
        -> const CredentialMap<credential::internal::Base>&;
    /// The index form (credentials by identifier) or the full public form.
    [[nodiscard]] virtual auto Serialize(protobuf::Authority& output, bool indexForm) const noexcept -> bool;
    /// Signs with the master (public credential role) or the first child that can sign a message.
    [[nodiscard]] virtual auto Sign(const GetPreimage& preimage, crypto::SignatureRole role,
                                    protobuf::Signature& signature, const PasswordPrompt& reason,
                                    KeyRole key = KeyRole::Sign,
                                    crypto::HashType hash = crypto::HashType::Error) const noexcept -> bool;
    [[nodiscard]] auto Source() const noexcept -> const identity::Source& override;
    [[nodiscard]] auto TransportKey(base::Data&, base::Secret&, const PasswordPrompt&) const noexcept
        -> bool override
    {
        return false;
    }
    [[nodiscard]] auto Unlock(const crypto::asymmetric::Key&, std::uint32_t, Algorithm,
                              const crypto::symmetric::Key&, PasswordPrompt&) const noexcept -> bool override
    {
        return false;
    }
    [[nodiscard]] virtual auto VerificationCredentials() const noexcept
        -> const CredentialMap<credential::internal::Verification>&;
    [[nodiscard]] auto VerificationCredentialVersion() const noexcept -> VersionNumber override { return 0; }
    /// Checks a signature made by one of the child key credentials; the master's are refused.
    [[nodiscard]] virtual auto Verify(std::string_view data, const protobuf::Signature& signature,
                                      KeyRole key = KeyRole::Sign) const noexcept -> bool;
    /// Checks the signature of a claim verification item made by one of the child key credentials.
    [[nodiscard]] virtual auto Verify(const protobuf::VerificationItem& item) const noexcept -> bool;
    /// Validates every credential.
    [[nodiscard]] virtual auto VerifyInternally() const noexcept -> bool;
    [[nodiscard]] virtual auto WriteCredentials() const noexcept -> bool;

    /// The new child's identifier; empty on failure.
    [[nodiscard]] virtual auto AddChildKeyCredential(const crypto::Parameters& parameters,
                                                     const PasswordPrompt& reason) noexcept
        -> identifier::Generic;
    [[nodiscard]] virtual auto AddContactCredential(const protobuf::ContactData& data,
                                                    const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto AddVerificationCredential(const protobuf::VerificationSet& data,
                                                         const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] auto Internal() noexcept -> internal::Authority& final { return *this; }
    /// Takes over the credentials of a newer copy of this authority.
    [[nodiscard]] virtual auto Merge(const internal::Authority& rhs) noexcept -> bool;
    /// Drops every contact credential and appends their identifiers to `output`.
    virtual auto RevokeContactCredentials(std::vector<identifier::Generic>& output) noexcept -> void;
    virtual auto RevokeVerificationCredentials(std::vector<identifier::Generic>& output) noexcept -> void;

    Authority() noexcept = default;

    ~Authority() override = default;
};
} // namespace kessal::identity::internal
