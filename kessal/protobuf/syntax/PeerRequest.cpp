// Checkers of PeerRequest records: a signed request from one nym to another, whose kind names the one
// detail record it must carry.
#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/ConnectionInfo.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Faucet.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/StoreSecret.pb.h"
#include "kessal/protobuf/VerificationOffer.pb.h"
#include "kessal/protobuf/VerificationRequest.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/PeerRequestKinds.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
using Request = PeerRequest::RequestCase;

auto identifier(const Rules<PeerRequest>& rules, Field field, bool present, const Identifier& value,
                bool required) noexcept -> bool
{
    if (false == present) { return (false == required) || rules.missing(field); }

    return rules.nested(field, value, PeerRequestAllowedIdentifier());
}

// The detail record of each kind, in kind order; PEERREQUEST_ERROR has none.
struct Kind
{
    const char* word;
    Request member;
};

constexpr Kind kinds[] = {
    {"", PeerRequest::REQUEST_NOT_SET},
    {"bailment", PeerRequest::kBailment},
    {"outbailment", PeerRequest::kOutbailment},
    {"pendingbailment", PeerRequest::kPendingbailment},
    {"connectioninfo", PeerRequest::kConnectioninfo},
    {"storesecret", PeerRequest::kStoresecret},
    {"verificationoffer", PeerRequest::kVerificationoffer},
    {"faucet", PeerRequest::kFaucet},
    {"verification", PeerRequest::kVerification},
};

auto member(const Rules<PeerRequest>& rules, const PeerRequest& input, int kind) noexcept -> bool
{
    const auto& [word, wanted] = kinds[kind];

    if (input.request_case() != wanted) { return rules.missing(word); }

    switch (wanted) {
    case PeerRequest::kBailment: {
        return rules.nested(word, input.bailment(), PeerRequestAllowedBailment());
    }
    case PeerRequest::kOutbailment: {
        return rules.nested(word, input.outbailment(), PeerRequestAllowedOutBailment());
    }
    case PeerRequest::kPendingbailment: {
        return rules.nested(word, input.pendingbailment(), PeerRequestAllowedPendingBailment());
    }
    case PeerRequest::kConnectioninfo: {
        return rules.nested(word, input.connectioninfo(), PeerRequestAllowedConnectionInfo());
    }
    case PeerRequest::kStoresecret: {
        return rules.nested(word, input.storesecret(), PeerRequestAllowedStoreSecret());
    }
    case PeerRequest::kVerificationoffer: {
        return rules.nested(word, input.verificationoffer(), PeerRequestAllowedVerificationOffer());
    }
    case PeerRequest::kFaucet: {
        return rules.nested(word, input.faucet(), PeerRequestAllowedFaucet());
    }
    case PeerRequest::kVerification: {
        return rules.nested(word, input.verification(), PeerRequestAllowedVerificationRequest());
    }
    case PeerRequest::REQUEST_NOT_SET:
    default: {
        return rules.invalid("type");
    }
    }
}

// Versions 1 to 3 name the other kinds' detail records as unexpected; version 4 and later only ask for the
// kind's own, after the optional notary.
auto check(const PeerRequest& input, const util::Logger& log) noexcept -> bool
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
    if (false == identifier(rules, "cookie", input.has_cookie(), input.cookie(), true)) { return false; }
    if (false == rules.required("signature", input.has_signature())) { return false; }
    if (false ==
        rules.nested("signature", input.signature(), PeerRequestAllowedSignature(), SIGROLE_PEERREQUEST)) {
        return false;
    }

    const auto legacy = (version <= 3u);

    if (((2u == version) || (3u == version)) &&
        (false == identifier(rules, "server", input.has_server(), input.server(), true))) {
        return false;
    }

    const auto kind = static_cast<int>(input.type());
    const auto highest = highest_peer_request_kind(version);

    if ((PEERREQUEST_BAILMENT > kind) || (highest < kind)) { return rules.invalid("type"); }

    if (legacy) {
        const auto held = input.request_case();

        for (auto other = int{PEERREQUEST_BAILMENT}; other <= highest; ++other) {
            if ((other != kind) && (held == kinds[other].member)) {
                return rules.unexpected(kinds[other].word);
            }
        }
    } else if (false == identifier(rules, "server", input.has_server(), input.server(), false)) {
        return false;
    }

    return member(rules, input, kind);
}
} // namespace

auto version_1(const PeerRequest& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_2(const PeerRequest& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_3(const PeerRequest& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

auto version_4(const PeerRequest& input, const util::Logger& log) noexcept -> bool
{
    return check(input, log);
}

// The rules of version 4, with each table read at the record's own version.
KESSAL_SYNTAX_FORWARD(5, 6, 4, PeerRequest)

KESSAL_SYNTAX_UNDEFINED(7, 20, PeerRequest)

auto highest_peer_request_kind(VersionNumber version) noexcept -> int
{
    switch (version) {
    case 1:
    case 2:
        return PEERREQUEST_STORESECRET;
    case 3:
        return PEERREQUEST_VERIFIEDCLAIM;
    default:
        return PEERREQUEST_VERIFICATION;
    }
}

} // namespace kessal::protobuf::syntax
