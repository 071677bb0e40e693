// Checkers of ContactSection records: one named section of contact data and its items.
#include <utility>

#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The rules of every defined version; from version 6 on a section must hold at least one item.
// `data_version` is that of the contact data holding the section: it decides which names exist.
auto check_section(const ContactSection& input, const util::Logger& log, ClaimCheckType check,
                   unsigned int data_version, bool needs_item) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("name", input.has_name())) { return false; }

    if (false == ValidContactSectionName(data_version, input.name())) {
        return rules.invalid("name", input.name());
    }

    if (needs_item && (0 == input.item_size())) { return rules.missing("item"); }

    // Item types are allowed by the section's own version and name.
    const auto section = std::pair<unsigned int, ContactSectionName>{input.version(), input.name()};

    return rules.each("item", input.item(), ContactSectionAllowedItem(), check, section);
}
} // namespace

auto version_1(const ContactSection& input, const util::Logger& log, ClaimCheckType check,
               unsigned int data_version) noexcept -> bool
{
    return check_section(input, log, check, data_version, false);
}
KESSAL_SYNTAX_FORWARD(2, 5, 1, ContactSection, ClaimCheckType, unsigned int)
auto version_6(const ContactSection& input, const util::Logger& log, ClaimCheckType check,
               unsigned int data_version) noexcept -> bool
{
    return check_section(input, log, check, data_version, true);
}

KESSAL_SYNTAX_UNDEFINED(7, 20, ContactSection, ClaimCheckType, unsigned int)
} // namespace kessal::protobuf::syntax
