// Checkers of HDAccount records: the stored form of one HD subaccount of a nym's blockchain accounts.
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/BlockchainHDAccountData.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const HDAccount& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Structure and nested versions only: the addresses are not compared with the chain indices.
    if (input.has_deterministic() &&
        (false == rules.nested("deterministic", input.deterministic(),
                               HDAccountAllowedBlockchainDeterministicAccountData()))) {
        return false;
    }

    if (false ==
        rules.each("internaladdress", input.internaladdress(), HDAccountAllowedBlockchainAddress())) {
        return false;
    }

    if (false ==
        rules.each("externaladdress", input.externaladdress(), HDAccountAllowedBlockchainAddress())) {
        return false;
    }

    if (input.has_hd() &&
        (false == rules.nested("hd", input.hd(), HDAccountAllowedBlockchainHDAccountData()))) {
        return false;
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, HDAccount)
} // namespace kessal::protobuf::syntax
