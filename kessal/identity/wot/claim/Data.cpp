#include "kessal/identity/wot/claim/Data.hpp"

#include <algorithm>
#include <source_location>
#include <sstream>
#include <utility>
#include <vector>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Group.hpp"
#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/identity/wot/claim/Section.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/contact/Vocabulary.hpp"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::wot::claim
{
namespace
{
constexpr auto email_ = static_cast<ClaimType>(28);
constexpr auto phone_ = static_cast<ClaimType>(27);
constexpr auto common_name_ = static_cast<ClaimType>(13);
constexpr auto notary_ = static_cast<ClaimType>(26);
constexpr auto unknown_ = static_cast<ClaimType>(180);

auto warn_version(std::uint32_t version, std::uint32_t target) noexcept -> void
{
    if (0u != version) { return; }

    util::LogError()(std::source_location::current())("Warning: malformed version. Setting to ")(target)(".")
        .Flush();
}
} // namespace

struct Data::Imp
{
    const api::Crypto* crypto_;
    const std::uint32_t version_;
    const std::string nym_;
    const SectionMap sections_;

    [[nodiscard]] auto claimant() const noexcept(false) -> wot::Claimant
    {
        return wot::Claimant{(nullptr == crypto_) ? identifier::Nym{}
                                                  : identifier::NymIDFromBase58(*crypto_, nym_)};
    }

    [[nodiscard]] auto group(SectionType section, ClaimType type) const noexcept
        -> std::shared_ptr<claim::Group>
    {
        const auto found = sections_.find(section);

        return (sections_.end() == found) ? std::shared_ptr<claim::Group>{} : found->second->Group(type);
    }

    /// True when the group of that section and type is missing or has no primary item.
    [[nodiscard]] auto needs_primary(SectionType section, ClaimType type) const noexcept -> bool
    {
        const auto existing = group(section, type);

        return (nullptr == existing) || existing->Primary().empty();
    }

    [[nodiscard]] auto new_item(SectionType section, ClaimType type, std::string_view value,
                                const std::vector<Attribute>& attributes, std::uint32_t version) const
        noexcept(false) -> std::shared_ptr<Item>
    {
        return std::make_shared<Item>(factory::ContactItem(
            factory::Claim(claimant(), section, type, value, {}, attributes, {}, {}, version)));
    }

    /// Adds `item` to the section of `section` (made when missing); the result's version is `version`.
    [[nodiscard]] auto with_item(SectionMap sections, SectionType section, const std::shared_ptr<Item>& item,
                                 std::uint32_t version) const noexcept(false) -> SectionMap
    {
        if (auto existing = sections.find(section); sections.end() == existing) {
            sections.emplace(
                section, std::make_shared<claim::Section>(crypto_, nym_, version, version, section, item));
        } else {
            existing->second = std::make_shared<claim::Section>(existing->second->AddItem(item));
        }

        return sections;
    }

    /// The attributes of a typed addition.
    [[nodiscard]] static auto attributes(bool primary, bool active, bool need) noexcept(false)
        -> std::vector<Attribute>
    {
        auto out = std::vector<Attribute>{};

        if (active || primary || need) { out.emplace_back(Attribute::Active); }
        if (primary || need) { out.emplace_back(Attribute::Primary); }

        return out;
    }

    [[nodiscard]] auto list(SectionType section, ClaimType type, bool active) const noexcept -> std::string
    {
        try {
            const auto existing = group(section, type);

            if (nullptr == existing) { return {}; }

            auto out = std::string{};

            for (const auto& [id, item] : *existing) {
                if (active && (false == item->HasAttribute(Attribute::Active))) { continue; }

                out.append(item->Value()).append(",");
            }

            if (false == out.empty()) { out.pop_back(); }

            return out;
        } catch (...) {
            return {};
        }
    }

    [[nodiscard]] auto best(SectionType section, ClaimType type) const noexcept -> std::string
    {
        try {
            const auto existing = group(section, type);

            if (nullptr == existing) { return {}; }

            const auto item = existing->Best();

            return (nullptr == item) ? std::string{} : std::string{item->Value()};
        } catch (...) {
            return {};
        }
    }

    /// The group of the scope section when it is the only one.
    [[nodiscard]] auto scope() const noexcept -> std::pair<ClaimType, std::shared_ptr<claim::Group>>
    {
        const auto found = sections_.find(SectionType::Scope);

        if (sections_.end() == found) { return {unknown_, {}}; }

        const auto& section = *found->second;

        if (1u != section.Size()) { return {ClaimType::Error, {}}; }

        return {section.begin()->first, section.begin()->second};
    }

    Imp(const api::Crypto* crypto, std::string_view nym, std::uint32_t version,
        SectionMap sections) noexcept(false)
        : crypto_(crypto)
        , version_(version)
        , nym_(nym)
        , sections_(std::move(sections))
    {
        for (const auto& [type, section] : sections_) {
            if (nullptr == section) { util::broken_invariant("every section of the contact data is set"); }
        }
    }
};

Data::Data() noexcept(false)
    : imp_(std::make_unique<Imp>(nullptr, std::string_view{}, 0u, SectionMap{}))
{}

Data::Data(const api::Crypto* crypto, std::string_view nym, std::uint32_t version,
           std::uint32_t targetVersion, const SectionMap& sections) noexcept(false)
    : imp_(std::make_unique<Imp>(crypto, nym, std::max(version, targetVersion), sections))
{
    warn_version(version, targetVersion);
}

Data::Data(const api::Crypto& crypto, std::string_view nym, std::uint32_t version,
           std::uint32_t targetVersion, const SectionMap& sections) noexcept(false)
    : Data(&crypto, nym, version, targetVersion, sections)
{}

Data::Data(const api::Crypto& crypto, std::string_view nym, std::uint32_t targetVersion,
           const protobuf::ContactData& serialized) noexcept(false)
    : Data(&crypto, nym, serialized.version(), targetVersion, [&] {
        const auto parent = std::max(serialized.version(), targetVersion);
        auto out = SectionMap{};

        for (const auto& section : serialized.section()) {
            if ((0u == section.version()) || (0 == section.item_size())) { continue; }

            out.insert_or_assign(protobuf::translate(section.name()),
                                 std::make_shared<claim::Section>(&crypto, nym, parent, section));
        }

        return out;
    }())
{}

Data::Data(const Data& rhs) noexcept(false)
    : imp_(std::make_unique<Imp>(*rhs.imp_))
{}

Data::Data(Data&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, nullptr))
{}

