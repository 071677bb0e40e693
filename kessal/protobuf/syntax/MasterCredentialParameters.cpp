// Checkers of MasterCredentialParameters records: still undefined in every version.
#include "kessal/protobuf/MasterCredentialParameters.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, MasterCredentialParameters, bool&)
} // namespace kessal::protobuf::syntax
