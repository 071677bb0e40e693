// Checkers of StoragePurse records: one cash purse of a nym, by notary and unit.
#include "kessal/protobuf/StoragePurse.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StoragePurse& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.identifier("notary", input.has_notary(), input.notary()) &&
           rules.identifier("unit", input.has_unit(), input.unit()) &&
           rules.required("purse", input.has_purse()) &&
           rules.nested("purse", input.purse(), StoragePurseAllowedStorageItemHash());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StoragePurse)
} // namespace kessal::protobuf::syntax
