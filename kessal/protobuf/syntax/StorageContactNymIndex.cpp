// Checkers of StorageContactNymIndex records: the nyms of one contact.
#include "kessal/protobuf/StorageContactNymIndex.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageContactNymIndex& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == input.has_contact()) { return rules.missing("contact"); }
    if (input.contact().size() < identifier_min_size) {
        return rules.fail("invalid contact", input.contact());
    }
    if (input.contact().size() > identifier_max_size) {
        return rules.fail("invalid contact", input.contact());
    }

    for (const auto& nym : input.nym()) {
        if (nym.size() < identifier_min_size) { return rules.fail("invalid nym", nym); }
        if (nym.size() > identifier_max_size) { return rules.fail("invalid nym", nym); }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageContactNymIndex)
} // namespace kessal::protobuf::syntax
