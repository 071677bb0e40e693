#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "kessal/identity/wot/claim/Types.hpp"

namespace kessal::identifier
{
class Generic;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class ContactData;
class ContactSection;
} // namespace kessal::protobuf

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::identity::wot::claim
{
class Group;
class Item;

/// The groups of one section of contact data, by claim type, with the version of the section's records.
/// Immutable: every change gives a new section sharing the unchanged groups. Any thread.
class Section
{
public:
    using GroupMap = std::map<ClaimType, std::shared_ptr<claim::Group>>;

    /// In the scope section an item replaces the group of its type and becomes active (and primary when the
    /// group was empty). The version becomes the lowest that allows the item's type.
    [[nodiscard]] auto AddItem(const std::shared_ptr<Item>& item) const noexcept(false) -> Section;
    [[nodiscard]] auto begin() const noexcept -> GroupMap::const_iterator;
    /// A group left empty is dropped.
    [[nodiscard]] auto Delete(const identifier::Generic& id) const noexcept(false) -> Section;
    [[nodiscard]] auto end() const noexcept -> GroupMap::const_iterator;
    [[nodiscard]] auto Group(ClaimType type) const noexcept -> std::shared_ptr<claim::Group>;
    [[nodiscard]] auto HaveClaim(const identifier::Generic& id) const noexcept -> bool;
    /// The merge, group by group; this section's primaries win.
    [[nodiscard]] auto operator+(const Section& rhs) const noexcept(false) -> Section;
    [[nodiscard]] auto operator==(const Section& rhs) const noexcept -> bool;
    /// Appends the section record; false when a group failed (every group is written all the same).
    [[nodiscard]] auto SerializeTo(protobuf::ContactData& data, bool withIDs) const noexcept -> bool;
    [[nodiscard]] auto Size() const noexcept -> std::size_t;
    [[nodiscard]] auto Type() const noexcept -> SectionType;
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t;

    Section(const api::Crypto* crypto, std::string_view nym, std::uint32_t version,
            std::uint32_t parentVersion, SectionType section, const GroupMap& groups) noexcept(false);
    Section(const api::Crypto* crypto, std::string_view nym, std::uint32_t version,
            std::uint32_t parentVersion, SectionType section,
            const std::shared_ptr<Item>& item) noexcept(false);
    /// Every item's version becomes the section's; identifiers stay those of the items' own records.
    Section(const api::Crypto* crypto, std::string_view nym, std::uint32_t parentVersion,
            const protobuf::ContactSection& serialized) noexcept(false);
    Section(const Section& rhs) noexcept(false);
    Section(Section&& rhs) noexcept;
    auto operator=(const Section&) -> Section& = delete;
    auto operator=(Section&&) -> Section& = delete;

    ~Section();

private:
    struct Imp;

    std::unique_ptr<Imp> imp_;
};

/// The lowest contact-data version, at least `start`, that allows claims of `type` in `section`.
[[nodiscard]] auto required_version(SectionType section, ClaimType type, std::uint32_t start) noexcept
    -> std::uint32_t;
} // namespace kessal::identity::wot::claim
