// Checkers of the peer records about claim verifications: VerificationOffer (a verification one nym offers
// another about a claim on the recipient), VerificationRequest (a claim to verify) and VerificationReply (the
// answer, with or without a verification).
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationOffer.pb.h"
#include "kessal/protobuf/VerificationReply.pb.h"
#include "kessal/protobuf/VerificationRequest.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
KESSAL_SYNTAX_UNDEFINED(1, 2, VerificationOffer)

// The offered item carries no identifier of its own; the claim must be about the recipient (by identifier
// hash). The offering nym is compared with nothing.
auto version_3(const VerificationOffer& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& nyms = VerificationOfferAllowedIdentifier();
    constexpr auto item_without_id = VerificationCheckType{0};

    if (false == rules.required("offeringnym", input.has_offeringnym())) { return false; }
    if (false == rules.nested("offeringnym", input.offeringnym(), nyms)) { return false; }
    if (false == rules.required("recipientnym", input.has_recipientnym())) { return false; }
    if (false == rules.nested("recipientnym", input.recipientnym(), nyms)) { return false; }
    if (false == rules.required("claim", input.has_claim())) { return false; }
    if (false == rules.nested("claim", input.claim(), VerificationOfferAllowedClaim())) { return false; }
    if (false == rules.required("verification", input.has_verification())) { return false; }
    if (false == rules.nested("verification", input.verification(),
                              VerificationOfferAllowedVerificationItem(), item_without_id)) {
        return false;
    }

    if (input.claim().nym().hash() != input.recipientnym().hash()) {
        return rules.fail("claim nym does not match recipient nym");
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(4, 4, 3, VerificationOffer)

KESSAL_SYNTAX_UNDEFINED(5, 20, VerificationOffer)

KESSAL_SYNTAX_UNDEFINED(1, 3, VerificationReply)

// A reply may come without a verification.
auto version_4(const VerificationReply& input, const util::Logger& log) noexcept -> bool
{
    return (false == input.has_response()) ||
           Rules{input, log}.nested("response", input.response(), VerificationReplyAllowedVerification());
}

KESSAL_SYNTAX_UNDEFINED(5, 20, VerificationReply)

KESSAL_SYNTAX_UNDEFINED(1, 3, VerificationRequest)

auto version_4(const VerificationRequest& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.required("claim", input.has_claim()) &&
           rules.nested("claim", input.claim(), VerificationRequestAllowedClaim());
}

KESSAL_SYNTAX_UNDEFINED(5, 20, VerificationRequest)
} // namespace kessal::protobuf::syntax
