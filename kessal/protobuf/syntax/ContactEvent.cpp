// Checkers of ContactEvent records: one message to or from a contact, or one payment with its account event.
#include "kessal/protobuf/AccountEvent.pb.h"
#include "kessal/protobuf/ContactEvent.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
auto check_message(const ContactEvent& input, const Rules<ContactEvent>& rules) noexcept -> bool
{
    // A message may carry its time or not.
    return rules.required("message", input.has_message(), input.message()) &&
           rules.forbidden("account", input.has_account()) &&
           rules.forbidden("accountevent", input.has_accountevent());
}

auto check_payment(const ContactEvent& input, const Rules<ContactEvent>& rules) noexcept -> bool
{
    // A payment's time and text live in its account event.
    return rules.forbidden("timestamp", input.has_timestamp()) &&
           rules.forbidden("message", input.has_message()) &&
           rules.identifier("account", input.has_account(), input.account()) &&
           rules.required("accountevent", input.has_accountevent()) &&
           rules.nested("accountevent", input.accountevent(), ContactEventAllowedAccountEvent());
}
} // namespace

auto version_1(const ContactEvent& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }

    switch (input.type()) {
    case CONTACTEVENTTYPE_INCOMINGMESSAGE:
    case CONTACTEVENTTYPE_OUTGOINGMESSAGE: {
        return check_message(input, rules);
    }
    case CONTACTEVENTTYPE_INCOMINGPAYMENT:
    case CONTACTEVENTTYPE_OUTGOINGPAYMENT: {
        return check_payment(input, rules);
    }
    case CONTACTEVENTTYPE_ERROR:
    default: {
        return rules.fail("Invalid type", static_cast<long long>(input.type()));
    }
    }
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, ContactEvent)

KESSAL_SYNTAX_UNDEFINED(3, 20, ContactEvent)
} // namespace kessal::protobuf::syntax
