// Checkers of AsymmetricKey records: still undefined in every version.
#include "kessal/protobuf/AsymmetricKey.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, AsymmetricKey, CredentialType, KeyMode, KeyRole)
} // namespace kessal::protobuf::syntax
