// Checkers of VerificationSet records: the verifications a nym made (internal) and received (external),
// and the verifications it repudiates.
#include "kessal/protobuf/VerificationGroup.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const VerificationSet& input, const util::Logger& log, VerificationCheckType mode) noexcept
    -> bool
{
    const auto rules = Rules{input, log};
    const auto& groups = VerificationSetAllowedGroup();

    if (input.has_internal() && (false == rules.nested("internal", input.internal(), groups, mode))) {
        return false;
    }

    if (input.has_external() && (false == rules.nested("external", input.external(), groups, mode))) {
        return false;
    }

    for (const auto& id : input.repudiated()) {
        if (false == rules.size("repudiated", id, identifier_min_size, identifier_max_size)) { return false; }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, VerificationSet, VerificationCheckType)
} // namespace kessal::protobuf::syntax
