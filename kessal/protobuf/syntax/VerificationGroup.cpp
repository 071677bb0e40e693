// Checkers of VerificationGroup records: the identities of one group of a verification set, each nym at
// most once.
#include "kessal/protobuf/VerificationGroup.pb.h"
#include "kessal/protobuf/VerificationIdentity.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/PrintableText.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const VerificationGroup& input, const util::Logger& log, VerificationCheckType mode) noexcept
    -> bool
{
    const auto rules = Rules{input, log};

    if (0 == input.identity_size()) { return rules.missing("identity"); }

    auto nyms = IdentityCounter{};

    if (false == rules.each("identity", input.identity(), VerificationGroupAllowedIdentity(), nyms, mode)) {
        return false;
    }

    // Judged once every identity passed: the smallest duplicated nym is named, not the first in the list.
    for (const auto& [nym, count] : nyms) {
        if (count > 1u) { return rules.fail("duplicate identity", printable(nym)); }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, VerificationGroup, VerificationCheckType)
} // namespace kessal::protobuf::syntax