auto Data::operator=(const Data& rhs) noexcept(false) -> Data&
{
    if (this != &rhs) { imp_ = std::make_unique<Imp>(*rhs.imp_); }

    return *this;
}

auto Data::operator=(Data&& rhs) noexcept -> Data&
{
    std::swap(imp_, rhs.imp_);

    return *this;
}

auto Data::AddContract(std::string_view id, contract::unittype::UnitType unit, bool primary,
                       bool active) const noexcept(false) -> Data
{
    const auto type = UnitToClaim(unit);
    const auto need = imp_->needs_primary(SectionType::Contract, type);
    const auto version = required_version(SectionType::Contract, type, imp_->version_);

    return AddItem(
        imp_->new_item(SectionType::Contract, type, id, Imp::attributes(primary, active, need), version));
}

auto Data::AddEmail(std::string_view value, bool primary, bool active) const noexcept(false) -> Data
{
    const auto need = imp_->needs_primary(SectionType::Communication, email_);
    const auto version = required_version(SectionType::Communication, email_, imp_->version_);

    return AddItem(imp_->new_item(SectionType::Communication, email_, value,
                                  Imp::attributes(primary, active, need), version));
}

auto Data::AddItem(const Claim& claim) const noexcept(false) -> Data
{
    auto item = std::make_shared<Item>(factory::ContactItem(Claim{claim}));
    item->SetVersion(required_version(claim.Section(), claim.Type(), imp_->version_));

    return AddItem(item);
}

