// Checkers of EquityParams records: still undefined in every version.
#include "kessal/protobuf/EquityParams.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, EquityParams)
} // namespace kessal::protobuf::syntax
