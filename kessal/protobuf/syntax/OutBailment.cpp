// Checkers of OutBailment records, a request to the issuer of a unit to pay out an amount held on a notary,
// and of OutBailmentReply records, the issuer's instructions in return.
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/OutBailmentReply.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The unit, the notary, the amount and the instructions, which every version requires; the contents of the
// amount and the instructions are not judged.
auto out_bailment_request(const Rules<OutBailment>& rules, const OutBailment& input) noexcept -> bool
{
    const auto& table = OutbailmentAllowedIdentifier();

    if (false == rules.required("unitid", input.has_unitid())) { return false; }
    if (false == rules.nested("unitid", input.unitid(), table)) { return false; }
    if (false == rules.required("serverid", input.has_serverid())) { return false; }
    if (false == rules.nested("serverid", input.serverid(), table)) { return false; }
    if (false == rules.required("amount", input.has_amount())) { return false; }

    return rules.required("instructions", input.has_instructions());
}
} // namespace

// No payment entries.
auto version_1(const OutBailment& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return out_bailment_request(rules, input) && rules.forbidden("payment", 0 < input.payment_size());
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, OutBailment)

// Payment entries of any number and content.
auto version_5(const OutBailment& input, const util::Logger& log) noexcept -> bool
{
    return out_bailment_request(Rules{input, log}, input);
}

KESSAL_SYNTAX_UNDEFINED(6, 20, OutBailment)

auto version_1(const OutBailmentReply& input, const util::Logger& log) noexcept -> bool
{
    return Rules{input, log}.required("instructions", input.has_instructions());
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, OutBailmentReply)

KESSAL_SYNTAX_UNDEFINED(5, 20, OutBailmentReply)
} // namespace kessal::protobuf::syntax
