// Checkers of StorageWorkflowIndex records: a payment workflow and an object it concerns.
#include "kessal/protobuf/StorageWorkflowIndex.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageWorkflowIndex& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.identifier("workflow", input.has_workflow(), input.workflow()) &&
           rules.identifier("item", input.has_item(), input.item());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageWorkflowIndex)
} // namespace kessal::protobuf::syntax
