// Checkers of ContactEvent records: still undefined in every version.
#include "kessal/protobuf/ContactEvent.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ContactEvent)
} // namespace kessal::protobuf::syntax
