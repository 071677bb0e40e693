// Checkers of StorageRoot records: the root node of the storage tree.
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// The garbage-collection fields hold any value.
auto version_1(const StorageRoot& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.identifier("items", input.has_items(), input.items()) &&
           rules.forbidden("sequence", input.has_sequence());
}

// From version 2 on the root carries its sequence number, any value, 0 included.
auto version_2(const StorageRoot& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.identifier("items", input.has_items(), input.items()) &&
           rules.required("sequence", input.has_sequence());
}

KESSAL_SYNTAX_FORWARD(3, 3, 2, StorageRoot)

KESSAL_SYNTAX_UNDEFINED(4, 20, StorageRoot)
} // namespace kessal::protobuf::syntax
