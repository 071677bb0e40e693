// Checkers of DisplayScale records: one way of writing amounts of a unit, nested in display definitions
// and currency parameters.
#include "kessal/protobuf/DisplayScale.pb.h"
#include "kessal/protobuf/ScaleRatio.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const DisplayScale& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Prefix, suffix and the decimals are free; only the name is required.
    if (false == rules.required("name", input.has_name())) { return false; }

    if (false == rules.each("ratios", input.ratios(), DisplayScaleAllowedScaleRatios())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, DisplayScale)
} // namespace kessal::protobuf::syntax
