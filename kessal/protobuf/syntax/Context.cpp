// Checkers of Context records: the signed consensus state between a local and a remote nym, with the part
// that belongs to its kind (a client's context with a notary, or a notary's context with a client).
#include "kessal/protobuf/ClientContext.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// The request and transaction numbers are neither bounded nor compared with each other. The one table
// ContextAllowedServer gives the range of both typed parts.
auto version_1(const Context& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("localnym", input.has_localnym())) { return false; }
    if (false == rules.nested("localnym", input.localnym(), ContextAllowedIdentifier())) { return false; }
    if (false == rules.required("remotenym", input.has_remotenym())) { return false; }
    if (false == rules.nested("remotenym", input.remotenym(), ContextAllowedIdentifier())) { return false; }

    if (input.has_localnymboxhash() &&
        (false == rules.nested("localnymboxhash", input.localnymboxhash(), ContextAllowedIdentifier()))) {
        return false;
    }

    if (input.has_remotenymboxhash() &&
        (false == rules.nested("remotenymboxhash", input.remotenymboxhash(), ContextAllowedIdentifier()))) {
        return false;
    }

    if (false == rules.required("type", input.has_type())) { return false; }

    switch (input.type()) {
    case CONSENSUSTYPE_SERVER: {
        if (input.has_clientcontext()) { return rules.unexpected("clientcontext"); }
        if (false == rules.required("servercontext", input.has_servercontext())) { return false; }
        if (false == rules.nested("servercontext", input.servercontext(), ContextAllowedServer())) {
            return false;
        }
    } break;
    case CONSENSUSTYPE_CLIENT: {
        if (input.has_servercontext()) { return rules.unexpected("servercontext"); }
        if (false == rules.required("clientcontext", input.has_clientcontext())) { return false; }
        if (false == rules.nested("clientcontext", input.clientcontext(), ContextAllowedServer())) {
            return false;
        }
    } break;
    default: {
        return rules.invalid("type");
    }
    }

    if (false == rules.required("signature", input.has_signature())) { return false; }

    return rules.nested("signature", input.signature(), ContextAllowedSignature(), SIGROLE_CONTEXT);
}

KESSAL_SYNTAX_FORWARD(2, 3, 1, Context)

KESSAL_SYNTAX_UNDEFINED(4, 20, Context)
} // namespace kessal::protobuf::syntax
