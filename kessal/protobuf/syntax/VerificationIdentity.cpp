// Checkers of VerificationIdentity records: the verifications that concern one nym. A valid identity counts
// its nym in the counter of the group under check.
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/VerificationIdentity.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const VerificationIdentity& input, const util::Logger& log, IdentityCounter& nyms,
               VerificationCheckType mode) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("nym", input.has_nym())) { return false; }

    if (false == rules.nested("nym", input.nym(), VerificationIdentityAllowedIdentifier())) { return false; }

    if (0 == input.verification_size()) { return rules.missing("verification"); }

    if (false == rules.each("verification", input.verification(),
                            VerificationIdentityAllowedVerificationItem(), mode)) {
        return false;
    }

    try {
        ++nyms[input.nym().hash()];
    } catch (...) {
        return rules.fail("out of memory");
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, VerificationIdentity, IdentityCounter&, VerificationCheckType)
} // namespace kessal::protobuf::syntax
