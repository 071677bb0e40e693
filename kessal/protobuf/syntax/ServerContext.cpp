// Checkers of ServerContext records: a nym's state with one notary. Each version admits more fields than
// the one before; version 3 ties the pending command to the delivery state.
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/PendingCommand.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/syntax/EnumerationSetTables.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
auto server(const Rules<ServerContext>& rules, const ServerContext& input) noexcept -> bool
{
    return rules.required("serverid", input.has_serverid()) &&
           rules.nested("serverid", input.serverid(), ServerContextAllowedIdentifier());
}

auto pending(const Rules<ServerContext>& rules, const ServerContext& input) noexcept -> bool
{
    return rules.nested("pending", input.pending(), ServerContextAllowedPendingCommand());
}
} // namespace

auto version_1(const ServerContext& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The highest transaction number and the tentative request numbers are never examined.
    return server(rules, input) && rules.forbidden("revision", input.has_revision()) &&
           rules.forbidden("adminpassword", input.has_adminpassword()) &&
           rules.forbidden("adminattempted", input.has_adminattempted()) &&
           rules.forbidden("adminsuccess", input.has_adminsuccess()) &&
           rules.forbidden("state", input.has_state()) &&
           rules.forbidden("laststatus", input.has_laststatus()) &&
           rules.forbidden("pending", input.has_pending());
}

// The revision and the administrator fields are admitted and not looked at.
auto version_2(const ServerContext& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return server(rules, input) && rules.forbidden("state", input.has_state()) &&
           rules.forbidden("laststatus", input.has_laststatus()) &&
           rules.forbidden("pending", input.has_pending());
}

// An unset state or status reads as 0, which no table admits.
auto version_3(const ServerContext& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == server(rules, input)) { return false; }
    if (false == rules.enumerated("state", input.state(), ServerContextAllowedState())) { return false; }

    switch (input.state()) {
    case DELIVERTYSTATE_PENDINGSEND: {
        if (false == rules.required("pending", input.has_pending())) { return false; }
        if (false == pending(rules, input)) { return false; }
    } break;
    case DELIVERTYSTATE_NEEDNYMBOX:
    case DELIVERTYSTATE_NEEDBOXITEMS:
    case DELIVERTYSTATE_NEEDPROCESSNYMBOX: {
        if (input.has_pending() && (false == pending(rules, input))) { return false; }
    } break;
    default: {
        if (false == rules.forbidden("pending", input.has_pending())) { return false; }
    }
    }

    return rules.enumerated("laststatus", input.laststatus(), ServerContextAllowedStatus());
}

KESSAL_SYNTAX_UNDEFINED(4, 20, ServerContext)
} // namespace kessal::protobuf::syntax
