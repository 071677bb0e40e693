// Checkers of DisplayScale records: still undefined in every version.
#include "kessal/protobuf/DisplayScale.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, DisplayScale)
} // namespace kessal::protobuf::syntax
