// Checkers of UnitAccountMap records: still undefined in every version.
#include "kessal/protobuf/UnitAccountMap.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, UnitAccountMap)
} // namespace kessal::protobuf::syntax
