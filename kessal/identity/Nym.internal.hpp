#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/crypto/Types.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Types.hpp"

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal
{
class PasswordPrompt;
class PaymentCode;
class Signature;
class Tag;
} // namespace kessal

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::contract::unittype
{
enum class UnitType : std::uint32_t;
} // namespace kessal::contract::unittype

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::identifier
{
class HDSeed;
class Notary;
class UnitDefinition;
} // namespace kessal::identifier

namespace kessal::identity
{
class Authority;
} // namespace kessal::identity

namespace kessal::identity::wot
{
class Claim;
class Verification;
} // namespace kessal::identity::wot

namespace kessal::identity::wot::claim
{
enum class ClaimType : std::uint32_t;
} // namespace kessal::identity::wot::claim

namespace kessal::protobuf
{
class ContactData;
class HDPath;
class Nym;
class Signature;
} // namespace kessal::protobuf

namespace kessal::identity::internal
{
/// Everything a nym does. The bodies here are those of the blank nym: empty answers, blank objects, false;
/// the real nym (NymPrivate) overrides them all. Any thread.
class Nym
{
public:
    using Algorithm = crypto::asymmetric::Algorithm;
    using ClaimType = wot::claim::ClaimType;
    using Key = crypto::asymmetric::Key;
    using Keys = std::list<const Key*>;
    /// (master credential of an authority, algorithms of its encryption keys in ascending order).
    using AuthorityKeys = std::pair<identifier::Generic, std::set<Algorithm>>;
    /// (nym, one entry per authority that can be encrypted to).
    using NymKeys = std::pair<identifier::Nym, std::vector<AuthorityKeys>>;
    using VersionNumber = identity::Nym::VersionNumber;
    /// True: the index form of the record (credentials by identifier); false: the full public form.
    using Mode = bool;

