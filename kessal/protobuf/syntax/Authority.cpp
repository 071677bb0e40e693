// Checkers of Authority records: still undefined in every version.
#include "kessal/protobuf/Authority.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Authority, const Identifier&, const KeyMode&, bool&, const AuthorityMode&)
} // namespace kessal::protobuf::syntax
