#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Wallet.hpp"
#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Source.hpp"
#include "kessal/identity/credential/Base.imp.hpp"
#include "kessal/identity/credential/Blank.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/protobuf/ChildCredentialParameters.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::identity::credential::implementation
{
namespace
{
using util::log_error;

auto extract_signatures(const protobuf::Credential& serialized) noexcept(false) -> Base::Signable::Signatures
{
    auto out = Base::Signable::Signatures{};

    for (const auto& signature : serialized.signature()) {
        out.emplace_back(std::make_shared<protobuf::Signature>(signature));
    }

    return out;
}
} // namespace

Base::Base(const api::Session& api, const identity::internal::Authority& owner,
           const identity::Source& source, const crypto::Parameters& parameters, VersionNumber version,
           CredentialRole role, crypto::asymmetric::Mode mode,
           const identifier::Generic& master) noexcept(false)
    : Signable(api, identity::Nym::Blank(), version, {}, {})
    , owner_(owner)
    , source_(source)
    , nym_id_(source.NymID())
    , master_id_(master)
    , type_(parameters.credentialType())
    , role_(role)
    , key_mode_(mode)
{}

Base::Base(const api::Session& api, const identity::internal::Authority& owner,
           const identity::Source& source, const protobuf::Credential& serialized,
           const identifier::Generic& master) noexcept(false)
    : Signable(api, identity::Nym::Blank(), serialized.version(), {}, {},
               identifier::IdentifierFromProtobuf(serialized.id()), extract_signatures(serialized))
    , owner_(owner)
    , source_(source)
    , nym_id_(source.NymID())
    , master_id_(master)
    , type_(protobuf::translate(serialized.type()))
    , role_(protobuf::translate(serialized.role()))
    , key_mode_(protobuf::translate(serialized.mode()))
{
    if (identifier::IdentifierFromProtobuf(serialized.nymid()) != nym_id_) {
        throw std::runtime_error{"Attempting to load credential for incorrect nym"};
    }
}

Base::Base(const identity::internal::Authority& owner, const identity::Source& source,
           const Base& rhs) noexcept(false)
    : Signable(rhs)
    , owner_(owner)
    , source_(source)
    , nym_id_(rhs.nym_id_)
    , master_id_(rhs.master_id_)
    , type_(rhs.type_)
    , role_(rhs.role_)
    , key_mode_(rhs.key_mode_)
{}

auto Base::asKey() const noexcept -> const internal::Key&
{
    return blank::Key::Get();
}

auto Base::asString(bool asPrivate) const noexcept -> std::string
{
    try {
        const auto record = serialize(asPrivate, true);

        if (nullptr == record) { return {}; }

        const auto armored = factory::Armored(api_.Crypto(), base::ByteArray{protobuf::to_string(*record)});
        auto out = vqx::String::Factory();

        if ((nullptr == armored) || (false == armored->WriteArmoredString(out.get(), "Credential"))) {
            return {};
        }

        return out->Get();
    } catch (...) {
        return {};
    }
}

auto Base::calculate_id() const noexcept(false) -> identifier::Generic
{
    const auto form = id_form();

    if (nullptr == form) { util::broken_invariant("the credential serialises"); }

    return identifier::IdentifierFromPreimage(protobuf::to_string(*form));
}

auto Base::find_signature(crypto::SignatureRole role, const identifier::Generic& id) const noexcept
    -> contract::Signature
{
    if (false == has_signatures()) { return {}; }

    const auto wanted = crypto::translate(role);

    for (const auto& signature : signatures()) {
        if (nullptr == signature) { continue; }
        if (wanted != signature->role()) { continue; }
        if (identifier::IdentifierFromProtobuf(signature->credentialid()) == id) { return signature; }
    }

    return {};
}

auto Base::get_master_id(const protobuf::Credential& serialized,
                         const internal::Primary& master) noexcept(false) -> identifier::Generic
{
    const auto& id = master.ID();

    if (identifier::IdentifierFromProtobuf(serialized.childdata().masterid()) != id) {
        throw std::runtime_error{"Attempting to load credential for incorrect authority"};
    }

    return id;
}

auto Base::id_form() const noexcept(false) -> SerializedType
{
    auto out = std::make_shared<protobuf::Credential>();
    out->set_version(Version());
    out->set_type(translate(type_));
    out->set_role(translate(role_));

    if (CredentialRole::MasterKey != role_) {
        auto& child = *out->mutable_childdata();
        child.set_version(1u);
        wot::claim::write_identifier(master_id_, *child.mutable_masterid());
    }

    out->set_mode(protobuf::KEYMODE_PUBLIC);
    wot::claim::write_identifier(nym_id_, *out->mutable_nymid());

    return out;
}

auto Base::init(const internal::Primary& master, const PasswordPrompt& reason) noexcept(false) -> void
{
    auto list = Signatures{};
    sign(master, reason, list);
    add_signatures(std::move(list));

    if (false == Save()) { throw std::runtime_error{"Failed to save master credential"}; }
}

auto Base::is_valid(protobuf::Credential& output) const noexcept -> bool
{
    const auto record = serialize(Private(), true);

    if (nullptr == record) { return false; }

    output = *record;

    return protobuf::syntax::check(util::LogError(), output, translate(key_mode_), translate(role_), true);
}

auto Base::make_signature(const credential::Key& signer, crypto::SignatureRole role, bool asPrivate,
                          const PasswordPrompt& reason) const noexcept(false) -> contract::Signature
{
    const auto form = serialize(asPrivate, false);

    if (nullptr == form) { return {}; }

    auto record = *form;
    auto& entry = *record.add_signature();
    const auto preimage = [&record] { return protobuf::to_string(record); };

    if (false == signer.Sign(preimage, role, entry, reason)) { return {}; }

    return std::make_shared<protobuf::Signature>(entry);
}

auto Base::MasterSignature() const noexcept -> contract::Signature
{
    return find_signature(crypto::SignatureRole::PublicCredential, master_id_);
}

auto Base::Private() const noexcept -> bool
{
    return crypto::asymmetric::Mode::Private == key_mode_;
}

auto Base::Save() const noexcept -> bool
{
    auto record = protobuf::Credential{};

    if (false == is_valid(record)) {
        util::LogError()(std::source_location::current())("Unable to save serialized credential. Type (")(
            type_)("), version ")(Version())
            .Flush();

        return false;
    }

    if (false == api_.Wallet().Internal().SaveCredential(record)) {
        log_error("Error saving credential.");

        return false;
    }

    return true;
}

auto Base::SelfSignature(bool privateForm) const noexcept -> contract::Signature
{
    const auto role =
        privateForm ? crypto::SignatureRole::PrivateCredential : crypto::SignatureRole::PublicCredential;

    return find_signature(role, ID());
}

auto Base::serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType
{
    try {
        auto out = id_form();

        if (asPrivate) {
            if (false == Private()) {
                log_error("Can't serialize a public credential as a private credential.");

                return {};
            }

            out->set_mode(protobuf::KEYMODE_PRIVATE);

            if (asSigned) {
                if (auto self = SelfSignature(true); nullptr != self) { *out->add_signature() = *self; }
            }
        }

        if (asSigned) {
            if (auto self = SelfSignature(false); nullptr != self) { *out->add_signature() = *self; }
            if (auto source = SourceSignature(); nullptr != source) { *out->add_signature() = *source; }
        }

        wot::claim::write_identifier(ID(), *out->mutable_id());

        return out;
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Base::Serialize(Writer&& destination) const noexcept -> bool
{
    const auto record = serialize(Private(), true);

    return (nullptr != record) && Signable::serialize(*record, std::move(destination));
}

auto Base::Serialize(protobuf::Credential& output, bool asPrivate, bool asSigned) const noexcept -> bool
{
    const auto record = serialize(asPrivate, asSigned);

    if (nullptr == record) { return false; }

    output = *record;

    return true;
}

auto Base::sign(const internal::Primary& master, const PasswordPrompt& reason,
                Signatures& signatures) noexcept(false) -> void
{
    if (CredentialRole::MasterKey == role_) { return; }

    auto signature = make_signature(master, crypto::SignatureRole::PublicCredential, false, reason);

    if (nullptr == signature) { throw std::runtime_error{"Attempting to obtain master signature"}; }

    signatures.emplace_back(std::move(signature));
}

auto Base::signed_bytes(bool asPrivate, const protobuf::Signature& signature) const noexcept(false)
    -> std::string
{
    const auto form = serialize(asPrivate, false);

    if (nullptr == form) { return {}; }

    auto record = *form;
    auto& entry = *record.add_signature();
    entry = signature;
    entry.clear_signature();

    return protobuf::to_string(record);
}

auto Base::SourceSignature() const noexcept -> contract::Signature
{
    return find_signature(crypto::SignatureRole::NymIDSource, nym_id_);
}

auto Base::TransportKey(base::Data&, base::Secret&, const PasswordPrompt&) const noexcept -> bool
{
    log_error("This method was called on the wrong credential.");

    return false;
}

auto Base::validate() const noexcept -> bool
{
    auto record = protobuf::Credential{};

    return is_valid(record) && verify_internally();
}

auto Base::Verify(std::string_view, const protobuf::Signature&, KeyRole) const noexcept -> bool
{
    return false;
}

auto Base::Verify(const protobuf::Credential&, CredentialRole, const identifier::Generic&,
                  const protobuf::Signature&) const noexcept -> bool
{
    log_error("Non-key credentials are not able to verify signatures");

    return false;
}

auto Base::verify_internally() const noexcept -> bool
{
    if (false == check_id()) {
        log_error("Purported ID for this credential does not match its actual contents.");

        return false;
    }

    if ((CredentialRole::MasterKey != role_) && (false == verify_master_signature())) {
        log_error("This credential hasn't been signed by its master credential.");

        return false;
    }

    return true;
}

auto Base::verify_master_signature() const noexcept -> bool
{
    const auto record = serialize(false, false);
    const auto signature = MasterSignature();

    if (nullptr == signature) {
        log_error("Missing master signature.");

        return false;
    }

    if (nullptr == record) { return false; }

    const auto& master = owner_.PrimaryCredential();

    return master.Internal().Verify(*record, role_, master.ID(), *signature);
}

Base::~Base() = default;
} // namespace kessal::identity::credential::implementation