auto Data::AddItem(const std::shared_ptr<Item>& item) const noexcept(false) -> Data
{
    if (nullptr == item) { util::broken_invariant("the item is set"); }

    const auto section = item->Section();
    const auto version = required_version(section, item->Type(), imp_->version_);

    return Data{imp_->crypto_, imp_->nym_, version, version,
                imp_->with_item(imp_->sections_, section, item, version)};
}

auto Data::AddPaymentCode(std::string_view code, contract::unittype::UnitType unit, bool primary,
                          bool active) const noexcept(false) -> Data
{
    const auto type = UnitToClaim(unit);
    const auto version = required_version(SectionType::Procedure, type, imp_->version_);

    if (0u == version) {
        util::LogError()(std::source_location::current())("This currency is not allowed to set a procedure")
            .Flush();

        return *this;
    }

    const auto need = imp_->needs_primary(SectionType::Procedure, type);

    return AddItem(
        imp_->new_item(SectionType::Procedure, type, code, Imp::attributes(primary, active, need), version));
}

auto Data::AddPhoneNumber(std::string_view value, bool primary, bool active) const noexcept(false) -> Data
{
    const auto need = imp_->needs_primary(SectionType::Communication, phone_);
    const auto version = required_version(SectionType::Communication, phone_, imp_->version_);

    return AddItem(imp_->new_item(SectionType::Communication, phone_, value,
                                  Imp::attributes(primary, active, need), version));
}

auto Data::AddPreferredVQServer(const identifier::Notary& id, bool primary) const noexcept(false) -> Data
{
    const auto need = imp_->needs_primary(SectionType::Communication, notary_);
    const auto version = required_version(SectionType::Communication, notary_, imp_->version_);
    const auto text = (nullptr == imp_->crypto_) ? std::string{} : id.asBase58(*imp_->crypto_);

    return AddItem(imp_->new_item(SectionType::Communication, notary_, text,
                                  Imp::attributes(primary, true, need), version));
}

auto Data::AddSocialMediaProfile(std::string_view value, ClaimType type, bool primary, bool active) const
    noexcept(false) -> Data
{
    const auto& allowed = protobuf::contact::AllowedItemTypes();
    const auto version = required_version(SectionType::Profile, type, imp_->version_);
    auto sections = imp_->sections_;
    const auto add = [&](SectionType section) {
        const auto need = imp_->needs_primary(section, type);
        auto item = imp_->new_item(section, type, value, Imp::attributes(primary, active, need), version);
        sections = imp_->with_item(std::move(sections), section, item, version);
    };
    add(SectionType::Profile);

    for (const auto section : {SectionType::Communication, SectionType::Identifier}) {
        const auto& types = allowed.at({version, translate(section)});

        if (types.contains(translate(type))) { add(section); }
    }

    return Data{imp_->crypto_, imp_->nym_, version, version, sections};
}

auto Data::begin() const noexcept -> SectionMap::const_iterator
{
    return imp_->sections_.cbegin();
}

auto Data::BestEmail() const noexcept -> std::string
{
    return imp_->best(SectionType::Communication, email_);
}

auto Data::BestPhoneNumber() const noexcept -> std::string
{
    return imp_->best(SectionType::Communication, phone_);
}

auto Data::BestSocialMediaProfile(ClaimType type) const noexcept -> std::string
{
    return imp_->best(SectionType::Profile, type);
}

auto Data::Contracts(contract::unittype::UnitType unit, bool onlyActive) const noexcept
    -> std::set<identifier::Generic>
{
    auto out = std::set<identifier::Generic>{};

    try {
        const auto existing = imp_->group(SectionType::Contract, UnitToClaim(unit));

        if (nullptr == existing) { return out; }

        for (const auto& [id, item] : *existing) {
            if (onlyActive && (false == item->HasAttribute(Attribute::Active))) { continue; }

            out.emplace(id);
        }
    } catch (...) {}

    return out;
}

