// Checkers of TaggedKey records: still undefined in every version.
#include "kessal/protobuf/TaggedKey.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, TaggedKey)
} // namespace kessal::protobuf::syntax
