// Checkers of RPCTask records: a queued task in an RPC reply.
#include "kessal/protobuf/RPCTask.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const RPCTask& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.optional_identifier("id", input.id())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, RPCTask)
} // namespace kessal::protobuf::syntax
