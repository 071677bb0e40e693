#include "kessal/identity/Nym.hpp"

#include <source_location>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/Parameters.internal.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identity/Authority.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.factory.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/NymPrivate.hpp"
#include "kessal/identity/Source.factory.hpp"
#include "kessal/identity/Source.internal.hpp"
#include "kessal/identity/Versions.internal.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::internal
{
// The blank nym.
auto Nym::Alias() const noexcept -> std::string
{
    return {};
}
auto Nym::Authorities() const noexcept -> std::set<identifier::Generic>
{
    return {};
}
auto Nym::Authority(const identifier::Generic&) const noexcept -> const identity::Authority&
{
    return identity::Authority::Blank();
}
auto Nym::BestEmail() const noexcept -> std::string
{
    return {};
}
auto Nym::BestPhoneNumber() const noexcept -> std::string
{
    return {};
}
auto Nym::BestSocialMediaProfile(ClaimType) const noexcept -> std::string
{
    return {};
}
auto Nym::Claims() const noexcept -> wot::claim::Data
{
    return {};
}
auto Nym::CompareID(const identifier::Nym&) const noexcept -> bool
{
    return false;
}
auto Nym::ContactCredentialVersion() const noexcept -> VersionNumber
{
    return 0;
}
auto Nym::ContactDataVersion() const noexcept -> VersionNumber
{
    return 0;
}
auto Nym::Contracts(contract::unittype::UnitType, bool) const noexcept -> std::set<identifier::Generic>
{
    return {};
}
auto Nym::EmailAddresses(bool) const noexcept -> std::string
{
    return {};
}
auto Nym::EncryptionTargets() const noexcept -> NymKeys
{
    return {};
}
auto Nym::GetIdentifier(std::string& output) const noexcept -> void
{
    output.clear();
}
auto Nym::GetIdentifier(identifier::Nym& output) const noexcept -> void
{
    output = identifier::Nym{};
}
auto Nym::GetPrivateAuthKey(Algorithm) const noexcept -> const Key&
{
    return Key::Blank();
}
auto Nym::GetPrivateEncrKey(Algorithm) const noexcept -> const Key&
{
    return Key::Blank();
}
auto Nym::GetPrivateSignKey(Algorithm) const noexcept -> const Key&
{
    return Key::Blank();
}
auto Nym::GetPublicAuthKey(Algorithm) const noexcept -> const Key&
{
    return Key::Blank();
}
auto Nym::GetPublicEncrKey(Algorithm) const noexcept -> const Key&
{
    return Key::Blank();
}
auto Nym::GetPublicKeysBySignature(Keys&, const kessal::Signature&, char) const noexcept -> std::int32_t
{
    return 0;
}
auto Nym::GetPublicSignKey(Algorithm) const noexcept -> const Key&
{
    return Key::Blank();
}
auto Nym::HasCapability(NymCapability) const noexcept -> bool
{
    return false;
}
auto Nym::HasPath() const noexcept -> bool
{
    return false;
}
auto Nym::ID() const noexcept -> const identifier::Nym&
{
    static const auto blank = identifier::Nym{};

    return blank;
}
auto Nym::IsValid() const noexcept -> bool
{
    return false;
}
auto Nym::Name() const noexcept -> std::string
{
    return {};
}
auto Nym::Path(protobuf::HDPath&) const noexcept -> bool
{
    return false;
}
auto Nym::PathChild(std::size_t) const noexcept -> std::uint32_t
{
    return 0;
}
auto Nym::PathChildSize() const noexcept -> std::size_t
{
    return 0;
}
auto Nym::PathRoot() const noexcept -> const identifier::HDSeed&
{
    static const auto blank = identifier::HDSeed{};

    return blank;
}
auto Nym::PaymentCodePath(protobuf::HDPath&) const noexcept -> bool
{
    return false;
}
auto Nym::PaymentCodePath(Writer&&) const noexcept -> bool
{
    return false;
}
auto Nym::PaymentCodePublic() const noexcept -> PaymentCode
{
    return {};
}
auto Nym::PaymentCodeSecret(const PasswordPrompt&) const noexcept -> PaymentCode
{
    return {};
}
auto Nym::PhoneNumbers(bool) const noexcept -> std::string
{
    return {};
}
auto Nym::Revision() const noexcept -> std::uint64_t
{
    return 0;
}
auto Nym::Serialize(protobuf::Nym&) const noexcept -> bool
{
    return false;
}
auto Nym::Serialize(Writer&&) const noexcept -> bool
{
    return false;
}
auto Nym::SerializeCredentialIndex(protobuf::Nym&, Mode) const noexcept -> bool
{
    return false;
}
auto Nym::SerializeCredentialIndex(Writer&&, Mode) const noexcept -> bool
{
    return false;
}
auto Nym::SerializeNymIDSource(Tag&) const noexcept -> void {}
auto Nym::Sign(const google::protobuf::Message&, crypto::SignatureRole, protobuf::Signature&,
               const PasswordPrompt&, crypto::HashType) const noexcept -> bool
{
    return false;
}
auto Nym::SocialMediaProfiles(ClaimType, bool) const noexcept -> std::string
{
    return {};
}
auto Nym::SocialMediaProfileTypes() const noexcept -> std::set<ClaimType>
{
    return {};
}
auto Nym::Source() const noexcept -> const identity::Source&
{
    return identity::Source::Blank();
}
auto Nym::TransportKey(base::Data&, const PasswordPrompt&) const noexcept -> base::Secret
{
    return base::Secret::Blank(base::Secret::Mode::Binary);
}
auto Nym::Unlock(const Key&, std::uint32_t, Algorithm, const crypto::symmetric::Key&,
                 PasswordPrompt&) const noexcept -> bool
{
    return false;
}
auto Nym::Verify(const google::protobuf::Message&, protobuf::Signature&) const noexcept -> bool
{
    return false;
}
auto Nym::VerifyPseudonym() const noexcept -> bool
{
    return false;
}
auto Nym::WriteCredentials() const noexcept -> bool
{
    return false;
}
auto Nym::AddChildKeyCredential(const identifier::Generic&, const crypto::Parameters&,
                                const PasswordPrompt&) noexcept -> identifier::Generic
{
    return {};
}
auto Nym::AddClaim(const wot::Claim&, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::AddContract(const identifier::UnitDefinition&, contract::unittype::UnitType, bool, bool,
                      const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::AddEmail(std::string_view, bool, bool, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::AddPaymentCode(const PaymentCode&, contract::unittype::UnitType, bool, bool,
                         const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::AddPhoneNumber(std::string_view, bool, bool, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::AddPreferredVQServer(const identifier::Notary&, bool, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::AddSocialMediaProfile(std::string_view, ClaimType, bool, bool, const PasswordPrompt&) noexcept
    -> bool
{
    return false;
}
auto Nym::AddVerification(const wot::Verification&, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::DeleteClaim(const identifier::Generic&, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::SetAlias(std::string_view) noexcept -> bool
{
    return false;
}
auto Nym::SetAliasStartup(std::string_view) noexcept -> bool
{
    return false;
}
auto Nym::SetCommonName(std::string_view, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::SetContactData(std::string_view, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::SetContactData(const protobuf::ContactData&, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::SetScope(ClaimType, std::string_view, bool, const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto Nym::UpdateVerified(const protobuf::Nym&) noexcept -> bool
{
    return false;
}
} // namespace kessal::identity::internal

namespace kessal::identity
{
Nym::Nym(int, std::shared_ptr<internal::Nym> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Nym::Nym() noexcept
    : Nym(0, std::make_shared<internal::Nym>())
{}

Nym::Nym(const Nym& rhs) noexcept = default;

Nym::Nym(Nym&& rhs) noexcept
    : imp_(rhs.imp_)
{}

auto Nym::operator=(const Nym& rhs) noexcept -> Nym& = default;

auto Nym::operator=(Nym&& rhs) noexcept -> Nym&
{
    imp_.swap(rhs.imp_);

    return *this;
}

auto Nym::Alias() const noexcept -> std::string
{
    return imp_->Alias();
}
auto Nym::Authorities() const noexcept -> std::set<identifier::Generic>
{
    return imp_->Authorities();
}
auto Nym::BestEmail() const noexcept -> std::string
{
    return imp_->BestEmail();
}
auto Nym::BestPhoneNumber() const noexcept -> std::string
{
    return imp_->BestPhoneNumber();
}
auto Nym::Blank() noexcept -> const Nym&
{
    static const auto blank = Nym{};

    return blank;
}
auto Nym::Claims() const noexcept -> wot::claim::Data
{
    return imp_->Claims();
}
auto Nym::EmailAddresses(bool active) const noexcept -> std::string
{
    return imp_->EmailAddresses(active);
}
auto Nym::HasCapability(NymCapability capability) const noexcept -> bool
{
    return imp_->HasCapability(capability);
}
auto Nym::ID() const noexcept -> const identifier::Nym&
{
    return imp_->ID();
}
auto Nym::Internal() const noexcept -> const internal::Nym&
{
    return *imp_;
}
auto Nym::Internal() noexcept -> internal::Nym&
{
    return *imp_;
}
auto Nym::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}
auto Nym::Name() const noexcept -> std::string
{
    return imp_->Name();
}
auto Nym::PhoneNumbers(bool active) const noexcept -> std::string
{
    return imp_->PhoneNumbers(active);
}
auto Nym::Revision() const noexcept -> std::uint64_t
{
    return imp_->Revision();
}
auto Nym::Serialize(Writer&& destination) const noexcept -> bool
{
    return imp_->Serialize(std::move(destination));
}
auto Nym::SerializeNymIDSource(Tag& parent) const noexcept -> void
{
    imp_->SerializeNymIDSource(parent);
}
auto Nym::Source() const noexcept -> const identity::Source&
{
    return imp_->Source();
}
auto Nym::VerifyPseudonym() const noexcept -> bool
{
    return imp_->VerifyPseudonym();
}

Nym::~Nym() = default;

auto operator==(const Nym& lhs, const Nym& rhs) noexcept -> bool
{
    return lhs.ID() == rhs.ID();
}

auto operator<=>(const Nym& lhs, const Nym& rhs) noexcept -> std::strong_ordering
{
    return lhs.ID() <=> rhs.ID();
}
} // namespace kessal::identity

namespace kessal::factory
{
auto nym(const api::Session& api, const crypto::Parameters& parameters, identity::Type type,
         std::string_view name, const PasswordPrompt& reason) noexcept
    -> std::shared_ptr<identity::internal::Nym>
{
    if ((identity::CredentialType::Legacy == parameters.credentialType()) &&
        (identity::SourceType::Bip47 == parameters.SourceType())) {
        util::LogError()(std::source_location::current())("Invalid parameters").Flush();

        return {};
    }

    try {
        auto revised = identity::NymPrivate::Normalize(api, parameters, reason);
        auto source = NymIDSource(api, revised, reason);

        if (nullptr == source) {
            util::LogError()(std::source_location::current())("Failed to generate nym id source").Flush();

            return {};
        }

        if ((identity::Type::invalid != type) && (false == name.empty())) {
            const auto version = identity::NymPrivate::ContactCredentialToContactData(
                identity::internal::Authority::NymToContactCredential(identity::Nym::DefaultVersion()));
            const auto& crypto = api.Crypto();
            const auto data =
                identity::wot::claim::Data{crypto, source->NymID().asBase58(crypto), version, version, {}}
                    .SetScope(identity::NymToClaim(type), name);
            auto record = protobuf::ContactData{};
            static_cast<void>(data.Serialize(record, false));
            revised.Internal().SetContactData(record);
        }

        return std::make_shared<identity::NymPrivate>(api, revised, std::move(source), name, reason);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Failed to create nym: ")(e.what()).Flush();

        return {};
    }
}

auto nym(const api::Session& api, const protobuf::Nym& serialized, std::string_view alias) noexcept
    -> std::shared_ptr<identity::internal::Nym>
{
    try {
        return std::make_shared<identity::NymPrivate>(api, serialized, alias);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Failed to instantiate nym: ")(e.what()).Flush();

        return {};
    }
}
} // namespace kessal::factory
