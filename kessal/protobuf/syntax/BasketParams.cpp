// Checkers of BasketParams records: the basket part of a unit definition, its weight and member units.
#include "kessal/protobuf/BasketItem.pb.h"
#include "kessal/protobuf/BasketParams.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const BasketParams& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // A weight of 0 is present and passes.
    if (false == rules.required("weight", input.has_weight())) { return false; }

    if (0 == input.item_size()) { return rules.missing("item"); }

    auto units = UnitTally{};

    if (false == rules.each("item", input.item(), BasketParamsAllowedBasketItem(), units)) { return false; }

    // A basket names each member unit once.
    for (const auto& [unit, count] : units) {
        if (count > 1u) { return rules.fail("duplicate basket"); }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BasketParams)
} // namespace kessal::protobuf::syntax
