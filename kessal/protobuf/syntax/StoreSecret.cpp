// Checkers of StoreSecret records: a secret that a nym asks a peer to keep. Only its kind is judged; the
// secret texts are never looked at.
#include "kessal/protobuf/StoreSecret.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StoreSecret& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("type", input.has_type())) { return false; }
    if (SECRETTYPE_BIP39 != input.type()) { return rules.invalid("type", input.type()); }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, StoreSecret)

KESSAL_SYNTAX_UNDEFINED(5, 20, StoreSecret)
} // namespace kessal::protobuf::syntax
