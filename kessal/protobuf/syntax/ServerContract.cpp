// Checkers of ServerContract records: still undefined in every version.
#include "kessal/protobuf/ServerContract.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ServerContract)
} // namespace kessal::protobuf::syntax
