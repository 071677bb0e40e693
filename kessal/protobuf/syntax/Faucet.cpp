// Checkers of Faucet records, a request for coins of one chain to an address, and of FaucetReply records,
// the transaction that paid them.
#include "kessal/protobuf/BlockchainTransaction.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/Faucet.pb.h"
#include "kessal/protobuf/FaucetReply.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 3, Faucet)

// The chain is one of the unit types of a contract; an absent one reads as 0 and fails. The address may be
// absent or empty.
auto version_4(const Faucet& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == ValidContactItemType({6u, CONTACTSECTION_CONTRACT}, input.type())) {
        return rules.fail("invalid chain");
    }

    if (input.address().size() > identifier_max_size) { return rules.fail("invalid address"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(5, 20, Faucet)

// The transaction id and the transaction are each optional and not compared with each other.
auto version_1(const FaucetReply& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (input.has_txid() && (false == input.txid().empty()) &&
        (false == rules.size("txid", input.txid(), identifier_min_size, identifier_max_size))) {
        return false;
    }

    return (false == input.has_transaction()) ||
           rules.nested("transaction", input.transaction(), FaucetReplyAllowedBlockchainTransaction());
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, FaucetReply)

KESSAL_SYNTAX_UNDEFINED(5, 20, FaucetReply)
} // namespace kessal::protobuf::syntax
