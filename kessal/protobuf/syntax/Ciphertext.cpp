// Checkers of Ciphertext records: still undefined in every version.
#include "kessal/protobuf/Ciphertext.pb.h"

#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 20, Ciphertext, bool)
} // namespace kessal::protobuf::syntax
