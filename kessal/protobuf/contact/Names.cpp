#include "kessal/protobuf/contact/Names.hpp"

#include <array>

#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/contact/ItemTypeNames.internal.hpp"

namespace kessal::protobuf::contact
{
namespace
{
template <typename Enum>
struct Text
{
    Enum value_;
    std::string_view text_;
};

// Three of the section texts are plural while their enumerators are singular.
constexpr auto section_names_ = std::array<Text<ContactSectionName>, 10>{{
    {CONTACTSECTION_SCOPE, "Scope"},
    {CONTACTSECTION_IDENTIFIER, "Identifier"},
    {CONTACTSECTION_ADDRESS, "Address"},
    {CONTACTSECTION_COMMUNICATION, "Communication"},
    {CONTACTSECTION_PROFILE, "Profile"},
    {CONTACTSECTION_RELATIONSHIP, "Relationships"},
    {CONTACTSECTION_DESCRIPTOR, "Descriptor"},
    {CONTACTSECTION_EVENT, "Event"},
    {CONTACTSECTION_CONTRACT, "Contracts"},
    {CONTACTSECTION_PROCEDURE, "Procedures"},
}};

constexpr auto attribute_names_ = std::array<Text<ContactItemAttribute>, 3>{{
    {CITEMATTR_ACTIVE, "Active"},
    {CITEMATTR_PRIMARY, "Primary"},
    {CITEMATTR_LOCAL, "Local"},
}};

// Inserts in list order; a repeated key would keep its first text, but the lists repeat none.
template <typename List>
auto build(const List& list) noexcept -> NameMap
{
    auto out = NameMap{};
    out.reserve(list.size());

    for (const auto& item : list) {
        out.emplace(NameKey{static_cast<std::uint32_t>(item.value_), english_}, item.text_);
    }

    return out;
}
} // namespace

auto ContactSectionNames() noexcept -> const NameMap&
{
    static const auto map = build(section_names_);

    return map;
}

auto ContactItemTypes() noexcept -> const NameMap&
{
    static const auto map = [] {
        const auto list = internal::ItemTypeNames();
        auto out = NameMap{};
        out.reserve(list.size());

        for (const auto& [type, text] : list) {
            out.emplace(NameKey{static_cast<std::uint32_t>(type), english_}, text);
        }

        return out;
    }();

    return map;
}

auto ContactItemAttributes() noexcept -> const NameMap&
{
    static const auto map = build(attribute_names_);

    return map;
}
} // namespace kessal::protobuf::contact
