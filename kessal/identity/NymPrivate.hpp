#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "kessal/identifier/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/nym/Data.hpp"
#include "kessal/util/Lockable.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::identity::internal
{
class Source;
} // namespace kessal::identity::internal

namespace kessal::identity
{
/// A nym: its source, its identifier and its data, behind one data lock held for every whole operation.
/// The mutexes of its Lockable base belong to the nym's owners; its own operations never take them.
class NymPrivate final : public internal::Nym, public util::Lockable
{
public:
    /// The contact data version of a contact credential version (the same numbers, 1 to 6).
    [[nodiscard]] static auto ContactCredentialToContactData(VersionNumber version) noexcept(false)
        -> VersionNumber;
    /// Parameters for a new nym: for HD credentials, the seed (the default seed when none is named), its
    /// entropy and the nym index (the seed's next free one unless the parameters name one), which the seed
    /// then moves past.
    [[nodiscard]] static auto Normalize(const api::Session& api, const crypto::Parameters& parameters,
                                        const PasswordPrompt& reason) noexcept(false) -> crypto::Parameters;

    [[nodiscard]] auto Alias() const noexcept -> std::string final;
    [[nodiscard]] auto Authorities() const noexcept -> std::set<identifier::Generic> final;
    [[nodiscard]] auto Authority(const identifier::Generic& master) const noexcept
        -> const identity::Authority& final;
    [[nodiscard]] auto BestEmail() const noexcept -> std::string final;
    [[nodiscard]] auto BestPhoneNumber() const noexcept -> std::string final;
    [[nodiscard]] auto BestSocialMediaProfile(ClaimType type) const noexcept -> std::string final;
    [[nodiscard]] auto Claims() const noexcept -> wot::claim::Data final;
    [[nodiscard]] auto CompareID(const identifier::Nym& rhs) const noexcept -> bool final;
    [[nodiscard]] auto ContactCredentialVersion() const noexcept -> VersionNumber final;
    [[nodiscard]] auto ContactDataVersion() const noexcept -> VersionNumber final;
    [[nodiscard]] auto Contracts(contract::unittype::UnitType unit, bool onlyActive) const noexcept
        -> std::set<identifier::Generic> final;
    [[nodiscard]] auto EmailAddresses(bool active) const noexcept -> std::string final;
    [[nodiscard]] auto EncryptionTargets() const noexcept -> NymKeys final;
    auto GetIdentifier(std::string& output) const noexcept -> void final;
    auto GetIdentifier(identifier::Nym& output) const noexcept -> void final;
    [[nodiscard]] auto GetPrivateAuthKey(Algorithm type) const noexcept -> const Key& final;
    [[nodiscard]] auto GetPrivateEncrKey(Algorithm type) const noexcept -> const Key& final;
    [[nodiscard]] auto GetPrivateSignKey(Algorithm type) const noexcept -> const Key& final;
    [[nodiscard]] auto GetPublicAuthKey(Algorithm type) const noexcept -> const Key& final;
    [[nodiscard]] auto GetPublicEncrKey(Algorithm type) const noexcept -> const Key& final;
    [[nodiscard]] auto GetPublicKeysBySignature(Keys& output, const kessal::Signature& signature,
                                                char type) const noexcept -> std::int32_t final;
    [[nodiscard]] auto GetPublicSignKey(Algorithm type) const noexcept -> const Key& final;
    [[nodiscard]] auto HasCapability(NymCapability capability) const noexcept -> bool final;
    [[nodiscard]] auto HasPath() const noexcept -> bool final;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Nym& final { return id_; }
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Name() const noexcept -> std::string final;
    [[nodiscard]] auto Path(protobuf::HDPath& output) const noexcept -> bool final;
    [[nodiscard]] auto PathChild(std::size_t index) const noexcept -> std::uint32_t final;
    [[nodiscard]] auto PathChildSize() const noexcept -> std::size_t final;
    [[nodiscard]] auto PathRoot() const noexcept -> const identifier::HDSeed& final;
    [[nodiscard]] auto PaymentCodePath(protobuf::HDPath& output) const noexcept -> bool final;
    [[nodiscard]] auto PaymentCodePath(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto PaymentCodePublic() const noexcept -> PaymentCode final;
    [[nodiscard]] auto PaymentCodeSecret(const PasswordPrompt& reason) const noexcept -> PaymentCode final;
    [[nodiscard]] auto PhoneNumbers(bool active) const noexcept -> std::string final;
    [[nodiscard]] auto Revision() const noexcept -> std::uint64_t final;
    [[nodiscard]] auto Serialize(protobuf::Nym& output) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto SerializeCredentialIndex(protobuf::Nym& output, Mode mode) const noexcept
        -> bool final;
    [[nodiscard]] auto SerializeCredentialIndex(Writer&& destination, Mode mode) const noexcept -> bool final;
    auto SerializeNymIDSource(Tag& parent) const noexcept -> void final;
    using internal::Nym::Sign;
    [[nodiscard]] auto Sign(const google::protobuf::Message& input, crypto::SignatureRole role,
                            protobuf::Signature& signature, const PasswordPrompt& reason,
                            crypto::HashType hash) const noexcept -> bool final;
    [[nodiscard]] auto SocialMediaProfiles(ClaimType type, bool active) const noexcept -> std::string final;
    [[nodiscard]] auto SocialMediaProfileTypes() const noexcept -> std::set<ClaimType> final;
    [[nodiscard]] auto Source() const noexcept -> const identity::Source& final;
    [[nodiscard]] auto TransportKey(base::Data& publicKey, const PasswordPrompt& reason) const noexcept
        -> base::Secret final;
    [[nodiscard]] auto Unlock(const Key& dhKey, std::uint32_t tag, Algorithm type,
                              const crypto::symmetric::Key& key, PasswordPrompt& reason) const noexcept
        -> bool final;
    [[nodiscard]] auto Verify(const google::protobuf::Message& input,
                              protobuf::Signature& signature) const noexcept -> bool final;
    [[nodiscard]] auto VerifyPseudonym() const noexcept -> bool final;
    [[nodiscard]] auto WriteCredentials() const noexcept -> bool final;

    [[nodiscard]] auto AddChildKeyCredential(const identifier::Generic& master,
                                             const crypto::Parameters& parameters,
                                             const PasswordPrompt& reason) noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto AddClaim(const wot::Claim& claim, const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto AddContract(const identifier::UnitDefinition& id, contract::unittype::UnitType unit,
                                   bool primary, bool active, const PasswordPrompt& reason) noexcept
        -> bool final;
    [[nodiscard]] auto AddEmail(std::string_view value, bool primary, bool active,
                                const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto AddPaymentCode(const PaymentCode& code, contract::unittype::UnitType unit,
                                      bool primary, bool active, const PasswordPrompt& reason) noexcept
        -> bool final;
    [[nodiscard]] auto AddPhoneNumber(std::string_view value, bool primary, bool active,
                                      const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto AddPreferredVQServer(const identifier::Notary& id, bool primary,
                                            const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto AddSocialMediaProfile(std::string_view value, ClaimType type, bool primary,
                                             bool active, const PasswordPrompt& reason) noexcept
        -> bool final;
    [[nodiscard]] auto AddVerification(const wot::Verification& verification,
                                       const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto DeleteClaim(const identifier::Generic& id, const PasswordPrompt& reason) noexcept
        -> bool final;
    [[nodiscard]] auto SetAlias(std::string_view alias) noexcept -> bool final;
    [[nodiscard]] auto SetAliasStartup(std::string_view alias) noexcept -> bool final;
    [[nodiscard]] auto SetCommonName(std::string_view name, const PasswordPrompt& reason) noexcept
        -> bool final;
    [[nodiscard]] auto SetContactData(std::string_view bytes, const PasswordPrompt& reason) noexcept
        -> bool final;
    [[nodiscard]] auto SetContactData(const protobuf::ContactData& data,
                                      const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto SetScope(ClaimType type, std::string_view name, bool primary,
                                const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto UpdateVerified(const protobuf::Nym& record) noexcept -> bool final;

    /// A new nym. Throws "Invalid nym id source" without a source.
    NymPrivate(const api::Session& api, const crypto::Parameters& parameters,
               std::unique_ptr<internal::Source> source, std::string_view alias,
               const PasswordPrompt& reason) noexcept(false);
    /// A nym from its record. Throws when the record's identifier is not the one its source gives, or when
    /// the record or any of its credentials fails its checks.
    NymPrivate(const api::Session& api, const protobuf::Nym& serialized,
               std::string_view alias) noexcept(false);

    ~NymPrivate() final;

private:
    using Lock = std::unique_lock<std::mutex>;
    using Change = std::function<wot::claim::Data(const wot::claim::Data&)>;

    const api::Session& api_;
    const std::unique_ptr<internal::Source> source_;
    const identifier::Nym id_;
    const std::uint32_t mode_;
    mutable std::mutex data_lock_;
    mutable nym::Data data_;

    /// Applies a change of the contact data: a new contact credential replaces the old ones.
    [[nodiscard]] auto apply(const Lock& lock, const wot::claim::Data& changed,
                             const PasswordPrompt& reason) noexcept -> bool;
    /// Runs `change` over the contact data and applies the result.
    [[nodiscard]] auto change_claims(const Change& change, const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] auto claims(const Lock& lock) const noexcept(false) -> const wot::claim::Data&;
    [[nodiscard]] auto contact_data_version(const Lock& lock) const noexcept(false) -> VersionNumber;
    [[nodiscard]] auto first() const noexcept -> const internal::Authority*;
    [[nodiscard]] auto path(const Lock& lock, protobuf::HDPath& output) const noexcept -> bool;
    /// The private or public key of `role` of the first active authority; the blank key when there is none.
    [[nodiscard]] auto key(crypto::asymmetric::Role role, Algorithm type, bool privateKey) const noexcept
        -> const Key&;
    [[nodiscard]] auto serialize(const Lock& lock, protobuf::Nym& output, Mode mode) const noexcept -> bool;
    [[nodiscard]] auto set_contact_data(const Lock& lock, const protobuf::ContactData& data,
                                        const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] auto verify_pseudonym(const Lock& lock) const noexcept -> bool;
};
} // namespace kessal::identity
