// Checkers of ClientContext records: still undefined in every version.
#include "kessal/protobuf/ClientContext.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ClientContext)
} // namespace kessal::protobuf::syntax
