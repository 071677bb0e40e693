// Checkers of SourceProof records: still undefined in every version.
#include "kessal/protobuf/SourceProof.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, SourceProof, bool&)
} // namespace kessal::protobuf::syntax
