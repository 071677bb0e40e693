// Checkers of VerificationItem records: one verification of a contact claim. The check mode says whether
// the item must carry its own identifier (a verification on its own) or must not (one held in a set or an
// offer, whose identifier is implied).
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const VerificationItem& input, const util::Logger& log, VerificationCheckType mode) noexcept
    -> bool
{
    const auto rules = Rules{input, log};
    const auto& identifiers = VerificationItemAllowedIdentifier();

    if (0u == mode) {
        if (false == rules.forbidden("id", input.has_id())) { return false; }
    } else {
        if (false == rules.required("id", input.has_id())) { return false; }

        if (false == rules.nested("id", input.id(), identifiers)) { return false; }
    }

    if (false == rules.required("claim", input.has_claim())) { return false; }

    if (false == rules.nested("claim", input.claim(), identifiers)) { return false; }

    // Any kind that is present passes, the error value included.
    if (false == rules.required("kind", input.has_kind())) { return false; }

    if (input.end() < input.start()) { return rules.fail("verification expires before start time"); }

    if (false == rules.required("sig", input.has_sig())) { return false; }

    if (false == rules.nested("sig", input.sig(), VerificationItemAllowedSignature(), SIGROLE_CLAIM)) {
        return false;
    }

    if (false == rules.each("superscedes", input.superscedes(), identifiers)) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, VerificationItem, VerificationCheckType)
} // namespace kessal::protobuf::syntax
