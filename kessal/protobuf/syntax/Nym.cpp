// Checkers of Nym records: still undefined in every version.
#include "kessal/protobuf/Nym.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Nym)
} // namespace kessal::protobuf::syntax
