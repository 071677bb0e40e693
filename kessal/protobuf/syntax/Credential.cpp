// Checkers of Credential records: still undefined in every version.
#include "kessal/protobuf/Credential.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Credential, const KeyMode&, CredentialRole, bool)
} // namespace kessal::protobuf::syntax
