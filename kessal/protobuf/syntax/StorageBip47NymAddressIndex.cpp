// Checkers of StorageBip47NymAddressIndex records: which nym and channel a payment-code target belongs to.
#include "kessal/protobuf/StorageBip47NymAddressIndex.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageBip47NymAddressIndex& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.identifier("target", input.has_target(), input.target()) &&
           rules.identifier("nymid", input.has_nymid(), input.nymid()) &&
           rules.identifier("channelid", input.has_channelid(), input.channelid());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageBip47NymAddressIndex)
} // namespace kessal::protobuf::syntax
