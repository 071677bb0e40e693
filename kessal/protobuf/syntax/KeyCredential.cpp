// Checkers of KeyCredential records: still undefined in every version.
#include "kessal/protobuf/KeyCredential.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, KeyCredential, CredentialType, KeyMode)
} // namespace kessal::protobuf::syntax
