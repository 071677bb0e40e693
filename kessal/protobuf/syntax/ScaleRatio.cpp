// Checkers of ScaleRatio records: one ratio of a display scale, base to the power.
#include "kessal/protobuf/ScaleRatio.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const ScaleRatio& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("base", input.has_base())) { return false; }

    if (input.base() < 2u) { return rules.invalid("base", static_cast<long long>(input.base())); }

    // Any power passes, negative ones included.
    if (false == rules.required("power", input.has_power())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, ScaleRatio)
} // namespace kessal::protobuf::syntax
