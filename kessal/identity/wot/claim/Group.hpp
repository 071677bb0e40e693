#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identity/wot/claim/Types.hpp"

namespace kessal::protobuf
{
class ContactSection;
} // namespace kessal::protobuf

namespace kessal::identity::wot::claim
{
class Item;

/// The items of one claim type in one section of contact data, at most one of them primary. Immutable: every
/// change gives a new group that shares the unchanged items. Any thread.
class Group
{
public:
    using ItemMap = std::map<identifier::Generic, std::shared_ptr<Item>>;

    /// Adding a primary item moves primary to it; an item whose identifier is present is not taken.
    [[nodiscard]] auto AddItem(const std::shared_ptr<Item>& item) const noexcept(false) -> Group;
    [[nodiscard]] auto AddPrimary(const std::shared_ptr<Item>& item) const noexcept(false) -> Group;
    [[nodiscard]] auto begin() const noexcept -> ItemMap::const_iterator;
    /// The primary item, else the first active item, else the first item; null when there is none.
    [[nodiscard]] auto Best() const noexcept -> std::shared_ptr<Item>;
    [[nodiscard]] auto Delete(const identifier::Generic& id) const noexcept(false) -> Group;
    [[nodiscard]] auto end() const noexcept -> ItemMap::const_iterator;
    [[nodiscard]] auto HaveClaim(const identifier::Generic& id) const noexcept -> bool;
    /// The merge: this group's primary wins; items only the other holds are added.
    [[nodiscard]] auto operator+(const Group& rhs) const noexcept(false) -> Group;
    [[nodiscard]] auto operator==(const Group& rhs) const noexcept -> bool;
    [[nodiscard]] auto Primary() const noexcept -> const identifier::Generic&;
    [[nodiscard]] auto PrimaryClaim() const noexcept -> std::shared_ptr<Item>;
    /// Appends one item record per item; false, after an error line, when `section` names another section.
    [[nodiscard]] auto SerializeTo(protobuf::ContactSection& section, bool withIDs) const noexcept -> bool;
    [[nodiscard]] auto Size() const noexcept -> std::size_t;
    [[nodiscard]] auto Type() const noexcept -> ClaimType;

    Group(std::string_view nym, SectionType section, ClaimType type, const ItemMap& items) noexcept(false);
    Group(std::string_view nym, SectionType section, const std::shared_ptr<Item>& item) noexcept(false);
    Group(const Group& rhs) noexcept(false);
    Group(Group&& rhs) noexcept;
    auto operator=(const Group&) -> Group& = delete;
    auto operator=(Group&&) -> Group& = delete;

    ~Group();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::identity::wot::claim
