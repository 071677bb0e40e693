// Checkers of Envelope records: still undefined in every version.
#include "kessal/protobuf/Envelope.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Envelope)
} // namespace kessal::protobuf::syntax
