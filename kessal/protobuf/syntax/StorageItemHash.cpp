// Checkers of StorageItemHash records: the entry that every storage index holds for one stored item.
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The identifier and the hash, shared by every version. An empty identifier passes; an empty hash does not.
auto check_keys(const Rules<StorageItemHash>& rules, const StorageItemHash& input) noexcept -> bool
{
    return rules.optional_identifier("item_id_base58", input.item_id_base58()) &&
           rules.identifier("hash", input.has_hash(), input.hash());
}
} // namespace

auto version_1(const StorageItemHash& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_keys(rules, input)) { return false; }

    // The kind of stored data came with version 2; neither alias nor id is looked at here.
    return rules.forbidden("type", input.has_type());
}

auto version_2(const StorageItemHash& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_keys(rules, input)) { return false; }
    if (false == rules.required("type", input.has_type())) { return false; }
    if (input.has_id() && (false == rules.nested("id", input.id(), StorageItemHashAllowedIdentifier()))) {
        return false;
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(3, 9, 2, StorageItemHash)

KESSAL_SYNTAX_UNDEFINED(10, 20, StorageItemHash)
} // namespace kessal::protobuf::syntax
