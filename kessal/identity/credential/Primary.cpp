#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/identity/Source.internal.hpp"
#include "kessal/identity/Versions.internal.hpp"
#include "kessal/identity/credential/Key.imp.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::credential::implementation
{
namespace
{
using util::log_error;

} // namespace

Primary::Primary(const api::Session& api, const identity::internal::Authority& owner,
                 const identity::Source& source, const crypto::Parameters& parameters, VersionNumber version,
                 const PasswordPrompt& reason) noexcept(false)
    : Key(api, owner, source, parameters, version, CredentialRole::MasterKey, {},
          SourceType::PubKey == parameters.SourceType(), reason)
    , proof_version_(1u)
    , proof_type_(translate(parameters.SourceProofType()))
{
    first_time_init(SetNameFromID);
    init(*this, reason);
}

Primary::Primary(const api::Session& api, const identity::internal::Authority& owner,
                 const identity::Source& source, const protobuf::Credential& serialized) noexcept(false)
    : Key(api, owner, source, serialized, {})
    , proof_version_(serialized.masterdata().sourceproof().version())
    , proof_type_(serialized.masterdata().sourceproof().type())
{
    init_serialized();
}

Primary::Primary(const identity::internal::Authority& owner, const identity::Source& source,
                 const Primary& rhs) noexcept(false)
    : Key(owner, source, rhs)
    , proof_version_(rhs.proof_version_)
    , proof_type_(rhs.proof_type_)
{}

auto Primary::clone_base(const identity::internal::Authority& owner, const identity::Source& source) const
    noexcept(false) -> std::unique_ptr<internal::Base>
{
    return std::make_unique<Primary>(owner, source, *this);
}

auto Primary::hasCapability(NymCapability capability) const noexcept -> bool
{
    if (NymCapability::SIGN_CHILDCRED != capability) { return false; }

    // Signing a child takes the master's private key, which a nym restored from its public form lacks.
    try {
        return signing_pair_->CheckCapability(capability) && signing_pair_->GetPrivateKey().HasPrivate();
    } catch (...) {
        return false;
    }
}

auto Primary::Path(protobuf::HDPath& output) const noexcept -> bool
{
    try {
        const auto& key = signing_pair_->GetPrivateKey();

        if (false == key.Internal().Path(output)) { return false; }

        if (0 == output.child_size()) { return false; }

        output.mutable_child()->RemoveLast();

        return true;
    } catch (...) {
        log_error("No private key.");

        return false;
    }
}

auto Primary::Path() const noexcept -> std::string
{
    try {
        return signing_pair_->GetPrivateKey().Internal().Path();
    } catch (...) {
        log_error("No private key.");

        return {};
    }
}

auto Primary::serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType
{
    auto out = Key::serialize(asPrivate, asSigned);

    if (nullptr == out) { return out; }

    out->set_role(protobuf::CREDROLE_MASTERKEY);
    auto& master = *out->mutable_masterdata();

    try {
        master.set_version(identity::internal::credential_to_master_params(Version()));
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }

    if (false == source_.Internal().Serialize(*master.mutable_source())) {
        log_error("Failed to serialize source.");

        return {};
    }

    auto& proof = *master.mutable_sourceproof();
    proof.set_version(proof_version_);
    proof.set_type(static_cast<protobuf::SourceProofType>(proof_type_));

    return out;
}

auto Primary::sign(const internal::Primary& master, const PasswordPrompt& reason,
                   Signatures& signatures) noexcept(false) -> void
{
    Key::sign(master, reason, signatures);

    if (protobuf::SOURCEPROOFTYPE_SELF_SIGNATURE == proof_type_) { return; }

    auto signature = std::make_shared<protobuf::Signature>();

    if (false == source_.Internal().Sign(*this, *signature, reason)) {
        throw std::runtime_error{"Failed to obtain source signature"};
    }

    signatures.emplace_back(std::move(signature));
}

auto Primary::Verify(const protobuf::Credential& credential, CredentialRole role,
                     const identifier::Generic& master, const protobuf::Signature& signature) const noexcept
    -> bool
{
    if (false == protobuf::syntax::check(util::LogError(), credential, protobuf::KEYMODE_PUBLIC,
                                         translate(role), false)) {
        log_error("Invalid credential syntax.");

        return false;
    }

    if (master != ID()) {
        log_error("Credential does not designate this credential as its master.");

        return false;
    }

    try {
        auto record = credential;
        auto& entry = *record.add_signature();
        entry = signature;
        entry.clear_signature();

        return Key::Verify(protobuf::to_string(record), signature, KeyRole::Sign);
    } catch (...) {
        return false;
    }
}

auto Primary::verify_against_source() const noexcept -> bool
{
    // A key source is proved by the master's public self-signature, checked against the signed public record;
    // a payment code signs the unsigned public record and its signature is kept as the source signature.
    const auto type = source_.Type();

    if ((SourceType::PubKey != type) && (SourceType::Bip47 != type)) { return false; }

    const auto byKey = (SourceType::PubKey == type);
    const auto record = serialize(false, byKey);
    const auto signature = byKey ? SelfSignature(false) : SourceSignature();

    if (nullptr == record) {
        log_error("Failed to serialize credentials");

        return false;
    }

    if (nullptr == signature) {
        log_error("Master credential not signed by its source.");

        return false;
    }

    return source_.Internal().Verify(*record, *signature);
}

auto Primary::verify_internally() const noexcept -> bool
{
    if (false == Key::verify_internally()) { return false; }

    if (verify_against_source()) { return true; }

    util::LogConsole()(std::source_location::current())(
        "Failed verifying master credential against nym id source.")
        .Flush();

    return false;
}

Primary::~Primary() = default;
} // namespace kessal::identity::credential::implementation
