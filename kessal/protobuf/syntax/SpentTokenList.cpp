// Checkers of SpentTokenList records: still undefined in every version.
#include "kessal/protobuf/SpentTokenList.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, SpentTokenList)
} // namespace kessal::protobuf::syntax
