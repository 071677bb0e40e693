// Checkers of PeerReply records: a signed answer to one peer request, carrying the detail record its kind
// names.
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/ConnectionInfoReply.pb.h"
#include "kessal/protobuf/FaucetReply.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/NoticeAcknowledgement.pb.h"
#include "kessal/protobuf/OutBailmentReply.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/VerificationReply.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/PeerRequestKinds.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
auto identifier(const Rules<PeerReply>& rules, Field field, bool present, const Identifier& value,
                bool required) noexcept -> bool
{
    if (false == present) { return (false == required) || rules.missing(field); }

    return rules.nested(field, value, PeerReplyAllowedIdentifier());
}

// A reply to a pending-bailment, store-secret or verified-claim request is an acknowledgement.
auto member(const Rules<PeerReply>& rules, const PeerReply& input) noexcept -> bool
{
    const auto held = input.reply_case();

    switch (input.type()) {
    case PEERREQUEST_BAILMENT: {
        if (PeerReply::kBailment != held) { return rules.missing("bailment"); }

        return rules.nested("bailment", input.bailment(), PeerReplyAllowedBailment());
    }
    case PEERREQUEST_OUTBAILMENT: {
        if (PeerReply::kOutbailment != held) { return rules.missing("outbailment"); }

        return rules.nested("outbailment", input.outbailment(), PeerReplyAllowedOutBailment());
    }
    case PEERREQUEST_PENDINGBAILMENT:
    case PEERREQUEST_STORESECRET:
    case PEERREQUEST_VERIFIEDCLAIM: {
        if (PeerReply::kNotice != held) { return rules.missing("notice"); }

        return rules.nested("notice", input.notice(), PeerReplyAllowedNotice());
    }
    case PEERREQUEST_CONNECTIONINFO: {
        if (PeerReply::kConnectioninfo != held) { return rules.missing("connectioninfo"); }

        return rules.nested("connectioninfo", input.connectioninfo(), PeerReplyAllowedConnectionInfo());
    }
    case PEERREQUEST_FAUCET: {
        if (PeerReply::kFaucet != held) { return rules.missing("faucet"); }

        return rules.nested("faucet", input.faucet(), PeerReplyAllowedFaucetReply());
    }
    case PEERREQUEST_VERIFICATION: {
        if (PeerReply::kVerification != held) { return rules.missing("verification"); }

        return rules.nested("verification", input.verification(), PeerReplyAllowedVerificationReply());
    }
    case PEERREQUEST_ERROR:
    default: {
        return rules.invalid("type");
    }
    }
}

// The cookie's presence is all that is asked of it; no signature role is demanded of a reply.
auto check(const PeerReply& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto version = rules.version();

    if (false == identifier(rules, "id", input.has_id(), input.id(), true)) { return false; }
    if (false == identifier(rules, "initiator", input.has_initiator(), input.initiator(), true)) {
        return false;
    }
    if (false == identifier(rules, "recipient", input.has_recipient(), input.recipient(), true)) {
        return false;
    }
    if (false == rules.required("type", input.has_type())) { return false; }
    if (false == rules.required("cookie", input.has_cookie())) { return false; }
    if (false == rules.required("signature", input.has_signature())) { return false; }
    if (false == rules.nested("signature", input.signature(), PeerReplyAllowedSignature())) { return false; }

    if (1u == version) {
        if (false == rules.forbidden("server", input.has_server())) { return false; }
    } else if (version <= 3u) {
        if (false == identifier(rules, "server", input.has_server(), input.server(), true)) { return false; }
    }

    const auto kind = static_cast<int>(input.type());

    if ((PEERREQUEST_BAILMENT > kind) || (highest_peer_request_kind(version) < kind)) {
        return rules.invalid("type");
    }

    if (4u == version) {
        if (PEERREQUEST_FAUCET <= kind) {
            if (false == rules.forbidden("server", input.has_server())) { return false; }
        } else if (false == identifier(rules, "server", input.has_server(), input.server(), false)) {
            return false;
        }
    }

    return member(rules, input);
}
} // namespace

auto version_1(const PeerReply& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_2(const PeerReply& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_3(const PeerReply& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_4(const PeerReply& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

KESSAL_SYNTAX_UNDEFINED(5, 20, PeerReply)
} // namespace kessal::protobuf::syntax
