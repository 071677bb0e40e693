#include "kessal/identity/wot/claim/Section.hpp"

#include <algorithm>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Group.hpp"
#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::wot::claim
{
auto required_version(SectionType section, ClaimType type, std::uint32_t start) noexcept -> std::uint32_t
{
    return protobuf::syntax::RequiredVersion(translate(section), translate(type), start);
}

namespace
{
auto one_item(std::string_view nym, SectionType section, const std::shared_ptr<Item>& item) noexcept(false)
    -> Section::GroupMap
{
    if (nullptr == item) { util::broken_invariant("every item is set"); }

    return Section::GroupMap{{item->Type(), std::make_shared<Group>(nym, section, item)}};
}

auto read_groups(const api::Crypto* crypto, std::string_view nym, std::uint32_t parentVersion,
                 const protobuf::ContactSection& serialized) noexcept(false) -> Section::GroupMap
{
    const auto section = protobuf::translate(serialized.name());
    const auto version = std::max(serialized.version(), parentVersion);
    const auto claimant =
        wot::Claimant{(nullptr == crypto) ? identifier::Nym{} : identifier::NymIDFromBase58(*crypto, nym)};
    auto items = std::map<ClaimType, Group::ItemMap>{};

    for (const auto& record : serialized.item()) {
        auto item = std::make_shared<Item>(factory::ContactItem(record, claimant, section));
        item->SetVersion(version);
        auto& map = items[item->Type()];
        const auto& id = item->ID();
        map.emplace(id, std::move(item));
    }

    auto out = Section::GroupMap{};

    for (const auto& [type, map] : items) {
        out.emplace(type, std::make_shared<Group>(nym, section, type, map));
    }

    return out;
}
} // namespace

struct Section::Imp
{
    const api::Crypto* crypto_;
    const std::uint32_t version_;
    const std::string nym_;
    const SectionType section_;
    const GroupMap groups_;

    Imp(const api::Crypto* crypto, std::string_view nym, std::uint32_t version, std::uint32_t parentVersion,
        SectionType section, GroupMap groups) noexcept(false)
        : crypto_(crypto)
        , version_(std::max(version, parentVersion))
        , nym_(nym)
        , section_(section)
        , groups_(std::move(groups))
    {
        for (const auto& [type, group] : groups_) {
            if (nullptr == group) { util::broken_invariant("every group is set"); }
        }
    }
};

Section::Section(const api::Crypto* crypto, std::string_view nym, std::uint32_t version,
                 std::uint32_t parentVersion, SectionType section, const GroupMap& groups) noexcept(false)
    : imp_(std::make_unique<Imp>(crypto, nym, version, parentVersion, section, groups))
{}

Section::Section(const api::Crypto* crypto, std::string_view nym, std::uint32_t version,
                 std::uint32_t parentVersion, SectionType section,
                 const std::shared_ptr<Item>& item) noexcept(false)
    : imp_(std::make_unique<Imp>(crypto, nym, version, parentVersion, section, one_item(nym, section, item)))
{
    if (0u == version) {
        util::LogError()(std::source_location::current())("Warning: malformed version. Setting to ")(
            parentVersion)(".")
            .Flush();
    }
}

Section::Section(const api::Crypto* crypto, std::string_view nym, std::uint32_t parentVersion,
                 const protobuf::ContactSection& serialized) noexcept(false)
    : imp_(std::make_unique<Imp>(crypto, nym, serialized.version(), parentVersion,
                                 protobuf::translate(serialized.name()),
                                 read_groups(crypto, nym, parentVersion, serialized)))
{}

Section::Section(const Section& rhs) noexcept(false)
    : imp_(std::make_unique<Imp>(*rhs.imp_))
{}

Section::Section(Section&& rhs) noexcept
    : imp_(std::move(rhs.imp_))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Section::AddItem(const std::shared_ptr<Item>& item) const noexcept(false) -> Section
{
    if (nullptr == item) { util::broken_invariant("every item is set"); }

    const auto type = item->Type();
    auto groups = imp_->groups_;

    if (SectionType::Scope == imp_->section_) {
        const auto existing = groups.find(type);

        const auto primary = (groups.end() == existing) || (0u == existing->second->Size()) ||
                             item->HasAttribute(Attribute::Primary);
        // The caller's item stays as it was: the scope gets a copy carrying the marks it needs.
        auto scope = std::make_shared<Item>(*item);

        if (primary && (false == scope->HasAttribute(Attribute::Primary))) { scope->Add(Attribute::Primary); }

        if (false == scope->HasAttribute(Attribute::Active)) { scope->Add(Attribute::Active); }

        groups.insert_or_assign(type, std::make_shared<claim::Group>(imp_->nym_, imp_->section_, scope));
    } else if (auto existing = groups.find(type); groups.end() == existing) {
        groups.emplace(type, std::make_shared<claim::Group>(imp_->nym_, imp_->section_, item));
    } else {
        existing->second = std::make_shared<claim::Group>(existing->second->AddItem(item));
    }

    const auto version = required_version(imp_->section_, type, imp_->version_);

    return Section{imp_->crypto_, imp_->nym_, version, version, imp_->section_, groups};
}

auto Section::begin() const noexcept -> GroupMap::const_iterator
{
    return imp_->groups_.cbegin();
}

auto Section::Delete(const identifier::Generic& id) const noexcept(false) -> Section
{
    auto groups = imp_->groups_;

    for (auto i = groups.begin(); i != groups.end(); ++i) {
        if (false == i->second->HaveClaim(id)) { continue; }

        auto changed = i->second->Delete(id);

        if (0u == changed.Size()) {
            groups.erase(i);
        } else {
            i->second = std::make_shared<claim::Group>(std::move(changed));
        }

        break;
    }

    return Section{imp_->crypto_, imp_->nym_, imp_->version_, imp_->version_, imp_->section_, groups};
}

auto Section::end() const noexcept -> GroupMap::const_iterator
{
    return imp_->groups_.cend();
}

auto Section::Group(ClaimType type) const noexcept -> std::shared_ptr<claim::Group>
{
    const auto found = imp_->groups_.find(type);

    return (imp_->groups_.end() == found) ? std::shared_ptr<claim::Group>{} : found->second;
}

auto Section::HaveClaim(const identifier::Generic& id) const noexcept -> bool
{
    return std::any_of(imp_->groups_.begin(), imp_->groups_.end(),
                       [&](const auto& entry) { return entry.second->HaveClaim(id); });
}

auto Section::operator+(const Section& rhs) const noexcept(false) -> Section
{
    auto groups = imp_->groups_;

    for (const auto& [type, group] : rhs.imp_->groups_) {
        if (auto existing = groups.find(type); groups.end() == existing) {
            groups.emplace(type, group);
        } else {
            existing->second = std::make_shared<claim::Group>(*existing->second + *group);
        }
    }

    const auto version = std::max(imp_->version_, rhs.imp_->version_);

    return Section{imp_->crypto_, imp_->nym_, version, version, imp_->section_, groups};
}

auto Section::operator==(const Section& rhs) const noexcept -> bool
{
    const auto& lhs = *imp_;
    const auto& other = *rhs.imp_;

    if ((lhs.version_ != other.version_) || (lhs.nym_ != other.nym_) || (lhs.section_ != other.section_) ||
        (lhs.groups_.size() != other.groups_.size())) {
        return false;
    }

    for (const auto& [type, group] : lhs.groups_) {
        const auto found = other.groups_.find(type);

        if (other.groups_.end() == found) { return false; }
        if (false == (*group == *found->second)) { return false; }
    }

    return true;
}

auto Section::SerializeTo(protobuf::ContactData& data, bool withIDs) const noexcept -> bool
{
    try {
        auto& section = *data.add_section();
        section.set_version(imp_->version_);
        section.set_name(translate(imp_->section_));
        auto out = true;

        for (const auto& [type, group] : imp_->groups_) {
            out = group->SerializeTo(section, withIDs) && out;
        }

        return out;
    } catch (...) {
        return false;
    }
}

auto Section::Size() const noexcept -> std::size_t
{
    return imp_->groups_.size();
}

auto Section::Type() const noexcept -> SectionType
{
    return imp_->section_;
}

auto Section::Version() const noexcept -> std::uint32_t
{
    return imp_->version_;
}

Section::~Section() = default;
} // namespace kessal::identity::wot::claim
