// Checkers of StorageThreadItem records: one item of an activity thread.
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// Index, time, unread flag, chain and transaction are any value.
auto version_1(const StorageThreadItem& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }
    if (input.id().size() < identifier_min_size) { return rules.invalid("id"); }
    if (0u == input.box()) { return rules.invalid("box"); }

    // An account is optional; when given it is at least an identifier long.
    const auto account = input.account().size();

    if ((0u < account) && (account < identifier_min_size)) { return rules.invalid("account"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageThreadItem)
} // namespace kessal::protobuf::syntax
