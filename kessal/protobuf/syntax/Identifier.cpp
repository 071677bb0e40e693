#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Identifier& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Only the digest's length is bounded; algorithm, type and subtype are any value.
    if (input.hash().size() > 64u) { return rules.fail("hash too long"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Identifier)
} // namespace kessal::protobuf::syntax