auto Data::Delete(const identifier::Generic& id) const noexcept(false) -> Data
{
    auto sections = imp_->sections_;

    for (auto i = sections.begin(); i != sections.end(); ++i) {
        if (false == i->second->HaveClaim(id)) { continue; }

        auto changed = i->second->Delete(id);

        if (0u == changed.Size()) {
            sections.erase(i);
        } else {
            i->second = std::make_shared<claim::Section>(std::move(changed));
        }

        break;
    }

    return Data{imp_->crypto_, imp_->nym_, imp_->version_, imp_->version_, sections};
}

auto Data::EmailAddresses(bool active) const noexcept -> std::string
{
    return imp_->list(SectionType::Communication, email_, active);
}

auto Data::end() const noexcept -> SectionMap::const_iterator
{
    return imp_->sections_.cend();
}

auto Data::Group(SectionType section, ClaimType type) const noexcept -> std::shared_ptr<claim::Group>
{
    return imp_->group(section, type);
}

auto Data::HaveClaim(const identifier::Generic& id) const noexcept -> bool
{
    return std::any_of(imp_->sections_.begin(), imp_->sections_.end(),
                       [&](const auto& entry) { return entry.second->HaveClaim(id); });
}

auto Data::Name() const noexcept -> std::string
{
    const auto [type, group] = imp_->scope();

    if (nullptr == group) { return {}; }

    const auto item = group->Best();

    return (nullptr == item) ? std::string{} : std::string{item->Value()};
}

auto Data::operator+(const Data& rhs) const noexcept(false) -> Data
{
    auto sections = imp_->sections_;

    for (const auto& [type, section] : rhs.imp_->sections_) {
        if (auto existing = sections.find(type); sections.end() == existing) {
            sections.emplace(type, section);
        } else {
            existing->second = std::make_shared<claim::Section>(*existing->second + *section);
        }
    }

    const auto version = std::max(imp_->version_, rhs.imp_->version_);

    return Data{imp_->crypto_, imp_->nym_, version, version, sections};
}

auto Data::operator==(const Data& rhs) const noexcept -> bool
{
    const auto& lhs = *imp_;
    const auto& other = *rhs.imp_;

    if ((lhs.version_ != other.version_) || (lhs.nym_ != other.nym_) ||
        (lhs.sections_.size() != other.sections_.size())) {
        return false;
    }

    for (const auto& [type, section] : lhs.sections_) {
        const auto found = other.sections_.find(type);

        if (other.sections_.end() == found) { return false; }
        if (false == (*section == *found->second)) { return false; }
    }

    return true;
}

Data::operator std::string() const noexcept
{
    try {
        auto record = protobuf::ContactData{};
        static_cast<void>(Serialize(record, false));

        return PrintContactData(record);
    } catch (...) {
        return {};
    }
}

auto Data::PhoneNumbers(bool active) const noexcept -> std::string
{
    return imp_->list(SectionType::Communication, phone_, active);
}

auto Data::PreferredVQServer() const noexcept -> identifier::Notary
{
    try {
        const auto value = imp_->best(SectionType::Communication, notary_);

        if (value.empty() || (nullptr == imp_->crypto_)) { return {}; }

        return identifier::NotaryIDFromBase58(*imp_->crypto_, value);
    } catch (...) {
        return {};
    }
}

