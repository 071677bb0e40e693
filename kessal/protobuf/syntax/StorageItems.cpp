// Checkers of StorageItems records: the trunk of the storage tree, one hash reference per branch and the
// encrypted master key. Each version admits one field more than the version before it.
#include <array>
#include <cstddef>
#include <string>

#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/StorageItems.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The rule of each field by checker version (column N-1 for version N): 's' a hash reference, unset or
// empty or 20 to 116 bytes; 'a' must be absent (an empty value counts as set); 'n' an optional nested
// ciphertext. Fields in the order they are checked. Generated once from a table, edited by hand since.
struct ItemsColumn
{
    const char* word;
    const char* rules;
};

constexpr auto storage_items_matrix = std::array<ItemsColumn, 10>{{
    {"creds", "ssssss"},
    {"nyms", "ssssss"},
    {"servers", "ssssss"},
    {"units", "ssssss"},
    {"seeds", "ssssss"},
    {"contacts", "asssss"},
    {"blockchaintransactions", "aassss"},
    {"accounts", "aaasss"},
    {"notary", "aaaass"},
    {"master_secret", "aaaaan"},
}};

using Reference = bool (StorageItems::*)() const;
using Bytes = const std::string& (StorageItems::*)() const;

constexpr auto references = std::array<std::pair<Reference, Bytes>, 9>{{
    {&StorageItems::has_creds, &StorageItems::creds},
    {&StorageItems::has_nyms, &StorageItems::nyms},
    {&StorageItems::has_servers, &StorageItems::servers},
    {&StorageItems::has_units, &StorageItems::units},
    {&StorageItems::has_seeds, &StorageItems::seeds},
    {&StorageItems::has_contacts, &StorageItems::contacts},
    {&StorageItems::has_blockchaintransactions, &StorageItems::blockchaintransactions},
    {&StorageItems::has_accounts, &StorageItems::accounts},
    {&StorageItems::has_notary, &StorageItems::notary},
}};

// The rules of checker `column` (1 to 6); the printed version and the table key stay the record's own.
auto check_items(const StorageItems& input, const util::Logger& log, std::size_t column) noexcept -> bool
{
    const auto rules = Rules{input, log};

    for (auto i = std::size_t{}; i < references.size(); ++i) {
        const auto& [present, value] = references[i];
        const auto field = Field{storage_items_matrix[i].word};

        switch (storage_items_matrix[i].rules[column - 1u]) {
        case 's': {
            if (false == rules.optional_identifier(field, (input.*value)())) { return false; }
        } break;
        default: {
            if (false == rules.forbidden(field, (input.*present)())) { return false; }
        }
        }
    }

    const auto secret = Field{storage_items_matrix[9].word};

    if ('n' != storage_items_matrix[9].rules[column - 1u]) {
        return rules.forbidden(secret, input.has_master_secret());
    }

    // The ciphertext may carry a key of its own, which its checker then judges in turn.
    return (false == input.has_master_secret()) ||
           rules.nested(secret, input.master_secret(), StorageItemsAllowedSymmetricKey(), false);
}
} // namespace

auto version_1(const StorageItems& input, const util::Logger& log) noexcept -> bool
{
    return check_items(input, log, 1u);
}

auto version_2(const StorageItems& input, const util::Logger& log) noexcept -> bool
{
    return check_items(input, log, 2u);
}

auto version_3(const StorageItems& input, const util::Logger& log) noexcept -> bool
{
    return check_items(input, log, 3u);
}

auto version_4(const StorageItems& input, const util::Logger& log) noexcept -> bool
{
    return check_items(input, log, 4u);
}

auto version_5(const StorageItems& input, const util::Logger& log) noexcept -> bool
{
    return check_items(input, log, 5u);
}

auto version_6(const StorageItems& input, const util::Logger& log) noexcept -> bool
{
    return check_items(input, log, 6u);
}

KESSAL_SYNTAX_UNDEFINED(7, 20, StorageItems)
} // namespace kessal::protobuf::syntax
