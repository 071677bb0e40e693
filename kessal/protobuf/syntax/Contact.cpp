// Checkers of Contact records: one entry of the address book.
#include <cstddef>

#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto max_label_size = std::size_t{512};
} // namespace

auto version_1(const Contact& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }

    if (const auto size = input.id().size(); (size < identifier_min_size) || (size > identifier_max_size)) {
        return rules.fail("invalid id", input.id());
    }

    // The report names the contact, not the over-long label.
    if (input.has_label() && (input.label().size() > max_label_size)) {
        return rules.fail("invalid label", input.id());
    }

    // Stored contacts hold no item identifiers.
    if (input.has_contactdata() && (false == rules.nested("contactdata", input.contactdata(),
                                                          ContactAllowedContactData(), ClaimCheckType{0}))) {
        return false;
    }

    // An empty merge target, set or not, means the contact was not merged into another.
    const auto& mergedto = input.mergedto();

    if (false == mergedto.empty()) {
        if (0 < input.merged_size()) { return rules.fail("merged contact may not contain child merges"); }

        if (false == rules.size("mergedto", mergedto, identifier_min_size, identifier_max_size)) {
            return false;
        }
    }

    for (const auto& merged : input.merged()) {
        if (false == rules.size("merged", merged, identifier_min_size, identifier_max_size)) { return false; }
    }

    // The revision is the store's business.
    return true;
}

KESSAL_SYNTAX_FORWARD(2, 3, 1, Contact)

KESSAL_SYNTAX_UNDEFINED(4, 20, Contact)
} // namespace kessal::protobuf::syntax
