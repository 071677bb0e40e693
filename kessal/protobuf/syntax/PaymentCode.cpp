// Checkers of PaymentCode records: still undefined in every version.
#include "kessal/protobuf/PaymentCode.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, PaymentCode)
} // namespace kessal::protobuf::syntax
