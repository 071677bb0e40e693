#include "kessal/protobuf/syntax/ContactVocabulary.hpp"

#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/contact/Names.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
template <typename Map, typename Key, typename Member>
auto holds(const Map& map, const Key& key, const Member& member) noexcept -> bool
{
    const auto i = map.find(key);

    return (map.end() != i) && i->second.contains(member);
}

auto translate(const contact::NameMap& names, std::uint32_t number, std::string_view language) noexcept
    -> std::string_view
{
    const auto i = names.find(contact::NameKey{number, language});

    if (names.end() == i) { return {}; }

    return i->second;
}

// The version searches stop after the newest contact section version the library knows.
auto newest_version() noexcept -> std::uint32_t
{
    return ContactSectionAllowedItem().back().first;
}

// The highest version of the nested record that `version` of the outer record admits, if the table has
// that version.
auto highest(const VersionTable& table, std::uint32_t version) noexcept -> const std::uint32_t*
{
    const auto i = table.find(version);

    return (table.end() == i) ? nullptr : &i->second.second;
}
} // namespace

auto ValidContactSectionName(std::uint32_t version, ContactSectionName section) noexcept -> bool
{
    return holds(contact::AllowedSectionNames(), version, section);
}

auto ValidContactItemType(const contact::SectionKey& key, ContactItemType type) noexcept -> bool
{
    return holds(contact::AllowedItemTypes(), key, type);
}

auto ValidContactItemAttribute(std::uint32_t version, ContactItemAttribute attribute) noexcept -> bool
{
    return holds(contact::AllowedItemAttributes(), version, attribute);
}

auto TranslateSectionName(std::uint32_t section, std::string_view language) noexcept -> std::string_view
{
    return translate(contact::ContactSectionNames(), section, language);
}

auto TranslateItemType(std::uint32_t type, std::string_view language) noexcept -> std::string_view
{
    return translate(contact::ContactItemTypes(), type, language);
}

auto TranslateItemAttributes(std::uint32_t attribute, std::string_view language) noexcept -> std::string_view
{
    return translate(contact::ContactItemAttributes(), attribute, language);
}

auto RequiredVersion(ContactSectionName section, ContactItemType type, std::uint32_t start) noexcept
    -> std::uint32_t
{
    const auto last = newest_version();

    for (auto version = start; version <= last; ++version) {
        if (ValidContactItemType({version, section}, type)) { return version; }
    }

    return 0u;
}

auto NymRequiredVersion(std::uint32_t contact_data_version, std::uint32_t start) noexcept -> std::uint32_t
{
    const auto last = newest_version();

    for (auto version = start; version <= last; ++version) {
        const auto* authority = highest(NymAllowedAuthority(), version);

        if (nullptr == authority) { return 0u; }

        const auto* credential = highest(AuthorityAllowedCredential(), *authority);

        if (nullptr == credential) { return 0u; }

        const auto* contact_data = highest(CredentialAllowedContactData(), *credential);

        if (nullptr == contact_data) { return 0u; }

        if (*contact_data >= contact_data_version) { return version; }
    }

    return 0u;
}

auto RequiredAuthorityVersion(std::uint32_t contact_data_version, std::uint32_t start) noexcept
    -> std::uint32_t
{
    const auto last = newest_version();

    for (auto version = start; version <= last; ++version) {
        const auto* credential = highest(AuthorityAllowedCredential(), version);

        if (nullptr == credential) { continue; }

        const auto* contact_data = highest(CredentialAllowedContactData(), *credential);

        if (nullptr == contact_data) { continue; }

        if (*contact_data >= contact_data_version) { return version; }
    }

    return 0u;
}
} // namespace kessal::protobuf::syntax
