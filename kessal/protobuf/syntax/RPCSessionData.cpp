// Checkers of RPCSessionData records: one session entry of an RPC reply, an instance number that any
// value may take.
#include "kessal/protobuf/RPCSessionData.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const RPCSessionData&, const util::Logger&) noexcept -> bool
{
    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, RPCSessionData)
} // namespace kessal::protobuf::syntax
