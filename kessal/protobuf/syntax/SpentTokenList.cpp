// Checkers of SpentTokenList records: a notary's spent tokens of one unit and series.
#include "kessal/protobuf/SpentTokenList.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const SpentTokenList& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("notary", input.has_notary(), input.notary())) { return false; }
    if (false == rules.identifier("unit", input.has_unit(), input.unit())) { return false; }

    // Every spent token key is an identifier; an empty list passes.
    for (const auto& key : input.spent()) {
        if (false == rules.size("spent", key, identifier_min_size, identifier_max_size)) { return false; }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, SpentTokenList)
} // namespace kessal::protobuf::syntax