auto Data::PrintContactData(const protobuf::ContactData& data) noexcept -> std::string
{
    using protobuf::syntax::TranslateItemAttributes;
    using protobuf::syntax::TranslateItemType;
    using protobuf::syntax::TranslateSectionName;

    try {
        auto out = std::stringstream{};
        out << "Version " << data.version() << " contact data\n";
        out << "Sections found: " << data.section_size() << '\n';

        for (const auto& section : data.section()) {
            out << "- Section: " << TranslateSectionName(section.name(), "en")
                << ", version: " << section.version() << " containing " << section.item_size()
                << " item(s).\n";

            for (const auto& item : section.item()) {
                out << "-- Item type: \"" << TranslateItemType(item.type(), "en") << "\", value: \""
                    << (item.has_value() ? item.value() : std::string{}) << "\", start: " << item.start()
                    << ", end: " << item.end() << ", version: " << item.version() << '\n';
                out << "--- Attributes: ";

                for (const auto attribute : item.attribute()) {
                    out << TranslateItemAttributes(static_cast<std::uint32_t>(attribute), "en") << ' ';
                }

                out << '\n';
            }
        }

        return out.str();
    } catch (...) {
        return {};
    }
}

auto Data::Section(SectionType section) const noexcept -> std::shared_ptr<claim::Section>
{
    const auto found = imp_->sections_.find(section);

    return (imp_->sections_.end() == found) ? std::shared_ptr<claim::Section>{} : found->second;
}

auto Data::Serialize(protobuf::ContactData& output, bool withIDs) const noexcept -> bool
{
    output.set_version(imp_->version_);

    for (const auto& [type, section] : imp_->sections_) {
        static_cast<void>(section->SerializeTo(output, withIDs));
    }

    return true;
}

auto Data::SetCommonName(std::string_view name) const noexcept(false) -> Data
{
    // Always primary: the previous name keeps active only.
    const auto version = required_version(SectionType::Identifier, common_name_, imp_->version_);

    return AddItem(imp_->new_item(SectionType::Identifier, common_name_, name,
                                  {Attribute::Active, Attribute::Primary}, version));
}

auto Data::SetName(std::string_view name, bool primary) const noexcept(false) -> Data
{
    const auto [type, group] = imp_->scope();

    if (nullptr == group) { return *this; }

    const auto version = required_version(SectionType::Scope, type, imp_->version_);
    auto attributes = std::vector<Attribute>{Attribute::Active};

    if (primary) { attributes.emplace_back(Attribute::Primary); }

    return AddItem(imp_->new_item(SectionType::Scope, type, name, attributes, version));
}

auto Data::SetScope(ClaimType type, std::string_view name) const noexcept(false) -> Data
{
    if (unknown_ != Type()) {
        util::LogError()(std::source_location::current())("Scope already set.").Flush();

        return *this;
    }

    const auto version = required_version(SectionType::Scope, type, imp_->version_);
    auto item =
        imp_->new_item(SectionType::Scope, type, name, {Attribute::Active, Attribute::Primary}, version);
    auto sections = imp_->sections_;
    sections.insert_or_assign(SectionType::Scope,
                              std::make_shared<claim::Section>(imp_->crypto_, imp_->nym_, version, version,
                                                               SectionType::Scope, item));

    return Data{imp_->crypto_, imp_->nym_, version, version, sections};
}

auto Data::SocialMediaProfiles(ClaimType type, bool active) const noexcept -> std::string
{
    return imp_->list(SectionType::Profile, type, active);
}

auto Data::SocialMediaProfileTypes() const noexcept -> std::set<ClaimType>
{
    auto out = std::set<ClaimType>{};

    try {
        const auto& allowed = protobuf::contact::AllowedItemTypes();
        const auto found = allowed.find({DefaultVersion(), translate(SectionType::Profile)});

        if (allowed.end() == found) { return out; }

        for (const auto type : found->second) {
            out.emplace(protobuf::translate(type));
        }
    } catch (...) {}

    return out;
}

auto Data::Type() const noexcept -> ClaimType
{
    return imp_->scope().first;
}

auto Data::Version() const noexcept -> std::uint32_t
{
    return imp_->version_;
}

Data::~Data() = default;
} // namespace kessal::identity::wot::claim
