// Checkers of UnitDefinition records: still undefined in every version.
#include "kessal/protobuf/UnitDefinition.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, UnitDefinition, bool)
} // namespace kessal::protobuf::syntax
