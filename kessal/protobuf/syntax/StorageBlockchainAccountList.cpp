// Checkers of StorageBlockchainAccountList records: a nym's blockchain accounts of one chain.
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/StorageBlockchainAccountList.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageBlockchainAccountList& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }

    // The unit-test chain is accepted whatever the contract vocabulary holds.
    if ((CITEMTYPE_REGTEST != input.id()) &&
        (false == ValidContactItemType({6u, CONTACTSECTION_CONTRACT}, input.id()))) {
        return rules.fail("invalid chain");
    }

    for (const auto& account : input.list()) {
        if (account.size() < identifier_min_size) { return rules.fail("invalid list item", account); }
        if (account.size() > identifier_max_size) { return rules.fail("invalid list item", account); }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageBlockchainAccountList)
} // namespace kessal::protobuf::syntax
