// Checkers of SymmetricKey records: still undefined in every version.
#include "kessal/protobuf/SymmetricKey.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, SymmetricKey)
} // namespace kessal::protobuf::syntax
