// Checkers of StorageContacts records: the contacts node of the storage tree, its merged lists and its
// address and nym indexes.
#include "kessal/protobuf/StorageContacts.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
auto check_lists(const Rules<StorageContacts>& rules, const StorageContacts& input) noexcept -> bool
{
    return rules.each("merge", input.merge(), StorageContactsAllowedList()) &&
           rules.each("contact", input.contact(), StorageContactsAllowedStorageItemHash()) &&
           rules.each("address", input.address(), StorageContactsAllowedAddress());
}
} // namespace

auto version_1(const StorageContacts& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_lists(rules, input)) { return false; }

    // The nym index came with version 2.
    if (0 < input.nym_size()) {
        return rules.fail("nym index not allowed for version", static_cast<long long>(rules.version()));
    }

    return true;
}

auto version_2(const StorageContacts& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return check_lists(rules, input) &&
           rules.each("nym", input.nym(), StorageContactsAllowedStorageContactNymIndex());
}

KESSAL_SYNTAX_UNDEFINED(3, 20, StorageContacts)
} // namespace kessal::protobuf::syntax
