// Checkers of Signature records: still undefined in every version.
#include "kessal/protobuf/Signature.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Signature, const Identifier&, const Identifier&, unsigned int&, unsigned int&, unsigned int&, unsigned int&, SignatureRole)
KESSAL_SYNTAX_UNDEFINED(1, 20, Signature, SignatureRole)
} // namespace kessal::protobuf::syntax
