// Checkers of StorageThread records: an activity thread, its participants and its items.
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// Thread and participant identifiers have a lower bound only.
auto version_1(const StorageThread& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }
    if (input.id().size() < identifier_min_size) { return rules.invalid("id"); }

    for (const auto& participant : input.participant()) {
        if (participant.size() < identifier_min_size) { return rules.invalid("participant"); }
    }

    // The reason is spelled as the log readers of this record have always seen it.
    if (0 == input.participant_size()) { return rules.fail("no patricipants"); }

    // A thread may have no item yet.
    return rules.each("item", input.item(), StorageThreadAllowedItem());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageThread)
} // namespace kessal::protobuf::syntax
