// Checkers of StorageNymList records: the generic index of several storage nodes (contexts, mailboxes,
// nyms, peer boxes, threads). Each version admits more fields than the one before it.
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The rules of `rules_version` (1, 3, 4 or 5); the printed version and the table keys stay the record's.
auto check_list(const StorageNymList& input, const util::Logger& log, unsigned int rules_version) noexcept
    -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.each("nym", input.nym(), StorageNymListAllowedStorageItemHash())) { return false; }

    if (rules_version < 3u) {
        if (false == rules.forbidden("localnymid", 0 < input.localnymid_size())) { return false; }
    } else {
        for (const auto& id : input.localnymid()) {
            if (false == rules.size("localnymid", id, identifier_min_size, identifier_max_size)) {
                return false;
            }
        }
    }

    if (rules_version < 4u) {
        if (false == rules.forbidden("address", 0 < input.address_size())) { return false; }
        if (false == rules.forbidden("transaction", 0 < input.transaction_size())) { return false; }
    } else {
        const auto& table = StorageNymListAllowedStorageBip47NymAddressIndex();

        if (false == rules.each("address", input.address(), table)) { return false; }
        if (false == rules.each("transaction", input.transaction(), table)) { return false; }
    }

    if (rules_version < 5u) { return rules.forbidden("defaultlocalnym", input.has_defaultlocalnym()); }

    return (false == input.has_defaultlocalnym()) ||
           rules.nested("defaultlocalnym", input.defaultlocalnym(), StorageNymListAllowedIdentifier());
}
} // namespace

auto version_1(const StorageNymList& input, const util::Logger& log) noexcept -> bool
{
    return check_list(input, log, 1u);
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, StorageNymList)

auto version_3(const StorageNymList& input, const util::Logger& log) noexcept -> bool
{
    return check_list(input, log, 3u);
}

auto version_4(const StorageNymList& input, const util::Logger& log) noexcept -> bool
{
    return check_list(input, log, 4u);
}

auto version_5(const StorageNymList& input, const util::Logger& log) noexcept -> bool
{
    return check_list(input, log, 5u);
}

KESSAL_SYNTAX_UNDEFINED(6, 20, StorageNymList)
} // namespace kessal::protobuf::syntax
