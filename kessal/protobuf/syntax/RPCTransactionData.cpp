// Checkers of RPCTransactionData records: one transaction of a transaction list in an RPC reply.
#include "kessal/protobuf/RPCTransactionData.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const RPCTransactionData& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Type, amount and state are not judged here.
    if (false == rules.identifier("uuid", input.has_uuid(), input.uuid())) { return false; }

    for (const auto& account : input.sourceaccounts()) {
        if (false == rules.size("sourceaccounts", account, identifier_min_size, identifier_max_size)) {
            return false;
        }
    }

    for (const auto& account : input.destinationaccounts()) {
        if (false == rules.size("destinationaccounts", account, identifier_min_size, identifier_max_size)) {
            return false;
        }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, RPCTransactionData)
} // namespace kessal::protobuf::syntax
