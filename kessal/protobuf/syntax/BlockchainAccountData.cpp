// Checkers of BlockchainAccountData records: the part every blockchain subaccount has, its identifier, its
// chain, the legacy activity lists and the birth height of each subchain. The revision takes any value.
#include "kessal/protobuf/BlockchainAccountBirthDate.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainActivity.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const BlockchainAccountData& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }
    // An absent chain reads as the error item type, which no section allows.
    if (false == ValidContactItemType({6u, CONTACTSECTION_CONTRACT}, input.chain())) {
        return rules.invalid("type");
    }

    return rules.each("unspent", input.unspent(), BlockchainAccountDataAllowedBlockchainActivity()) &&
           rules.each("spent", input.spent(), BlockchainAccountDataAllowedBlockchainActivity()) &&
           rules.each("birth_dates", input.birth_dates(),
                      BlockchainAccountDataAllowedBlockchainAccountBirthDate());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlockchainAccountData)
} // namespace kessal::protobuf::syntax
