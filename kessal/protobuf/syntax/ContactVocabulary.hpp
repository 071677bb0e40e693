#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/protobuf/contact/Vocabulary.hpp"

// What each contact-data version allows, and the display texts of sections, item types and attributes.
// Every function reads constant tables only, may be called from any thread and never throws: a version,
// key or language the tables do not hold gives false, an empty text or 0.

namespace kessal::protobuf::syntax
{
/// True when contact data of `version` may hold `section`. Versions match exactly: there is no falling
/// back to an older version.
[[nodiscard]] auto ValidContactSectionName(std::uint32_t version, ContactSectionName section) noexcept
    -> bool;
/// True when `section` at the contact-data version of `key` (version, section) may hold items of `type`.
[[nodiscard]] auto ValidContactItemType(const contact::SectionKey& key, ContactItemType type) noexcept
    -> bool;
/// True when items of contact data of `version` may carry `attribute`.
[[nodiscard]] auto ValidContactItemAttribute(std::uint32_t version, ContactItemAttribute attribute) noexcept
    -> bool;

/// The display text of a section number in `language` ("en"), or an empty text. Languages match byte for
/// byte and there is no fallback to English. The text lives as long as the process.
[[nodiscard]] auto TranslateSectionName(std::uint32_t section, std::string_view language) noexcept
    -> std::string_view;
/// The display text of an item type number in `language`, or an empty text; as TranslateSectionName.
[[nodiscard]] auto TranslateItemType(std::uint32_t type, std::string_view language) noexcept
    -> std::string_view;
/// The display text of an attribute number in `language`, or an empty text; as TranslateSectionName.
[[nodiscard]] auto TranslateItemAttributes(std::uint32_t attribute, std::string_view language) noexcept
    -> std::string_view;

/// The lowest contact-data version, `start` or above, whose `section` allows items of `type`; 0 when none
/// does up to the newest contact section version.
[[nodiscard]] auto RequiredVersion(ContactSectionName section, ContactItemType type,
                                   std::uint32_t start) noexcept -> std::uint32_t;
/// The lowest nym version, `start` or above, whose authorities' credentials may carry contact data of
/// `contact_data_version`. The search ends with 0 at the first nym, authority or credential version the
/// version tables do not know, or past the newest contact section version.
[[nodiscard]] auto NymRequiredVersion(std::uint32_t contact_data_version, std::uint32_t start) noexcept
    -> std::uint32_t;
/// The lowest authority version, `start` or above, whose credentials may carry contact data of
/// `contact_data_version`; 0 when none does up to the newest contact section version. Authority and
/// credential versions the version tables do not know are passed over.
[[nodiscard]] auto RequiredAuthorityVersion(std::uint32_t contact_data_version, std::uint32_t start) noexcept
    -> std::uint32_t;
} // namespace kessal::protobuf::syntax
