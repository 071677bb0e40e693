// Checkers of Seed records: still undefined in every version.
#include "kessal/protobuf/Seed.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Seed)
} // namespace kessal::protobuf::syntax
