// Checkers of Bailment records: a request for deposit instructions for one unit at one notary.
#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Bailment& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& table = BailmentAllowedIdentifier();

    if (false == rules.required("unitid", input.has_unitid())) { return false; }

    if (false == rules.nested("unitid", input.unitid(), table)) { return false; }

    if (false == rules.required("serverid", input.has_serverid())) { return false; }

    if (false == rules.nested("serverid", input.serverid(), table)) { return false; }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, Bailment)

KESSAL_SYNTAX_UNDEFINED(5, 20, Bailment)
} // namespace kessal::protobuf::syntax
