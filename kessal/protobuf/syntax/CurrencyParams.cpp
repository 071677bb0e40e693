// Checkers of CurrencyParams records: still undefined in every version.
#include "kessal/protobuf/CurrencyParams.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, CurrencyParams)
} // namespace kessal::protobuf::syntax
