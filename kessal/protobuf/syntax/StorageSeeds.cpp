// Checkers of StorageSeeds records: the index of the stored seeds and the default seed.
#include "kessal/protobuf/StorageSeeds.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageSeeds& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The default seed is required even when no seed is stored, and need not name a stored one.
    return rules.identifier("defaultseed", input.has_defaultseed(), input.defaultseed()) &&
           rules.each("seed", input.seed(), StorageSeedsAllowedStorageItemHash());
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, StorageSeeds)

KESSAL_SYNTAX_UNDEFINED(3, 20, StorageSeeds)
} // namespace kessal::protobuf::syntax
