// Checkers of StoreSecret records: still undefined in every version.
#include "kessal/protobuf/StoreSecret.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, StoreSecret)
} // namespace kessal::protobuf::syntax
