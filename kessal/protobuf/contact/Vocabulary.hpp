#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include <cstdint>
#include <utility>

namespace kessal::protobuf
{
enum ContactItemAttribute : int;
enum ContactItemType : int;
enum ContactSectionName : int;
} // namespace kessal::protobuf

// The vocabulary each contact-data version allows: which sections contact data may hold, which item types
// each section may hold and which attributes an item may carry. Versions 1 to 6 exist (6 is current); no
// table has a key for any other version, so a reader that finds no key refuses.
namespace kessal::protobuf::contact
{
/// A contact-data version and a section at that version.
using SectionKey = std::pair<std::uint32_t, ContactSectionName>;
using SectionNameSet = boost::unordered_flat_set<ContactSectionName>;
using ItemTypeSet = boost::unordered_flat_set<ContactItemType>;
using ItemAttributeSet = boost::unordered_flat_set<ContactItemAttribute>;
using AllowedSectionNameMap = boost::unordered_flat_map<std::uint32_t, SectionNameSet>;
using AllowedItemTypeMap = boost::unordered_flat_map<SectionKey, ItemTypeSet>;
using AllowedItemAttributeMap = boost::unordered_flat_map<std::uint32_t, ItemAttributeSet>;

/// Version to the sections allowed at that version. Six keys. Built on the first call from any thread,
/// read-only afterwards.
[[nodiscard]] auto AllowedSectionNames() noexcept -> const AllowedSectionNameMap&;
/// (version, section) to the item types that section may hold at that version. 58 keys: sections 1 to 9
/// at versions 1 to 6, and the procedure section (10) at versions 3 to 6 only. A set never loses a member
/// from one version to the next. Built on the first call from any thread, read-only afterwards.
[[nodiscard]] auto AllowedItemTypes() noexcept -> const AllowedItemTypeMap&;
/// Version to the attributes an item may carry at that version. Six keys. Built on the first call from
/// any thread, read-only afterwards.
[[nodiscard]] auto AllowedItemAttributes() noexcept -> const AllowedItemAttributeMap&;
} // namespace kessal::protobuf::contact
