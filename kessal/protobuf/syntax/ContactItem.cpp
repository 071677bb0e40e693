// Checkers of ContactItem records: still undefined in every version.
#include "kessal/protobuf/ContactItem.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ContactItem)
KESSAL_SYNTAX_UNDEFINED(1, 20, ContactItem, ClaimCheckType, std::pair<unsigned int, ContactSectionName>)
} // namespace kessal::protobuf::syntax
