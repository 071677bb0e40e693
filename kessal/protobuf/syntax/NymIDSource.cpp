// Checkers of NymIDSource records: still undefined in every version.
#include "kessal/protobuf/NymIDSource.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, NymIDSource)
} // namespace kessal::protobuf::syntax
