// Checkers of DisplayDefinition records: how the amounts of one unit are written.
#include "kessal/protobuf/DisplayDefinition.pb.h"
#include "kessal/protobuf/DisplayScale.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const DisplayDefinition& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The scale indexes are not related to the list: readers bound them themselves.
    if (false == rules.required("short_name", input.has_short_name())) { return false; }

    if (false == rules.each("scale", input.scale(), DisplayDefinitionAllowedDisplayScale())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, DisplayDefinition)
} // namespace kessal::protobuf::syntax
