// Checkers of PaymentEvent records: one step in the history of a payment workflow. Each accepted event is
// counted in its workflow's tally by type.
#include <cstdint>
#include <utility>

#include "kessal/protobuf/ActivityEnums.pb.h"
#include "kessal/protobuf/PaymentEvent.pb.h"
#include "kessal/protobuf/syntax/EnumerationSetTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// Versions 1 to 3 share these steps. They differ only in which types may name a nym, and the transport
// table lets through no type a version does not know, so one rule serves all three: the types that start,
// convey, accept or refuse a payment may name the counterparty, the others may not.
auto check(const PaymentEvent& input, const util::Logger& log, std::uint32_t workflowVersion,
           PaymentWorkflowType workflowType, EventTally& tally) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto type = input.type();
    const auto& events = PaymentWorkflowAllowedEventTypes();
    const auto allowed = events.find({workflowVersion, static_cast<int>(workflowType)});

    if (events.end() == allowed) { return rules.fail("Invalid event type"); }

    if (false == allowed->second.contains(type)) {
        return rules.fail_with_dump("Invalid type. Workflow type: ", workflowType, " Event type: ", type);
    }

    const auto method = input.method();

    switch (method) {
    case EVENTTRANSPORTMETHOD_NONE:
    case EVENTTRANSPORTMETHOD_OOB: {
        if (false == rules.forbidden("transport", input.has_transport())) { return false; }
    } break;
    case EVENTTRANSPORTMETHOD_VQ: {
        if (false == rules.identifier("transport", input.has_transport(), input.transport())) {
            return false;
        }
    } break;
    case EVENTTRANSPORTMETHOD_ERROR:
    default: {
        return rules.fail("Invalid transport method");
    }
    }

    const auto& transports = PaymentEventAllowedTransportMethod();
    const auto methods = transports.find({rules.version(), static_cast<int>(type)});

    if (transports.end() == methods) { return rules.fail("Invalid event type"); }
    if (false == methods->second.contains(method)) {
        return rules.fail("Transport method not allowed for this version");
    }

    switch (type) {
    case PAYMENTEVENTTYPE_CREATE:
    case PAYMENTEVENTTYPE_CONVEY:
    case PAYMENTEVENTTYPE_ACCEPT:
    case PAYMENTEVENTTYPE_REJECT: {
        if (false == rules.optional_identifier("nym", input.nym())) { return false; }
    } break;
    default: {
        if (false == rules.forbidden("nym", input.has_nym())) { return false; }
    }
    }

    ++tally[type];

    return true;
}
} // namespace

auto version_1(const PaymentEvent& input, const util::Logger& log, std::uint32_t workflowVersion,
               PaymentWorkflowType workflowType, EventTally& tally) noexcept -> bool
{
    return check(input, log, workflowVersion, workflowType, tally);
}

auto version_2(const PaymentEvent& input, const util::Logger& log, std::uint32_t workflowVersion,
               PaymentWorkflowType workflowType, EventTally& tally) noexcept -> bool
{
    return check(input, log, workflowVersion, workflowType, tally);
}

auto version_3(const PaymentEvent& input, const util::Logger& log, std::uint32_t workflowVersion,
               PaymentWorkflowType workflowType, EventTally& tally) noexcept -> bool
{
    return check(input, log, workflowVersion, workflowType, tally);
}

KESSAL_SYNTAX_UNDEFINED(4, 20, PaymentEvent, std::uint32_t, PaymentWorkflowType, EventTally&)
} // namespace kessal::protobuf::syntax
