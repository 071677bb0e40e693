// Checkers of Claim records: still undefined in every version.
#include "kessal/protobuf/Claim.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Claim)
} // namespace kessal::protobuf::syntax
