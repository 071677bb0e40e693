// Checkers of ListenAddress records: still undefined in every version.
#include "kessal/protobuf/ListenAddress.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ListenAddress)
} // namespace kessal::protobuf::syntax
