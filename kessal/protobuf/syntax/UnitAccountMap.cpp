// Checkers of UnitAccountMap records: an issuer's account for one unit definition.
#include "kessal/protobuf/UnitAccountMap.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const UnitAccountMap& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The unit type is informative only.
    if (false ==
        rules.identifier("unitdefinitionid", input.has_unitdefinitionid(), input.unitdefinitionid())) {
        return false;
    }

    if (false == rules.identifier("accountid", input.has_accountid(), input.accountid())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, UnitAccountMap)
} // namespace kessal::protobuf::syntax
