// Checkers of DisplayDefinition records: still undefined in every version.
#include "kessal/protobuf/DisplayDefinition.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, DisplayDefinition)
} // namespace kessal::protobuf::syntax
