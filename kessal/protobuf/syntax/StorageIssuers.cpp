// Checkers of StorageIssuers records: the index of a nym's stored issuers.
#include "kessal/protobuf/StorageIssuers.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageIssuers& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.each("issuer", input.issuer(), StorageIssuerAllowedStorageItemHash());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageIssuers)
} // namespace kessal::protobuf::syntax
