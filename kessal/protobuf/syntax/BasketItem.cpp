// Checkers of BasketItem records: one member unit of a basket currency. Each item counts its unit in the
// tally of the basket under check, which refuses a unit named twice.
#include <cstddef>

#include "kessal/protobuf/BasketItem.pb.h"
#include "kessal/protobuf/syntax/PrintableText.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
/// Unit and account identifiers are at least this long; there is no upper bound.
constexpr auto minimum_id_size = std::size_t{20};
} // namespace

auto version_1(const BasketItem& input, const util::Logger& log, UnitTally& units) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // A weight of 0 is present and passes.
    if (false == rules.required("weight", input.has_weight())) { return false; }

    if (false == rules.required("unit", input.has_unit())) { return false; }

    if (input.unit().size() < minimum_id_size) { return rules.fail("invalid unit", printable(input.unit())); }

    try {
        ++units[input.unit()];
    } catch (...) {
        return rules.fail("out of memory");
    }

    if (false == rules.required("account", input.has_account())) { return false; }

    if (input.account().size() < minimum_id_size) {
        return rules.fail("invalid account", printable(input.account()));
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BasketItem, UnitTally&)
} // namespace kessal::protobuf::syntax
