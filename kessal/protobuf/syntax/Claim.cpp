// Checkers of Claim records: one statement about a nym, as verifications carry it.
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Claim& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The section is informative only: the item stands on its own rules.
    return rules.required("nym", input.has_nym()) &&
           rules.nested("nym", input.nym(), ClaimAllowedIdentifier()) &&
           rules.required("item", input.has_item()) &&
           rules.nested("item", input.item(), ClaimAllowedContactItem());
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, Claim)

KESSAL_SYNTAX_UNDEFINED(7, 20, Claim)
} // namespace kessal::protobuf::syntax
