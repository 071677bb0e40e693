// Checkers of StorageBip47Contexts records: a nym's payment-code channels and their chains.
#include "kessal/protobuf/StorageBip47Contexts.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageBip47Contexts& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // A channel may be stored without its chain entry and the reverse.
    return rules.each("context", input.context(), StorageBip47ContextsAllowedStorageItemHash()) &&
           rules.each("index", input.index(), StorageBip47ContextsAllowedStorageBip47ChannelList());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageBip47Contexts)
} // namespace kessal::protobuf::syntax
