// Checkers of StoragePaymentWorkflows records: the index of the payment-workflow node.
#include "kessal/protobuf/StoragePaymentWorkflows.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StoragePaymentWorkflows& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& indexes = StoragePaymentWorkflowsAllowedStorageWorkflowIndex();

    if (false == rules.each("workflow", input.workflow(), StoragePaymentWorkflowsAllowedStorageItemHash())) {
        return false;
    }
    if (false == rules.each("items", input.items(), indexes)) { return false; }
    if (false == rules.each("accounts", input.accounts(), indexes)) { return false; }
    if (false == rules.each("units", input.units(), indexes)) { return false; }

    for (const auto& id : input.archived()) {
        if (false == rules.size("archived", id, identifier_min_size, identifier_max_size)) { return false; }
    }

    if (false ==
        rules.each("types", input.types(), StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType())) {
        return false;
    }

    // Every stored workflow has exactly one type entry. The other lists are not compared with anything.
    if (input.types_size() != input.workflow_size()) {
        return rules.fail_with_dump("Wrong number of index objects. Workflows: ", input.workflow_size(),
                                    " Index objects: ", input.types_size());
    }

    return true;
}

// Versions 2 and 3 share the rules; the tables keyed by their own version admit other type entries.
KESSAL_SYNTAX_FORWARD(2, 3, 1, StoragePaymentWorkflows)

KESSAL_SYNTAX_UNDEFINED(4, 20, StoragePaymentWorkflows)
} // namespace kessal::protobuf::syntax
