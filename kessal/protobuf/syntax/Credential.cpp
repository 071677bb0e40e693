// Checkers of Credential records: one credential of a nym, checked against the key mode and role its caller
// expects, with its nested records and, unless the caller checks signatures itself, the number and kind of
// its signatures.
#include <source_location>
#include <string>
#include <string_view>

#include "kessal/protobuf/ChildCredentialParameters.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Report.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
using namespace std::literals;

// "<found> of <expected> found", built on the failure path only.
auto found(unsigned int count, unsigned int expected) noexcept -> std::string
{
    try {
        return std::to_string(count) + " of " + std::to_string(expected) + " found";
    } catch (...) {
        return {};
    }
}

auto is_key_role(CredentialRole role) noexcept -> bool
{
    return (CREDROLE_MASTERKEY == role) || (CREDROLE_CHILDKEY == role);
}
} // namespace

// `expectedMode`: KEYMODE_ERROR accepts any mode of a key credential. `expectedRole`: CREDROLE_ERROR accepts
// any role. `checkSignatures`: false when the caller verifies the signatures itself.
auto version_1(const Credential& input, const util::Logger& log, const KeyMode& expectedMode,
               CredentialRole expectedRole, bool checkSignatures) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // Identity, type, role and mode.
    if (false == rules.required("id", input.has_id())) { return false; }
    if (false == rules.nested("id", input.id(), CredentialAllowedIdentifier())) { return false; }
    if (false == rules.required("type", input.has_type())) { return false; }
    if ((CREDTYPE_LEGACY != input.type()) && (CREDTYPE_HD != input.type())) {
        return rules.invalid("type", input.type());
    }
    if (false == rules.required("role", input.has_role())) { return false; }

    const auto role = input.role();

    if (CREDROLE_ERROR != expectedRole) {
        if (expectedRole != role) { return rules.fail("incorrect role", role); }
        if ((role < CREDROLE_MASTERKEY) || (role > CREDROLE_VERIFY)) { return rules.invalid("role", role); }
    }

    if (false == rules.required("mode", input.has_mode())) { return false; }

    const auto is_key = is_key_role(role);
    auto required_mode = KEYMODE_ERROR;

    switch (role) {
    case CREDROLE_CONTACT:
    case CREDROLE_VERIFY: {
        required_mode = KEYMODE_NULL;
    } break;
    case CREDROLE_MASTERKEY:
    case CREDROLE_CHILDKEY: {
        required_mode = expectedMode;
    } break;
    default: {
        return rules.fail("incorrect role", role);
    }
    }

    if ((KEYMODE_ERROR != required_mode) && (required_mode != input.mode())) {
        return rules.fail_with_dump("incorrect mode", input.mode(), ". Required mode: ", required_mode);
    }

    auto expected_signatures = (CREDROLE_CHILDKEY == role) ? 2u : 1u;
    auto is_private = false;
    auto is_public = false;

    switch (input.mode()) {
    case KEYMODE_NULL: {
    } break;
    case KEYMODE_PRIVATE: {
        is_private = true;

        if (is_key) { ++expected_signatures; }
    } break;
    case KEYMODE_PUBLIC: {
        is_public = true;
    } break;
    default: {
        return rules.invalid("mode", input.mode());
    }
    }

    if (false == rules.required("nymid", input.has_nymid())) { return false; }
    if (false == rules.nested("nymid", input.nymid(), CredentialAllowedIdentifier())) { return false; }

    // Master and child parameters.
    auto expect_source_signature = false;

    if (CREDROLE_MASTERKEY == role) {
        if (false == rules.required("masterdata", input.has_masterdata())) { return false; }
        if (false == rules.nested("masterdata", input.masterdata(), CredentialAllowedMasterParams(),
                                  expect_source_signature)) {
            return false;
        }
        if (expect_source_signature) { ++expected_signatures; }
    } else {
        if (false == rules.required("childdata", input.has_childdata())) { return false; }
        if (false == rules.nested("childdata", input.childdata(), CredentialAllowedChildParams())) {
            return false;
        }
        if (input.has_masterdata()) { return rules.fail("child credential contains master data"); }
    }

    // Payload.
    if (is_public && input.has_privatecredential()) {
        return rules.fail(" public credential contains private data");
    }

    if (is_key) {
        switch (input.publicData_case()) {
        case Credential::kPublicCredential: {
            if (is_private && (false == input.has_privatecredential())) {
                return rules.fail("missing private data");
            }
        } break;
        case Credential::kVerification: {
            return rules.fail("key credential contains verification data");
        }
        case Credential::kContactData: {
            return rules.fail("key credential contains contact data");
        }
        case Credential::PUBLICDATA_NOT_SET:
        default: {
            return rules.fail("missing public data");
        }
        }
    } else {
        if (input.has_privatecredential()) {
            return rules.fail("metadata credential contains private key data");
        }
        if (input.has_publiccredential()) {
            return rules.fail("metadata credential contains public key data");
        }
    }

    if (CREDROLE_VERIFY == role) {
        if (input.has_verification()) {
            if (false == rules.nested("verification", input.verification(),
                                      CredentialAllowedVerificationItem(), VerificationCheckType{0})) {
                return false;
            }
        } else if (input.has_contactdata()) {
            return rules.unexpected("contactdata");
        } else {
            return rules.missing("verification");
        }
    } else if (CREDROLE_CONTACT == role) {
        if (input.has_contactdata()) {
            if (false == rules.nested("contactdata", input.contactdata(), CredentialAllowedContactData(),
                                      ClaimCheckType{0})) {
                return false;
            }
        } else if (input.has_verification()) {
            return rules.unexpected("verification");
        } else {
            return rules.missing("contactdata");
        }
    } else {
        if (false == rules.required("publiccredential", input.has_publiccredential())) { return false; }
        if (false == rules.nested("publiccredential", input.publiccredential(),
                                  CredentialAllowedKeyCredential(), input.type(), KEYMODE_PUBLIC)) {
            return false;
        }
        if (is_private &&
            (false == rules.nested("privatecredential", input.privatecredential(),
                                   CredentialAllowedKeyCredential(), input.type(), KEYMODE_PRIVATE))) {
            return false;
        }
    }

    // Signatures.
    if (false == checkSignatures) { return true; }

    const auto count = static_cast<unsigned int>(input.signature_size());

    if (expected_signatures != count) {
        return rules.fail("incorrect number of signatures", found(count, expected_signatures));
    }

    auto public_self = 0u;
    auto private_self = 0u;
    auto public_master = 0u;
    auto public_source = 0u;

    // An absent childData or masterID reads as the empty identifier.
    if (false == rules.each("signature", input.signature(), CredentialAllowedSignatures(), input.id(),
                            input.childdata().masterid(), public_self, private_self, public_master,
                            public_source)) {
        return false;
    }

    if (is_key) {
        if (is_private && (1u != private_self)) {
            return rules.fail("incorrect number of private self-signatures", found(private_self, 1u));
        }
        if (1u != public_self) {
            return rules.fail("incorrect number of public self-signatures", found(public_self, 1u));
        }
        if ((CREDROLE_CHILDKEY == role) && (1u != public_master)) {
            return rules.fail("incorrect number of public master signatures", found(public_master, 1u));
        }
    }

    if (expect_source_signature && (1u != public_source)) {
        return rules.fail("incorrect number of public source signatures", found(public_source, 1u));
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, Credential, const KeyMode&, CredentialRole, bool)

KESSAL_SYNTAX_UNDEFINED(7, 20, Credential, const KeyMode&, CredentialRole, bool)
} // namespace kessal::protobuf::syntax
