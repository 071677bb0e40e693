#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identity/wot/claim/Types.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::contract::unittype
{
enum class UnitType : std::uint32_t;
} // namespace kessal::contract::unittype

namespace kessal::identifier
{
class UnitDefinition;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class ContactData;
} // namespace kessal::protobuf

namespace kessal::identity::wot
{
class Claim;
} // namespace kessal::identity::wot

namespace kessal::identity::wot::claim
{
class Group;
class Item;
class Section;

/// Everything a nym says about itself: sections of groups of claim items, with the version of the records.
/// Immutable: every change gives new contact data sharing what did not change. Any thread. Data made
/// without a crypto context (the default) is empty and names no nym.
class Data
{
public:
    using SectionMap = std::map<SectionType, std::shared_ptr<claim::Section>>;

    /// The record's lines, each ending with a newline: the version, the section count, one line per section
    /// and two per item, with the vocabulary's English names.
    [[nodiscard]] static auto PrintContactData(const protobuf::ContactData& data) noexcept -> std::string;

    [[nodiscard]] auto AddContract(std::string_view id, contract::unittype::UnitType unit, bool primary,
                                   bool active) const noexcept(false) -> Data;
    [[nodiscard]] auto AddEmail(std::string_view value, bool primary, bool active) const noexcept(false)
        -> Data;
    [[nodiscard]] auto AddItem(const Claim& claim) const noexcept(false) -> Data;
    [[nodiscard]] auto AddItem(const std::shared_ptr<Item>& item) const noexcept(false) -> Data;
    /// Unchanged, after an error line, when no vocabulary version allows the unit in the procedure section.
    [[nodiscard]] auto AddPaymentCode(std::string_view code, contract::unittype::UnitType unit, bool primary,
                                      bool active) const noexcept(false) -> Data;
    [[nodiscard]] auto AddPhoneNumber(std::string_view value, bool primary, bool active) const noexcept(false)
        -> Data;
    [[nodiscard]] auto AddPreferredVQServer(const identifier::Notary& id, bool primary) const noexcept(false)
        -> Data;
    /// In the profile section, and also in the communication and identifier sections where the vocabulary
    /// allows the type there.
    [[nodiscard]] auto AddSocialMediaProfile(std::string_view value, ClaimType type, bool primary,
                                             bool active) const noexcept(false) -> Data;
    [[nodiscard]] auto begin() const noexcept -> SectionMap::const_iterator;
    [[nodiscard]] auto BestEmail() const noexcept -> std::string;
    [[nodiscard]] auto BestPhoneNumber() const noexcept -> std::string;
    [[nodiscard]] auto BestSocialMediaProfile(ClaimType type) const noexcept -> std::string;
    /// The claim identifiers of the unit's contract claims.
    [[nodiscard]] auto Contracts(contract::unittype::UnitType unit, bool onlyActive) const noexcept
        -> std::set<identifier::Generic>;
    [[nodiscard]] auto Delete(const identifier::Generic& id) const noexcept(false) -> Data;
    /// The values joined by ",", without a trailing separator.
    [[nodiscard]] auto EmailAddresses(bool active = true) const noexcept -> std::string;
    [[nodiscard]] auto end() const noexcept -> SectionMap::const_iterator;
    [[nodiscard]] auto Group(SectionType section, ClaimType type) const noexcept
        -> std::shared_ptr<claim::Group>;
    [[nodiscard]] auto HaveClaim(const identifier::Generic& id) const noexcept -> bool;
    [[nodiscard]] auto Name() const noexcept -> std::string;
    /// The merge, section by section; this data's primaries win.
    [[nodiscard]] auto operator+(const Data& rhs) const noexcept(false) -> Data;
    [[nodiscard]] auto operator==(const Data& rhs) const noexcept -> bool;
    /// PrintContactData of the record without item identifiers.
    [[nodiscard]] operator std::string() const noexcept;
    [[nodiscard]] auto PhoneNumbers(bool active = true) const noexcept -> std::string;
    [[nodiscard]] auto PreferredVQServer() const noexcept -> identifier::Notary;
    [[nodiscard]] auto Section(SectionType section) const noexcept -> std::shared_ptr<claim::Section>;
    [[nodiscard]] auto Serialize(protobuf::ContactData& output, bool withIDs = false) const noexcept -> bool;
    [[nodiscard]] auto SetCommonName(std::string_view name) const noexcept(false) -> Data;
    /// Needs exactly one group in the scope section; unchanged otherwise.
    [[nodiscard]] auto SetName(std::string_view name, bool primary = true) const noexcept(false) -> Data;
    /// Unchanged, after "Scope already set.", when there is a scope section.
    [[nodiscard]] auto SetScope(ClaimType type, std::string_view name) const noexcept(false) -> Data;
    [[nodiscard]] auto SocialMediaProfiles(ClaimType type, bool active = true) const noexcept -> std::string;
    /// The types the vocabulary allows in the profile section.
    [[nodiscard]] auto SocialMediaProfileTypes() const noexcept -> std::set<ClaimType>;
    /// The scope's claim type: 180 without scope section, 0 when it holds groups of several types.
    [[nodiscard]] auto Type() const noexcept -> ClaimType;
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t;

    Data() noexcept(false);
    /// The version is the larger of `version` and `targetVersion`.
    Data(const api::Crypto& crypto, std::string_view nym, std::uint32_t version, std::uint32_t targetVersion,
         const SectionMap& sections) noexcept(false);
    /// Sections of version 0 or without items are dropped.
    Data(const api::Crypto& crypto, std::string_view nym, std::uint32_t targetVersion,
         const protobuf::ContactData& serialized) noexcept(false);
    Data(const Data& rhs) noexcept(false);
    Data(Data&& rhs) noexcept;
    auto operator=(const Data& rhs) noexcept(false) -> Data&;
    auto operator=(Data&& rhs) noexcept -> Data&;

    ~Data();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;

    Data(const api::Crypto* crypto, std::string_view nym, std::uint32_t version, std::uint32_t targetVersion,
         const SectionMap& sections) noexcept(false);
};
} // namespace kessal::identity::wot::claim
