// Checkers of ContactSection records: still undefined in every version.
#include "kessal/protobuf/ContactSection.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, ContactSection, ClaimCheckType, unsigned int)
} // namespace kessal::protobuf::syntax
