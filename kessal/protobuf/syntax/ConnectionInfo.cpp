// Checkers of ConnectionInfo records, a request for the details of a service a nym runs, and of
// ConnectionInfoReply records, the answer that carries them.
#include "kessal/protobuf/ConnectionInfo.pb.h"
#include "kessal/protobuf/ConnectionInfoReply.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// Bitcoin and Bitmessage nodes and their RPC interfaces; no nym.
auto version_1(const ConnectionInfo& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("type", input.has_type())) { return false; }

    if ((input.type() < CONNECTIONINFO_BITCOIN) || (input.type() > CONNECTIONINFO_BITMESSAGERPC)) {
        return rules.invalid("type", input.type());
    }

    return rules.forbidden("nym", input.has_nym());
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, ConnectionInfo)

// SSH servers and CJDNS nodes too, and the nym the service belongs to.
auto version_3(const ConnectionInfo& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("type", input.has_type())) { return false; }

    if ((input.type() < CONNECTIONINFO_BITCOIN) || (input.type() > CONNECTIONINFO_CJDNS)) {
        return rules.invalid("type", input.type());
    }

    return (false == input.has_nym()) || rules.nested("nym", input.nym(), ConnectionInfoAllowedIdentifier());
}

KESSAL_SYNTAX_FORWARD(4, 4, 3, ConnectionInfo)

KESSAL_SYNTAX_UNDEFINED(5, 20, ConnectionInfo)

// Only the answer itself is required: a success may come without details and a refusal may carry some.
auto version_1(const ConnectionInfoReply& input, const util::Logger& log) noexcept -> bool
{
    return Rules{input, log}.required("success", input.has_success());
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, ConnectionInfoReply)

KESSAL_SYNTAX_UNDEFINED(5, 20, ConnectionInfoReply)
} // namespace kessal::protobuf::syntax
