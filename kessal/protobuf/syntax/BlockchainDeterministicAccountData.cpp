// Checkers of BlockchainDeterministicAccountData records: a subaccount whose keys derive from a seed, by its
// common part and its derivation path. The key indexes take any value.
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const BlockchainDeterministicAccountData& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("common", input.has_common())) { return false; }
    if (false == rules.nested("common", input.common(),
                              BlockchainDeterministicAccountDataAllowedBlockchainAccountData())) {
        return false;
    }
    if (false == rules.required("path", input.has_path())) { return false; }

    return rules.nested("path", input.path(), BlockchainDeterministicAccountDataAllowedHDPath());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlockchainDeterministicAccountData)
} // namespace kessal::protobuf::syntax
