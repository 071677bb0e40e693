// Checkers of ContactData records: still undefined in every version.
#include "kessal/protobuf/ContactData.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ContactData, ClaimCheckType)
} // namespace kessal::protobuf::syntax
