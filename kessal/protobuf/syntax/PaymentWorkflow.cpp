// Checkers of PaymentWorkflow records: one payment on its way from start to end. Beyond the form of each
// field, a workflow must be consistent in itself: its type may be in its state, the numbers of sources,
// parties and accounts suit both, and its history holds exactly the steps its state implies. Version 2
// adds the transfer types and version 3 the cash types; the rows of the older types stay as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "kessal/protobuf/ActivityEnums.pb.h"
#include "kessal/protobuf/InstrumentRevision.pb.h"
#include "kessal/protobuf/PaymentEvent.pb.h"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/syntax/EnumerationSetTables.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// How many of something a row wants.
struct Count
{
    enum Kind : std::uint8_t
    {
        exactly,
        at_least_one,
        at_most_one
    };

    Kind kind;
    std::uint8_t n;

    [[nodiscard]] constexpr auto holds(std::uint64_t value) const noexcept -> bool
    {
        switch (kind) {
        case at_least_one:
            return 1u <= value;
        case at_most_one:
            return 1u >= value;
        case exactly:
        default:
            return n == value;
        }
    }
};

constexpr auto is(std::uint8_t n) noexcept -> Count
{
    return {Count::exactly, n};
}
constexpr auto some = Count{Count::at_least_one, 0};
constexpr auto at_most_one = Count{Count::at_most_one, 0};

struct Need
{
    PaymentEventType event;
    Count count;
};

// One (type, state) pair: the number of accounts, then the event counts in the order they are tested. Event
// types a row leaves out are not examined. The invoice types share the rows of the cheque types.
struct Row
{
    PaymentWorkflowType type;
    PaymentWorkflowState state;
    Count accounts;
    std::array<Need, 7> needs;
    std::size_t size;
};

constexpr auto CREATE = PAYMENTEVENTTYPE_CREATE;
constexpr auto CONVEY = PAYMENTEVENTTYPE_CONVEY;
constexpr auto CANCEL = PAYMENTEVENTTYPE_CANCEL;
constexpr auto ACCEPT = PAYMENTEVENTTYPE_ACCEPT;
constexpr auto COMPLETE = PAYMENTEVENTTYPE_COMPLETE;
constexpr auto ABORT = PAYMENTEVENTTYPE_ABORT;
constexpr auto ACK = PAYMENTEVENTTYPE_ACKNOWLEDGE;
constexpr auto EXPIRE = PAYMENTEVENTTYPE_EXPIRE;
constexpr auto REJECT = PAYMENTEVENTTYPE_REJECT;

template <typename... N>
constexpr auto row(PaymentWorkflowType type, PaymentWorkflowState state, Count accounts, N... needs) noexcept
    -> Row
{
    return {type, state, accounts, {needs...}, sizeof...(needs)};
}

