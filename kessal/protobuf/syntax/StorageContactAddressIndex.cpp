// Checkers of StorageContactAddressIndex records: a contact's blockchain addresses on one chain.
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/StorageContactAddressIndex.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageContactAddressIndex& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Only an absent contact is missing; a bad one, an empty one included, is reported with its text.
    if (false == input.has_contact()) { return rules.missing("contact"); }
    if (input.contact().size() < identifier_min_size) {
        return rules.fail("invalid contact", input.contact());
    }
    if (input.contact().size() > identifier_max_size) {
        return rules.fail("invalid contact", input.contact());
    }
    if (false == ValidContactItemType({6u, CONTACTSECTION_CONTRACT}, input.chain())) {
        return rules.invalid("type");
    }

    for (const auto& address : input.address()) {
        if (address.size() < identifier_min_size) { return rules.fail("invalid address", address); }
        if (address.size() > identifier_max_size) { return rules.fail("invalid address", address); }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageContactAddressIndex)
} // namespace kessal::protobuf::syntax
