// Checkers of StorageUnits records: the index of the stored unit definitions.
#include "kessal/protobuf/StorageUnits.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageUnits& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.each("unit", input.unit(), StorageUnitsAllowedStorageItemHash());
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, StorageUnits)

KESSAL_SYNTAX_UNDEFINED(3, 20, StorageUnits)
} // namespace kessal::protobuf::syntax
