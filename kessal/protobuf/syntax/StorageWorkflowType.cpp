// Checkers of StorageWorkflowType records: the type and state of one payment workflow.
#include <array>
#include <cstddef>
#include <cstdint>

#include "kessal/protobuf/StorageWorkflowType.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// Each workflow type with the states it may be in (the same in every version that knows the type) and the
// reason that versions 2 and 3 give for any other state; version 1 says "invalid state" for every type.
constexpr auto bit(int state) noexcept -> std::uint32_t
{
    return std::uint32_t{1} << state;
}

struct TypeRule
{
    PaymentWorkflowType type;
    std::uint32_t states; // bit N for state N
    const char* reason;
};

constexpr auto type_rules = std::array<TypeRule, 9>{{
    {PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, (bit(1) | bit(2) | bit(3) | bit(4) | bit(5) | bit(6)),
     "invalid outgoing cheque state"},
    {PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE, (bit(2) | bit(5) | bit(6)), "invalid incoming cheque state"},
    {PAYMENTWORKFLOWTYPE_OUTGOINGINVOICE, (bit(1) | bit(2) | bit(3) | bit(4) | bit(5) | bit(6)),
     "invalid outgoing invoice state"},
    {PAYMENTWORKFLOWTYPE_INCOMINGINVOICE, (bit(2) | bit(5) | bit(6)), "invalid incoming invoice state"},
    {PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, (bit(4) | bit(5) | bit(7) | bit(8) | bit(9)),
     "invalid outgoing transfer state"},
    {PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER, (bit(2) | bit(5)), "invalid incoming transfer state"},
    {PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, (bit(2) | bit(4) | bit(5) | bit(7) | bit(8) | bit(9)),
     "invalid internal transfer state"},
    {PAYMENTWORKFLOWTYPE_OUTGOINGCASH, (bit(1) | bit(2) | bit(6)), "invalid outgoing cash state"},
    {PAYMENTWORKFLOWTYPE_INCOMINGCASH, (bit(2) | bit(4) | bit(6) | bit(10)), "invalid incoming cash state"},
}};

static_assert([] {
    for (auto i = std::size_t{}; i < type_rules.size(); ++i) {
        if (static_cast<std::size_t>(type_rules[i].type) != (i + 1u)) { return false; }
    }

    return true;
}());

// `known` is the highest type number the version knows; `named` whether its reasons name the type.
auto check_type(const StorageWorkflowType& input, const util::Logger& log, int known, bool named) noexcept
    -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("workflow", input.has_workflow(), input.workflow())) { return false; }

    const auto type = static_cast<int>(input.type());

    if ((type < 1) || (type > known)) { return rules.invalid("type", type); }

    const auto& rule = type_rules[static_cast<std::size_t>(type - 1)];
    const auto state = static_cast<int>(input.state());

    if ((state >= 0) && (state < 32) && (0u != (rule.states & bit(state)))) { return true; }

    if (named) { return rules.fail(Reason{rule.reason}, state); }

    return rules.fail("invalid state", state);
}
} // namespace

// Cheques and invoices.
auto version_1(const StorageWorkflowType& input, const util::Logger& log) noexcept -> bool
{
    return check_type(input, log, PAYMENTWORKFLOWTYPE_INCOMINGINVOICE, false);
}

// Adds the transfers.
auto version_2(const StorageWorkflowType& input, const util::Logger& log) noexcept -> bool
{
    return check_type(input, log, PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, true);
}

// Adds cash.
auto version_3(const StorageWorkflowType& input, const util::Logger& log) noexcept -> bool
{
    return check_type(input, log, PAYMENTWORKFLOWTYPE_INCOMINGCASH, true);
}

KESSAL_SYNTAX_UNDEFINED(4, 20, StorageWorkflowType)
} // namespace kessal::protobuf::syntax
