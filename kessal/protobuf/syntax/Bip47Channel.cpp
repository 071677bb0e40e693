// Checkers of Bip47Channel records: a payment-code channel, the subaccount that links one of the nym's
// payment codes with a remote party's on one chain, and of the two directions it holds.
#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/Bip47Direction.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Bip47Channel& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("deterministic", input.has_deterministic())) { return false; }
    if (false == rules.nested("deterministic", input.deterministic(),
                              Bip47ChannelAllowedBlockchainDeterministicAccountData())) {
        return false;
    }
    if (false == rules.required("local", input.has_local())) { return false; }
    if (false == rules.nested("local", input.local(), Bip47ChannelAllowedPaymentCode())) { return false; }
    if (false == rules.required("remote", input.has_remote())) { return false; }
    if (false == rules.nested("remote", input.remote(), Bip47ChannelAllowedPaymentCode())) { return false; }
    if (false == rules.required("incoming", input.has_incoming())) { return false; }
    if (false == rules.nested("incoming", input.incoming(), Bip47ChannelAllowedBip47Direction())) {
        return false;
    }
    if (false == rules.required("outgoing", input.has_outgoing())) { return false; }
    if (false == rules.nested("outgoing", input.outgoing(), Bip47ChannelAllowedBip47Direction())) {
        return false;
    }

    return rules.optional_identifier("contact", input.contact());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Bip47Channel)

// Every notification transaction id is judged before the first address.
auto version_1(const Bip47Direction& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    for (const auto& txid : input.notification()) {
        if (false == rules.size("notification", txid, identifier_min_size, identifier_max_size)) {
            return false;
        }
    }

    return rules.each("address", input.address(), Bip47DirectionAllowedBlockchainAddress());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Bip47Direction)
} // namespace kessal::protobuf::syntax