    [[nodiscard]] virtual auto Alias() const noexcept -> std::string;
    [[nodiscard]] virtual auto Authorities() const noexcept -> std::set<identifier::Generic>;
    /// The active authority of that master credential; the blank authority when there is none.
    [[nodiscard]] virtual auto Authority(const identifier::Generic& master) const noexcept
        -> const identity::Authority&;
    [[nodiscard]] virtual auto BestEmail() const noexcept -> std::string;
    [[nodiscard]] virtual auto BestPhoneNumber() const noexcept -> std::string;
    [[nodiscard]] virtual auto BestSocialMediaProfile(ClaimType type) const noexcept -> std::string;
    [[nodiscard]] virtual auto Claims() const noexcept -> wot::claim::Data;
    [[nodiscard]] virtual auto CompareID(const identifier::Nym& rhs) const noexcept -> bool;
    [[nodiscard]] virtual auto ContactCredentialVersion() const noexcept -> VersionNumber;
    [[nodiscard]] virtual auto ContactDataVersion() const noexcept -> VersionNumber;
    /// The claim identifiers of the unit's contract claims.
    [[nodiscard]] virtual auto Contracts(contract::unittype::UnitType unit, bool onlyActive) const noexcept
        -> std::set<identifier::Generic>;
    [[nodiscard]] virtual auto EmailAddresses(bool active) const noexcept -> std::string;
    [[nodiscard]] virtual auto EncryptionTargets() const noexcept -> NymKeys;
    /// Writes the identifier's text form (empty for the blank nym).
    virtual auto GetIdentifier(std::string& output) const noexcept -> void;
    /// Copies the identifier (an empty one for the blank nym).
    virtual auto GetIdentifier(identifier::Nym& output) const noexcept -> void;
    [[nodiscard]] virtual auto GetPrivateAuthKey(Algorithm type = Algorithm::Null) const noexcept
        -> const Key&;
    [[nodiscard]] virtual auto GetPrivateEncrKey(Algorithm type = Algorithm::Null) const noexcept
        -> const Key&;
    [[nodiscard]] virtual auto GetPrivateSignKey(Algorithm type = Algorithm::Null) const noexcept
        -> const Key&;
    [[nodiscard]] virtual auto GetPublicAuthKey(Algorithm type = Algorithm::Null) const noexcept
        -> const Key&;
    [[nodiscard]] virtual auto GetPublicEncrKey(Algorithm type = Algorithm::Null) const noexcept
        -> const Key&;
    [[nodiscard]] virtual auto GetPublicKeysBySignature(Keys& output, const kessal::Signature& signature,
                                                        char type) const noexcept -> std::int32_t;
    [[nodiscard]] virtual auto GetPublicSignKey(Algorithm type = Algorithm::Null) const noexcept
        -> const Key&;
    [[nodiscard]] virtual auto HasCapability(NymCapability capability) const noexcept -> bool;
    [[nodiscard]] virtual auto HasPath() const noexcept -> bool;
    [[nodiscard]] virtual auto ID() const noexcept -> const identifier::Nym&;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool;
    [[nodiscard]] virtual auto Name() const noexcept -> std::string;
    /// The seed and the children [0xD6514E4D, nym index'] of the nym's keys.
    [[nodiscard]] virtual auto Path(protobuf::HDPath& output) const noexcept -> bool;
    [[nodiscard]] virtual auto PathChild(std::size_t index) const noexcept -> std::uint32_t;
    [[nodiscard]] virtual auto PathChildSize() const noexcept -> std::size_t;
    [[nodiscard]] virtual auto PathRoot() const noexcept -> const identifier::HDSeed&;
    /// The BIP-47 path of the nym's payment code: the seed with [47', 0', nym index'].
    [[nodiscard]] virtual auto PaymentCodePath(protobuf::HDPath& output) const noexcept -> bool;
    [[nodiscard]] virtual auto PaymentCodePath(Writer&& destination) const noexcept -> bool;
    [[nodiscard]] virtual auto PaymentCodePublic() const noexcept -> PaymentCode;
    [[nodiscard]] virtual auto PaymentCodeSecret(const PasswordPrompt& reason) const noexcept -> PaymentCode;
    [[nodiscard]] virtual auto PhoneNumbers(bool active) const noexcept -> std::string;
    [[nodiscard]] virtual auto Revision() const noexcept -> std::uint64_t;
    /// The full public form.
    [[nodiscard]] virtual auto Serialize(protobuf::Nym& output) const noexcept -> bool;
    [[nodiscard]] virtual auto Serialize(Writer&& destination) const noexcept -> bool;
    [[nodiscard]] virtual auto SerializeCredentialIndex(protobuf::Nym& output, Mode mode) const noexcept
        -> bool;
    [[nodiscard]] virtual auto SerializeCredentialIndex(Writer&& destination, Mode mode) const noexcept
        -> bool;
    /// Adds to `parent` a child "nymIDSource" whose text is the source's armoured form; a source with a
    /// description puts it, armoured, in the child's attribute "Description".
    virtual auto SerializeNymIDSource(Tag& parent) const noexcept -> void;
    /// Signs the record's binary encoding into `signature` with the first authority that can.
    [[nodiscard]] virtual auto Sign(const google::protobuf::Message& input, crypto::SignatureRole role,
                                    protobuf::Signature& signature, const PasswordPrompt& reason,
                                    crypto::HashType hash) const noexcept -> bool;
    [[nodiscard]] auto Sign(const google::protobuf::Message& input, crypto::SignatureRole role,
                            protobuf::Signature& signature, const PasswordPrompt& reason) const noexcept
        -> bool
    {
        return Sign(input, role, signature, reason, crypto::HashType::Error);
    }
    [[nodiscard]] virtual auto SocialMediaProfiles(ClaimType type, bool active) const noexcept -> std::string;
    [[nodiscard]] virtual auto SocialMediaProfileTypes() const noexcept -> std::set<ClaimType>;
    [[nodiscard]] virtual auto Source() const noexcept -> const identity::Source&;
    /// Writes the public half of the nym's transport key and returns the private half; empty on failure.
    [[nodiscard]] virtual auto TransportKey(base::Data& publicKey,
                                            const PasswordPrompt& reason) const noexcept -> base::Secret;
    /// Unlocks `key` with the password that this nym's key of `type` agrees with `dhKey`, when `tag` says
    /// the key was locked for this nym; the password is left in `reason`.
    [[nodiscard]] virtual auto Unlock(const Key& dhKey, std::uint32_t tag, Algorithm type,
                                      const crypto::symmetric::Key& key,
                                      PasswordPrompt& reason) const noexcept -> bool;
    /// Checks `signature`, which `input` may contain: its signature bytes are cleared first and stay cleared.
    [[nodiscard]] virtual auto Verify(const google::protobuf::Message& input,
                                      protobuf::Signature& signature) const noexcept -> bool;
    [[nodiscard]] virtual auto VerifyPseudonym() const noexcept -> bool;
    [[nodiscard]] virtual auto WriteCredentials() const noexcept -> bool;

