// The blank authority: what a lookup that finds no authority answers.

#include <map>
#include <memory>
#include <stdexcept>

#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Source.hpp"
#include "kessal/identity/Versions.internal.hpp"
#include "kessal/identity/credential/Blank.hpp"
#include "kessal/identity/credential/Contact.internal.hpp"
#include "kessal/identity/credential/Secondary.internal.hpp"
#include "kessal/identity/credential/Verification.internal.hpp"

namespace kessal::identity
{
auto Authority::Blank() noexcept -> const Authority&
{
    static const auto blank = internal::Authority{};

    return blank;
}
} // namespace kessal::identity

namespace kessal::identity::internal
{
namespace
{
template <typename T>
auto empty_map() noexcept -> const Authority::CredentialMap<T>&
{
    static const auto empty = Authority::CredentialMap<T>{};

    return empty;
}

[[noreturn]] auto no_keypair() noexcept(false) -> const crypto::key::Keypair&
{
    throw std::out_of_range{"no matching keypair"};
}
} // namespace

auto Authority::NymToContactCredential(VersionNumber nym) noexcept(false) -> VersionNumber
{
    return authority_to_contact(nym_to_authority(nym));
}

auto Authority::AddChildKeyCredential(const crypto::Parameters&, const PasswordPrompt&) noexcept
    -> identifier::Generic
{
    return {};
}
auto Authority::AddContactCredential(const protobuf::ContactData&, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Authority::AddVerificationCredential(const protobuf::VerificationSet&, const PasswordPrompt&) noexcept
    -> bool
{
    return false;
}
auto Authority::ContactCredentials() const noexcept -> const CredentialMap<credential::internal::Contact>&
{
    return empty_map<credential::internal::Contact>();
}
auto Authority::EncryptionTargets() const noexcept -> AuthorityKeys
{
    return {};
}
auto Authority::GetAuthKeypair(Algorithm, const Excluded*) const noexcept(false)
    -> const crypto::key::Keypair&
{
    return no_keypair();
}
auto Authority::GetContactData(protobuf::ContactData&) const noexcept -> bool
{
    return false;
}
auto Authority::GetEncrKeypair(Algorithm, const Excluded*) const noexcept(false)
    -> const crypto::key::Keypair&
{
    return no_keypair();
}
auto Authority::GetPrivateAuthKey(Algorithm, const Excluded*) const noexcept -> const crypto::asymmetric::Key&
{
    return crypto::asymmetric::Key::Blank();
}
auto Authority::GetPrivateEncrKey(Algorithm, const Excluded*) const noexcept -> const crypto::asymmetric::Key&
{
    return crypto::asymmetric::Key::Blank();
}
auto Authority::GetPrivateSignKey(Algorithm, const Excluded*) const noexcept -> const crypto::asymmetric::Key&
{
    return crypto::asymmetric::Key::Blank();
}
auto Authority::GetPublicAuthKey(Algorithm, const Excluded*) const noexcept -> const crypto::asymmetric::Key&
{
    return crypto::asymmetric::Key::Blank();
}
auto Authority::GetPublicEncrKey(Algorithm, const Excluded*) const noexcept -> const crypto::asymmetric::Key&
{
    return crypto::asymmetric::Key::Blank();
}
auto Authority::GetPublicSignKey(Algorithm, const Excluded*) const noexcept -> const crypto::asymmetric::Key&
{
    return crypto::asymmetric::Key::Blank();
}
auto Authority::GetPublicKeysBySignature(crypto::key::Keypair::Keys&, const kessal::Signature&,
                                         char) const noexcept -> std::int32_t
{
    return 0;
}
auto Authority::GetSignKeypair(Algorithm, const Excluded*) const noexcept(false)
    -> const crypto::key::Keypair&
{
    return no_keypair();
}
auto Authority::GetTagCredential(Algorithm) const noexcept(false) -> const credential::Key&
{
    throw std::out_of_range{"No matching credential"};
}
auto Authority::GetVerificationSet(protobuf::VerificationSet&) const noexcept -> bool
{
    return false;
}
auto Authority::KeyCredentials() const noexcept -> const CredentialMap<credential::internal::Secondary>&
{
    return empty_map<credential::internal::Secondary>();
}
auto Authority::Merge(const internal::Authority&) noexcept -> bool
{
    return false;
}
auto Authority::Path(protobuf::HDPath&) const noexcept -> bool
{
    return false;
}
auto Authority::PrimaryCredential() const noexcept -> const credential::Primary&
{
    return credential::blank::Primary::Get();
}
auto Authority::RevokeContactCredentials(std::vector<identifier::Generic>&) noexcept -> void {}
auto Authority::RevokedCredentials() const noexcept -> const CredentialMap<credential::internal::Base>&
{
    return empty_map<credential::internal::Base>();
}
auto Authority::RevokeVerificationCredentials(std::vector<identifier::Generic>&) noexcept -> void {}
auto Authority::Serialize(protobuf::Authority&, bool) const noexcept -> bool
{
    return false;
}
auto Authority::Sign(const GetPreimage&, crypto::SignatureRole, protobuf::Signature&, const PasswordPrompt&,
                     KeyRole, crypto::HashType) const noexcept -> bool
{
    return false;
}
auto Authority::Source() const noexcept -> const identity::Source&
{
    return identity::Source::Blank();
}
auto Authority::VerificationCredentials() const noexcept
    -> const CredentialMap<credential::internal::Verification>&
{
    return empty_map<credential::internal::Verification>();
}
auto Authority::Verify(std::string_view, const protobuf::Signature&, KeyRole) const noexcept -> bool
{
    return false;
}
auto Authority::Verify(const protobuf::VerificationItem&) const noexcept -> bool
{
    return false;
}
auto Authority::VerifyInternally() const noexcept -> bool
{
    return false;
}
auto Authority::WriteCredentials() const noexcept -> bool
{
    return false;
}
} // namespace kessal::identity::internal
