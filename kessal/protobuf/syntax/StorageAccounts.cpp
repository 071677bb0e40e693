// Checkers of StorageAccounts records: the accounts node of the storage tree and its indexes.
#include "kessal/protobuf/StorageAccounts.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageAccounts& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& lists = StorageAccountsAllowedStorageIDList();

    // No rule ties two lists together: an indexed account need not have an entry of its own.
    return rules.each("account", input.account(), StorageAccountsAllowedStorageItemHash()) &&
           rules.each("index", input.index(), StorageAccountsAllowedStorageAccountIndex()) &&
           rules.each("owner", input.owner(), lists) && rules.each("signer", input.signer(), lists) &&
           rules.each("issuer", input.issuer(), lists) && rules.each("server", input.server(), lists) &&
           rules.each("unit", input.unit(), lists);
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageAccounts)
} // namespace kessal::protobuf::syntax