    [[nodiscard]] virtual auto AddChildKeyCredential(const identifier::Generic& master,
                                                     const crypto::Parameters& parameters,
                                                     const PasswordPrompt& reason) noexcept
        -> identifier::Generic;
    [[nodiscard]] virtual auto AddClaim(const wot::Claim& claim, const PasswordPrompt& reason) noexcept
        -> bool;
    [[nodiscard]] virtual auto AddContract(const identifier::UnitDefinition& id,
                                           contract::unittype::UnitType unit, bool primary, bool active,
                                           const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto AddEmail(std::string_view value, bool primary, bool active,
                                        const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto AddPaymentCode(const PaymentCode& code, contract::unittype::UnitType unit,
                                              bool primary, bool active,
                                              const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto AddPhoneNumber(std::string_view value, bool primary, bool active,
                                              const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto AddPreferredVQServer(const identifier::Notary& id, bool primary,
                                                    const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto AddSocialMediaProfile(std::string_view value, ClaimType type, bool primary,
                                                     bool active, const PasswordPrompt& reason) noexcept
        -> bool;
    /// A nym keeps no verifications: always false.
    [[nodiscard]] virtual auto AddVerification(const wot::Verification& verification,
                                               const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto DeleteClaim(const identifier::Generic& id,
                                           const PasswordPrompt& reason) noexcept -> bool;
    /// Raises the revision when the alias changes.
    [[nodiscard]] virtual auto SetAlias(std::string_view alias) noexcept -> bool;
    /// Never touches the revision.
    [[nodiscard]] virtual auto SetAliasStartup(std::string_view alias) noexcept -> bool;
    [[nodiscard]] virtual auto SetCommonName(std::string_view name, const PasswordPrompt& reason) noexcept
        -> bool;
    /// Parses a ContactData record from the bytes first.
    [[nodiscard]] virtual auto SetContactData(std::string_view bytes, const PasswordPrompt& reason) noexcept
        -> bool;
    [[nodiscard]] virtual auto SetContactData(const protobuf::ContactData& data,
                                              const PasswordPrompt& reason) noexcept -> bool;
    [[nodiscard]] virtual auto SetScope(ClaimType type, std::string_view name, bool primary,
                                        const PasswordPrompt& reason) noexcept -> bool;
    /// Takes a newer revision of this nym whose record the caller has verified.
    [[nodiscard]] virtual auto UpdateVerified(const protobuf::Nym& record) noexcept -> bool;

    Nym() noexcept = default;
    Nym(const Nym&) = delete;
    Nym(Nym&&) = delete;
    auto operator=(const Nym&) -> Nym& = delete;
    auto operator=(Nym&&) -> Nym& = delete;

    virtual ~Nym() = default;
};
} // namespace kessal::identity::internal
