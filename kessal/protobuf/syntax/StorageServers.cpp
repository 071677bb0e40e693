// Checkers of StorageServers records: the index of the stored notary contracts.
#include "kessal/protobuf/StorageServers.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageServers& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.each("server", input.server(), StorageServersAllowedStorageItemHash());
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, StorageServers)

KESSAL_SYNTAX_UNDEFINED(3, 20, StorageServers)
} // namespace kessal::protobuf::syntax
