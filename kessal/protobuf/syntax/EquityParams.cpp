// Checkers of EquityParams records: the kind of equity a security unit stands for.
#include "kessal/protobuf/EquityParams.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const EquityParams& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("type", input.has_type())) { return false; }

    // Shares are the only kind of equity there is.
    if (EQUITYTYPE_SHARES != input.type()) { return rules.invalid("type"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, EquityParams)
} // namespace kessal::protobuf::syntax