constexpr auto rows = std::array{
    // outgoing cheques and invoices
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PAYMENTWORKFLOWSTATE_UNSENT, is(1), Need{CREATE, is(1)},
        Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)}, Need{ABORT, is(0)},
        Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PAYMENTWORKFLOWSTATE_CONVEYED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, some}, Need{COMPLETE, is(0)}, Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PAYMENTWORKFLOWSTATE_CANCELLED, is(1), Need{CREATE, is(1)},
        Need{CANCEL, some}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)}, Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PAYMENTWORKFLOWSTATE_ACCEPTED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, some}, Need{ACCEPT, some}, Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PAYMENTWORKFLOWSTATE_COMPLETED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, some}, Need{ACCEPT, some}, Need{COMPLETE, some}, Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PAYMENTWORKFLOWSTATE_EXPIRED, is(1), Need{CREATE, is(1)},
        Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)}, Need{ABORT, is(0)}, Need{ACK, is(0)}),
    // incoming cheques and invoices
    row(PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE, PAYMENTWORKFLOWSTATE_CONVEYED, is(0), Need{CREATE, is(0)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{COMPLETE, is(0)}, Need{ABORT, is(0)},
        Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE, PAYMENTWORKFLOWSTATE_COMPLETED, is(1), Need{CREATE, is(0)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{ACCEPT, some}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE, PAYMENTWORKFLOWSTATE_EXPIRED, at_most_one, Need{CREATE, is(0)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{COMPLETE, is(0)}, Need{ABORT, is(0)},
        Need{ACK, is(0)}),
    // outgoing transfers
    row(PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, PAYMENTWORKFLOWSTATE_ACCEPTED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(1)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, at_most_one}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, PAYMENTWORKFLOWSTATE_COMPLETED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(1)}, Need{COMPLETE, some},
        Need{ABORT, is(0)}, Need{ACK, at_most_one}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, PAYMENTWORKFLOWSTATE_INITIATED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, PAYMENTWORKFLOWSTATE_ABORTED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(1)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, PAYMENTWORKFLOWSTATE_ACKNOWLEDGED, is(1), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(1)}),
    // incoming transfers
    row(PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER, PAYMENTWORKFLOWSTATE_CONVEYED, is(1), Need{CREATE, is(0)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER, PAYMENTWORKFLOWSTATE_COMPLETED, is(1), Need{CREATE, is(0)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{ACCEPT, some}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(0)}),
    // transfers between two accounts of the same owner
    row(PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PAYMENTWORKFLOWSTATE_CONVEYED, is(2), Need{CREATE, is(1)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, at_most_one}),
    row(PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PAYMENTWORKFLOWSTATE_ACCEPTED, is(2), Need{CREATE, is(1)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(1)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(1)}),
    row(PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PAYMENTWORKFLOWSTATE_COMPLETED, is(2), Need{CREATE, is(1)},
        Need{CONVEY, is(1)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(1)}, Need{COMPLETE, some},
        Need{ABORT, is(0)}, Need{ACK, is(1)}),
    row(PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PAYMENTWORKFLOWSTATE_INITIATED, is(2), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PAYMENTWORKFLOWSTATE_ABORTED, is(2), Need{CREATE, is(1)},
        Need{CONVEY, is(0)}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(1)}, Need{ACK, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PAYMENTWORKFLOWSTATE_ACKNOWLEDGED, is(2), Need{CREATE, is(1)},
        Need{CONVEY, at_most_one}, Need{CANCEL, is(0)}, Need{ACCEPT, is(0)}, Need{COMPLETE, is(0)},
        Need{ABORT, is(0)}, Need{ACK, is(1)}),
    // cash
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCASH, PAYMENTWORKFLOWSTATE_UNSENT, is(0), Need{CREATE, is(1)},
        Need{EXPIRE, is(0)}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCASH, PAYMENTWORKFLOWSTATE_CONVEYED, is(0), Need{CREATE, is(1)},
        Need{EXPIRE, is(0)}, Need{CONVEY, some}),
    row(PAYMENTWORKFLOWTYPE_OUTGOINGCASH, PAYMENTWORKFLOWSTATE_EXPIRED, is(0), Need{CREATE, is(1)},
        Need{EXPIRE, is(1)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGCASH, PAYMENTWORKFLOWSTATE_CONVEYED, is(0), Need{CONVEY, is(1)},
        Need{EXPIRE, is(0)}, Need{REJECT, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGCASH, PAYMENTWORKFLOWSTATE_ACCEPTED, is(0), Need{CONVEY, is(1)},
        Need{ACCEPT, some}, Need{EXPIRE, is(0)}, Need{REJECT, is(0)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGCASH, PAYMENTWORKFLOWSTATE_EXPIRED, is(0), Need{CONVEY, is(1)}),
    row(PAYMENTWORKFLOWTYPE_INCOMINGCASH, PAYMENTWORKFLOWSTATE_REJECTED, is(0), Need{CONVEY, is(1)},
        Need{EXPIRE, is(0)}, Need{REJECT, some}),
};

constexpr auto is_incoming_instrument(PaymentWorkflowType type) noexcept -> bool
{
    return (PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE == type) || (PAYMENTWORKFLOWTYPE_INCOMINGINVOICE == type);
}

constexpr auto is_cash(PaymentWorkflowType type) noexcept -> bool
{
    return (PAYMENTWORKFLOWTYPE_OUTGOINGCASH == type) || (PAYMENTWORKFLOWTYPE_INCOMINGCASH == type);
}

constexpr auto find_row(PaymentWorkflowType type, PaymentWorkflowState state) noexcept -> const Row*
{
    switch (type) {
    case PAYMENTWORKFLOWTYPE_OUTGOINGINVOICE: {
        type = PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE;
    } break;
    case PAYMENTWORKFLOWTYPE_INCOMINGINVOICE: {
        type = PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE;
    } break;
    default: {
    }
    }

    for (const auto& r : rows) {
        if ((r.type == type) && (r.state == state)) { return &r; }
    }

    return nullptr;
}

constexpr auto event_word(PaymentEventType event) noexcept -> std::string_view
{
    switch (event) {
    case PAYMENTEVENTTYPE_CREATE:
        return "create";
    case PAYMENTEVENTTYPE_CONVEY:
        return "convey";
    case PAYMENTEVENTTYPE_CANCEL:
        return "cancel";
    case PAYMENTEVENTTYPE_ACCEPT:
        return "accept";
    case PAYMENTEVENTTYPE_COMPLETE:
        return "complete";
    case PAYMENTEVENTTYPE_ABORT:
        return "abort";
    case PAYMENTEVENTTYPE_ACKNOWLEDGE:
        return "acknowledge";
    case PAYMENTEVENTTYPE_EXPIRE:
        return "expire";
    case PAYMENTEVENTTYPE_REJECT:
        return "reject";
    default:
        return "unknown";
    }
}

class WorkflowRules
{
public:
    [[nodiscard]] auto rules() const noexcept -> const Rules<PaymentWorkflow>& { return rules_; }

    // "Wrong number of <what>", with the blank that versions 2 and 3 put before the count.
    [[nodiscard]] auto wrong_number(std::string_view what) const noexcept -> std::string
    {
        try {
            auto out = std::string{"Wrong number of "};
            out.append(what);

            if (1u < rules_.version()) { out.append(" "); }

            return out;
        } catch (...) {
            return {};
        }
    }
    // The count, the type and the state with the record dump, in one log entry.
    auto tally_failure(std::string_view reason, std::uint64_t count,
                       const std::source_location& location) const noexcept -> bool
    {
        const auto dump = dump_for_log(input_);
        rules_
            .log()(location)("verify version ")(rules_.version())(" ")(get_protobuf_name(input_))(
                " failed: ")(reason)("(")(count)(") Type: (")(static_cast<int>(input_.type()))(") State: (")(
                static_cast<int>(input_.state()))(")\ninput object:\n")(dump)
            .Flush();

        return false;
    }

    WorkflowRules(const PaymentWorkflow& input, const util::Logger& log) noexcept
        : input_(input)
        , rules_(input, log)
    {}

private:
    const PaymentWorkflow& input_;
    const Rules<PaymentWorkflow> rules_;
};

auto parties(const Rules<PaymentWorkflow>& rules, const PaymentWorkflow& input) noexcept -> bool
{
    const auto count = input.party_size();
    const auto wrong = [&] { return rules.fail("Incorrect number of parties", count); };

    switch (input.type()) {
    case PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER: {
        if (1 < count) { return wrong(); }

        const auto state = input.state();
        const auto settled =
            (PAYMENTWORKFLOWSTATE_ACCEPTED == state) || (PAYMENTWORKFLOWSTATE_COMPLETED == state);

        return ((false == settled) || (1 == count)) || wrong();
    }
    case PAYMENTWORKFLOWTYPE_INTERNALTRANSFER: {
        return (0 == count) || wrong();
    }
    case PAYMENTWORKFLOWTYPE_OUTGOINGCASH:
    case PAYMENTWORKFLOWTYPE_INCOMINGCASH: {
        return (1 >= count) || wrong();
    }
    default: {
        return (1 == count) || wrong();
    }
    }
}

auto notary(const Rules<PaymentWorkflow>& rules, const PaymentWorkflow& input) noexcept -> bool
{
    const auto& notary = input.notary();

    if (false == is_incoming_instrument(input.type())) {
        return rules.identifier("notary", input.has_notary(), notary);
    }

    // A received instrument names its notary once it has been deposited.
    if ((false == notary.empty()) &&
        (false == rules.size("notary", notary, identifier_min_size, identifier_max_size))) {
        return false;
    }

    return (PAYMENTWORKFLOWSTATE_COMPLETED != input.state()) || (false == notary.empty()) ||
           rules.missing("notary");
}

auto check(const PaymentWorkflow& input, const util::Logger& log) noexcept -> bool
{
    const auto workflow = WorkflowRules{input, log};
    const auto& rules = workflow.rules();
    const auto version = rules.version();
    const auto type = input.type();
    const auto state = input.state();

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }

    const auto& states = PaymentWorkflowAllowedState();
    const auto allowed = states.find({version, static_cast<int>(type)});

    if (states.end() == allowed) {
        if (3u <= version) { return rules.fail("Allowed states not defined for this type"); }

        return rules.fail("Invalid type", std::source_location::current().line());
    }

    if (false == allowed->second.contains(state)) {
        return rules.fail("Invalid state", std::source_location::current().line());
    }

    if (1 != input.source_size()) {
        return rules.fail("Incorrect number of source objects", input.source_size());
    }
    if (false == parties(rules, input)) { return false; }
    if (false == rules.nested("source", input.source(0), PaymentWorkflowAllowedInstrumentRevision())) {
        return false;
    }

    for (const auto& party : input.party()) {
        if (false == rules.size("party", party, identifier_min_size, identifier_max_size)) { return false; }
    }

    auto tally = EventTally{};

    if (false ==
        rules.each("event", input.event(), PaymentWorkflowAllowedPaymentEvent(), version, type, tally)) {
        return false;
    }

    for (const auto& unit : input.unit()) {
        if (false == rules.size("unit", unit, identifier_min_size, identifier_max_size)) { return false; }
    }

    for (const auto& account : input.account()) {
        if (false == rules.size("account", account, identifier_min_size, identifier_max_size)) {
            return false;
        }
    }

    if (false == notary(rules, input)) { return false; }

    const auto* row = find_row(type, state);

    // The state table and the rows name the same pairs.
    if (nullptr == row) { return rules.fail("Invalid state", std::source_location::current().line()); }

    const auto accounts = static_cast<std::uint64_t>(input.account_size());

    if (false == row->accounts.holds(accounts)) {
        const auto reason = workflow.wrong_number("accounts");

        if (is_incoming_instrument(type)) {
            return workflow.tally_failure(reason, accounts, std::source_location::current());
        }

        print_error_message(log, get_protobuf_name(input).c_str(), version, reason,
                            static_cast<long long>(accounts), std::source_location::current());
        print_input_object(log, input);

        return false;
    }

    for (auto i = std::size_t{0}; i < row->size; ++i) {
        const auto& [event, count] = row->needs[i];

        // Version 1 knows no aborted or acknowledged payments.
        if ((1u == version) && (PAYMENTEVENTTYPE_COMPLETE < event)) { continue; }

        const auto found = tally[event];

        if (false == count.holds(found)) {
            const auto what = std::string{event_word(event)} + " events";

            return workflow.tally_failure(workflow.wrong_number(what), found,
                                          std::source_location::current());
        }
    }

    if ((false == is_cash(type)) && (1 != input.unit_size())) { return rules.fail("Missing unit"); }

    return true;
}
} // namespace

auto version_1(const PaymentWorkflow& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_2(const PaymentWorkflow& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_3(const PaymentWorkflow& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

KESSAL_SYNTAX_UNDEFINED(4, 20, PaymentWorkflow)
} // namespace kessal::protobuf::syntax
