// Checkers of ChildCredentialParameters records: still undefined in every version.
#include "kessal/protobuf/ChildCredentialParameters.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ChildCredentialParameters)
} // namespace kessal::protobuf::syntax
