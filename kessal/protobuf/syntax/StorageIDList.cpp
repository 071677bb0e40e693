// Checkers of StorageIDList records: one identifier and the identifiers grouped under it.
#include "kessal/protobuf/StorageIDList.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageIDList& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto bad = [](std::string_view id) {
        return (id.size() < identifier_min_size) || (id.size() > identifier_max_size);
    };

    // Only an absent id is missing; a set but empty one is reported with its (empty) text.
    if (false == input.has_id()) { return rules.missing("id"); }
    if (bad(input.id())) { return rules.fail("invalid id", input.id()); }

    for (const auto& item : input.list()) {
        if (bad(item)) { return rules.fail("invalid list item", item); }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageIDList)
} // namespace kessal::protobuf::syntax
