// Checkers of PendingBailment records: the notice that a deposit of one unit at one notary is on its way,
// by the transaction that makes it; later versions name the request it answers and the amount.
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
struct PendingBailmentFields
{
    bool request_id_allowed;
    bool amount_allowed;
};

auto pending_bailment(const PendingBailment& input, const util::Logger& log,
                      PendingBailmentFields allowed) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& table = PendingBailmentAllowedIdentifier();

    if (false == rules.required("unitid", input.has_unitid())) { return false; }
    if (false == rules.nested("unitid", input.unitid(), table)) { return false; }
    if (false == rules.required("serverid", input.has_serverid())) { return false; }
    if (false == rules.nested("serverid", input.serverid(), table)) { return false; }
    if (false == rules.required("txid", input.has_txid(), input.txid())) { return false; }
    if (false == rules.size("txid", input.txid(), identifier_min_size, identifier_max_size)) { return false; }

    if (allowed.request_id_allowed) {
        if (input.has_requestid() &&
            (false == rules.nested("requestid", input.requestid(), PeerRequestAllowedIdentifier()))) {
            return false;
        }
    } else if (false == rules.forbidden("requestid", input.has_requestid())) {
        return false;
    }

    return allowed.amount_allowed || rules.forbidden("amount", input.has_amount());
}
} // namespace

auto version_1(const PendingBailment& input, const util::Logger& log) noexcept -> bool
{
    return pending_bailment(input, log, {false, false});
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, PendingBailment)

// The request it answers may be named.
auto version_5(const PendingBailment& input, const util::Logger& log) noexcept -> bool
{
    return pending_bailment(input, log, {true, false});
}

// The amount may be given too; its content is not judged.
auto version_6(const PendingBailment& input, const util::Logger& log) noexcept -> bool
{
    return pending_bailment(input, log, {true, true});
}

KESSAL_SYNTAX_UNDEFINED(7, 20, PendingBailment)
} // namespace kessal::protobuf::syntax
