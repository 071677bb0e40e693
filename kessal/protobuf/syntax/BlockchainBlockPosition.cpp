#include "kessal/protobuf/BlockchainBlockPosition.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const BlockchainBlockPosition& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // -1 is the null position; anything lower (the orphaned position) has no record form.
    if (input.height() < -1) { return rules.fail("Invalid height"); }
    if (32u != input.hash().size()) { return rules.fail("Invalid hash"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlockchainBlockPosition)
} // namespace kessal::protobuf::syntax
