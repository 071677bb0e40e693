#include "kessal/identity/wot/claim/Group.hpp"

#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::wot::claim
{
namespace
{
// Items are shared between the groups of every contact data that holds them, and contact data never changes
// once made: an item whose primary mark must change is replaced by a changed copy.
auto with_primary(const std::shared_ptr<Item>& item, bool primary) noexcept(false) -> std::shared_ptr<Item>
{
    if (item->HasAttribute(Attribute::Primary) == primary) { return item; }

    auto out = std::make_shared<Item>(*item);

    if (primary) {
        out->Add(Attribute::Primary);
    } else {
        out->Remove(Attribute::Primary);
    }

    return out;
}
} // namespace

struct Group::Imp
{
    const std::string nym_;
    const SectionType section_;
    const ClaimType type_;
    identifier::Generic primary_;
    ItemMap items_;

    Imp(std::string_view nym, SectionType section, ClaimType type, const ItemMap& items) noexcept(false)
        : nym_(nym)
        , section_(section)
        , type_(type)
        , primary_()
        , items_(items)
    {
        // The first primary item by identifier stays primary; the others lose it and keep the rest.
        for (auto& [id, item] : items_) {
            if (nullptr == item) { util::broken_invariant("every item is set"); }

            if (false == item->HasAttribute(Attribute::Primary)) { continue; }

            if (primary_.empty()) {
                primary_ = id;
            } else {
                item = with_primary(item, false);
            }
        }
    }
};

Group::Group(std::string_view nym, SectionType section, ClaimType type, const ItemMap& items) noexcept(false)
    : imp_(std::make_unique<Imp>(nym, section, type, items))
{}

Group::Group(std::string_view nym, SectionType section, const std::shared_ptr<Item>& item) noexcept(false)
    : Group(nym, section, (nullptr == item) ? ClaimType::Error : item->Type(), [&] {
        if (nullptr == item) { util::broken_invariant("every item is set"); }

        return ItemMap{{item->ID(), item}};
    }())
{}

Group::Group(const Group& rhs) noexcept(false)
    : imp_(std::make_unique<Imp>(*rhs.imp_))
{}

Group::Group(Group&& rhs) noexcept
    : imp_(std::move(rhs.imp_))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Group::AddItem(const std::shared_ptr<Item>& item) const noexcept(false) -> Group
{
    if (nullptr == item) { util::broken_invariant("every item is set"); }

    if (item->HasAttribute(Attribute::Primary)) { return AddPrimary(item); }

    if (imp_->items_.contains(item->ID())) { return *this; }

    auto map = imp_->items_;
    map.emplace(item->ID(), item);

    return Group{imp_->nym_, imp_->section_, imp_->type_, map};
}

auto Group::AddPrimary(const std::shared_ptr<Item>& item) const noexcept(false) -> Group
{
    if (nullptr == item) { return *this; }

    const auto& id = item->ID();
    auto map = imp_->items_;

    if ((false == imp_->primary_.empty()) && (imp_->primary_ != id)) {
        if (auto old = map.find(imp_->primary_); map.end() != old) {
            old->second = with_primary(old->second, false);
        }
    }

    auto [stored, added] = map.emplace(id, item);
    stored->second = with_primary(stored->second, true);

    return Group{imp_->nym_, imp_->section_, imp_->type_, map};
}

auto Group::begin() const noexcept -> ItemMap::const_iterator
{
    return imp_->items_.cbegin();
}

auto Group::Best() const noexcept -> std::shared_ptr<Item>
{
    if (imp_->items_.empty()) { return {}; }

    if (auto primary = PrimaryClaim(); nullptr != primary) { return primary; }

    for (const auto& [id, item] : imp_->items_) {
        if (item->HasAttribute(Attribute::Active)) { return item; }
    }

    return imp_->items_.begin()->second;
}

auto Group::Delete(const identifier::Generic& id) const noexcept(false) -> Group
{
    auto map = imp_->items_;
    map.erase(id);

    return Group{imp_->nym_, imp_->section_, imp_->type_, map};
}

auto Group::end() const noexcept -> ItemMap::const_iterator
{
    return imp_->items_.cend();
}

auto Group::HaveClaim(const identifier::Generic& id) const noexcept -> bool
{
    return imp_->items_.contains(id);
}

auto Group::operator+(const Group& rhs) const noexcept(false) -> Group
{
    if (imp_->section_ != rhs.imp_->section_) {
        util::broken_invariant("both groups belong to the same section");
    }

    const auto& primary = imp_->primary_.empty() ? rhs.imp_->primary_ : imp_->primary_;
    auto map = imp_->items_;

    for (const auto& [id, item] : rhs.imp_->items_) {
        map.emplace(id, item);
    }

    for (auto& [id, item] : map) {
        item = with_primary(item, id == primary);
    }

    return Group{imp_->nym_, imp_->section_, imp_->type_, map};
}

auto Group::operator==(const Group& rhs) const noexcept -> bool
{
    const auto& lhs = *imp_;
    const auto& other = *rhs.imp_;

    if ((lhs.nym_ != other.nym_) || (lhs.section_ != other.section_) || (lhs.type_ != other.type_) ||
        (lhs.primary_ != other.primary_) || (lhs.items_.size() != other.items_.size())) {
        return false;
    }

    for (const auto& [id, item] : lhs.items_) {
        const auto found = other.items_.find(id);

        if (other.items_.end() == found) { return false; }
        if ((nullptr == item) && (nullptr == found->second)) { continue; }
        if ((nullptr == item) || (nullptr == found->second)) { return false; }
        if (false == item->CompareExact(*found->second)) { return false; }
    }

    return true;
}

auto Group::Primary() const noexcept -> const identifier::Generic&
{
    return imp_->primary_;
}

auto Group::PrimaryClaim() const noexcept -> std::shared_ptr<Item>
{
    if (imp_->primary_.empty()) { return {}; }

    const auto found = imp_->items_.find(imp_->primary_);

    return (imp_->items_.end() == found) ? std::shared_ptr<Item>{} : found->second;
}

auto Group::SerializeTo(protobuf::ContactSection& section, bool withIDs) const noexcept -> bool
{
    if (protobuf::translate(section.name()) != imp_->section_) {
        util::LogError()(std::source_location::current())("Trying to serialize to incorrect section.")
            .Flush();

        return false;
    }

    for (const auto& [id, item] : imp_->items_) {
        static_cast<void>(item->Serialize(*section.add_item(), withIDs));
    }

    return true;
}

auto Group::Size() const noexcept -> std::size_t
{
    return imp_->items_.size();
}

auto Group::Type() const noexcept -> ClaimType
{
    return imp_->type_;
}

Group::~Group() = default;
} // namespace kessal::identity::wot::claim
