// Checkers of ContactItem records: one claim of a nym or contact, alone (inside claim records) or as a
// member of a contact section.
#include <utility>

#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
/// The version and name of the section that holds the item.
using EnclosingSection = std::pair<unsigned int, ContactSectionName>;
} // namespace

auto version_1(const ContactItem& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& identifiers = ContactItemAllowedIdentifier();

    // Whether an item must carry its id depends on where it is checked; the section rules decide that.
    if (input.has_id() && (false == rules.nested("id", input.id(), identifiers))) { return false; }

    // An absent bound reads as 0; a period of a single instant is allowed.
    if (input.end() < input.start()) { return rules.fail("invalid time range"); }

    if (false == rules.required("type", input.has_type())) { return false; }

    switch (input.data_case()) {
    case ContactItem::kValue: {
        // Any bytes, none included.
    } break;
    case ContactItem::kCommitment: {
        if (false == rules.nested("commitment", input.commitment(), identifiers)) { return false; }
    } break;
    case ContactItem::DATA_NOT_SET:
    default: {
        return rules.missing("commitment");
    }
    }

    for (const auto attribute : input.attribute()) {
        if (false ==
            ValidContactItemAttribute(input.version(), static_cast<ContactItemAttribute>(attribute))) {
            return rules.invalid("attribute");
        }
    }

    const auto older = (1u == input.version()) || (2u == input.version());

    if (input.has_subtype() && older) { return rules.fail("Subtype present but not allowed"); }

    return rules.each("superscedes", input.superscedes(), identifiers);
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, ContactItem)

KESSAL_SYNTAX_UNDEFINED(7, 20, ContactItem)

auto version_1(const ContactItem& input, const util::Logger& log, ClaimCheckType check,
               EnclosingSection section) noexcept -> bool
{
    // The item's own rules have reported their failure already.
    if (false == version_1(input, log)) { return false; }

    const auto rules = Rules{input, log};

    if (0u != check) {
        if (false == rules.required("id", input.has_id())) { return false; }
    } else {
        if (false == rules.forbidden("id", input.has_id())) { return false; }
    }

    if (false == ValidContactItemType(section, input.type())) { return rules.invalid("type"); }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, ContactItem, ClaimCheckType, EnclosingSection)

KESSAL_SYNTAX_UNDEFINED(7, 20, ContactItem, ClaimCheckType, EnclosingSection)
} // namespace kessal::protobuf::syntax
