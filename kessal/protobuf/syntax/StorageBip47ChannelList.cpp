// Checkers of StorageBip47ChannelList records: the chain of one payment-code channel.
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/StorageBip47ChannelList.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageBip47ChannelList& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("channelid", input.has_channelid(), input.channelid())) { return false; }
    if (false == ValidContactItemType({6u, CONTACTSECTION_CONTRACT}, input.chain())) {
        return rules.invalid("chain");
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, StorageBip47ChannelList)
} // namespace kessal::protobuf::syntax
