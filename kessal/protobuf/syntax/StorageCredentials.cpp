// Checkers of StorageCredentials records: the index of the stored credentials.
#include "kessal/protobuf/StorageCredentials.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageCredentials& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The table is keyed by this record's version: version 1 admits entries of version 1 only.
    return rules.each("cred", input.cred(), StorageCredentialAllowedStorageItemHash());
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, StorageCredentials)

KESSAL_SYNTAX_UNDEFINED(3, 20, StorageCredentials)
} // namespace kessal::protobuf::syntax
