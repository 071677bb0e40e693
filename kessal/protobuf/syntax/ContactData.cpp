// Checkers of ContactData records: the sections of a nym's or contact's claims.
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const ContactData& input, const util::Logger& log, ClaimCheckType check) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& table = ContactDataAllowedContactSection();
    const auto& sections = input.section();

    for (auto i = 0; i < sections.size(); ++i) {
        const auto& section = sections.Get(i);

        if (table.end() == table.find(rules.version())) { return rules.table_missing("contact section"); }

        // The section's names are judged by this record's version.
        if (false == rules.nested("section", section, table, check, input.version())) { return false; }

        // Every section before this one passed, so at most one per allowed name can precede a duplicate.
        for (auto j = 0; j < i; ++j) {
            if (sections.Get(j).name() == section.name()) { return rules.fail("duplicate section"); }
        }
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, ContactData, ClaimCheckType)

KESSAL_SYNTAX_UNDEFINED(7, 20, ContactData, ClaimCheckType)
} // namespace kessal::protobuf::syntax
