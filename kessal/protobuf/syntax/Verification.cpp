// Checkers of Verification records: one verification on its own, with the nym that made it.
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Verification& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    // The item takes its range from the verifier's table.
    const auto& table = VerificationAllowedIdentifier();

    if (false == rules.required("verifier", input.has_verifier())) { return false; }

    if (false == rules.nested("verifier", input.verifier(), table)) { return false; }

    if (false == rules.required("item", input.has_item())) { return false; }

    // A verification on its own names itself: its item carries an identifier.
    if (false == rules.nested("item", input.item(), table, VerificationCheckType{1})) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Verification)
} // namespace kessal::protobuf::syntax
