// Checkers of BailmentReply records: an issuer's deposit instructions.
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const BailmentReply& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Any instructions text passes, an empty one included; only its presence is asked for.
    if (false == rules.required("instructions", input.has_instructions())) { return false; }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, BailmentReply)

KESSAL_SYNTAX_UNDEFINED(5, 20, BailmentReply)
} // namespace kessal::protobuf::syntax
