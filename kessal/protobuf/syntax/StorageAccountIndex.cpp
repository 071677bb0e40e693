// Checkers of StorageAccountIndex records: the accounts of one unit type.
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/StorageAccountIndex.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageAccountIndex& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // A unit type is one of the currency, chain and token types of a contract; an absent type reads as 0.
    if (false == ValidContactItemType({6u, CONTACTSECTION_CONTRACT}, input.type())) {
        return rules.invalid("type");
    }

    for (const auto& account : input.account()) {
        if (false == rules.size("account", account, identifier_min_size, identifier_max_size)) {
            return false;
        }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageAccountIndex)
} // namespace kessal::protobuf::syntax
