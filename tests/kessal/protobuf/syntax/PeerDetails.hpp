#pragma once

#include <string>

#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationOffer.pb.h"

// Valid detail records of peer requests, for the checkers of the records and of the requests that carry them.
namespace test::syntax::peer
{
namespace kp = kessal::protobuf;

inline auto identifier(char fill, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(32, fill));

    return out;
}

inline auto out_bailment(unsigned int version) -> kp::OutBailment
{
    auto out = kp::OutBailment{};
    out.set_version(version);
    *out.mutable_unitid() = identifier('u');
    *out.mutable_serverid() = identifier('n');
    out.set_amount("100");
    out.set_instructions("pay to");

    return out;
}

inline auto pending_bailment(unsigned int version) -> kp::PendingBailment
{
    auto out = kp::PendingBailment{};
    out.set_version(version);
    *out.mutable_unitid() = identifier('u');
    *out.mutable_serverid() = identifier('n');
    out.set_txid(std::string(32, 't'));

    return out;
}

inline auto claim(char nym) -> kp::Claim
{
    auto out = kp::Claim{};
    out.set_version(1);
    *out.mutable_nym() = identifier(nym);
    out.set_section(kp::CONTACTSECTION_IDENTIFIER);
    auto& item = *out.mutable_item();
    item.set_version(1);
    item.set_type(kp::CITEMTYPE_INDIVIDUAL);
    item.set_value("Alice");

    return out;
}

inline auto verification_item() -> kp::VerificationItem
{
    auto out = kp::VerificationItem{};
    out.set_version(1);
    *out.mutable_claim() = identifier('c');
    out.set_kind(kp::VERIFICATIONKIND_AFFIRM);
    out.set_start(0);
    out.set_end(100);
    auto& sig = *out.mutable_sig();
    sig.set_version(1);
    sig.set_role(kp::SIGROLE_CLAIM);
    *sig.mutable_credentialid() = identifier('k');
    sig.set_hashtype(kp::HASHTYPE_SHA256);
    sig.set_signature(std::string(64, 's'));

    return out;
}

inline auto offer(unsigned int version) -> kp::VerificationOffer
{
    auto out = kp::VerificationOffer{};
    out.set_version(version);
    *out.mutable_offeringnym() = identifier('o');
    *out.mutable_recipientnym() = identifier('r');
    *out.mutable_claim() = claim('r');
    *out.mutable_verification() = verification_item();

    return out;
}

} // namespace test::syntax::peer
