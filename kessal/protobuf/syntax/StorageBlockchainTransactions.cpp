// Checkers of StorageBlockchainTransactions records: the activity threads that hold one transaction.
#include "kessal/protobuf/StorageBlockchainTransactions.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageBlockchainTransactions& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("txid", input.has_txid(), input.txid())) { return false; }

    for (const auto& thread : input.thread()) {
        if (false == rules.size("thread", thread, identifier_min_size, identifier_max_size)) { return false; }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageBlockchainTransactions)
} // namespace kessal::protobuf::syntax
