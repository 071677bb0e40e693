// Checkers of CurrencyParams records: the currency parameters of a unit definition of currency type.
#include "kessal/protobuf/CurrencyParams.pb.h"
#include "kessal/protobuf/DisplayScale.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const CurrencyParams& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Presence only: any unit of account and any short name, the empty one included, pass.
    if (false == rules.required("unit of account", input.has_unit_of_account())) { return false; }

    if (false == rules.required("short name", input.has_short_name())) { return false; }

    if (false == rules.each("scales", input.scales(), CurrencyParamsAllowedDisplayScales())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, CurrencyParams)
} // namespace kessal::protobuf::syntax
