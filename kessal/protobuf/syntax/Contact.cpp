// Checkers of Contact records: still undefined in every version.
#include "kessal/protobuf/Contact.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Contact)
} // namespace kessal::protobuf::syntax
