#include <algorithm>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/api/session/Wallet.hpp"
#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/Parameters.internal.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.factory.hpp"
#include "kessal/identity/Authority.imp.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/Source.hpp"
#include "kessal/identity/Versions.internal.hpp"
#include "kessal/identity/credential/Blank.hpp"
#include "kessal/identity/credential/Credential.factory.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/identity/wot/Verification.internal.hpp"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::implementation
{
namespace
{
using util::log_error;

template <typename Map>
auto validate_all(const Map& map) noexcept -> bool
{
    auto out = true;

    for (const auto& [id, credential] : map) {
        if (nullptr == credential) {
            util::LogError()(std::source_location::current())("Null credential ")(id.asHex())(" in map")
                .Flush();
            out = false;
        } else if (false == credential->Validate()) {
            util::LogError()(std::source_location::current())("Invalid credential ")(id.asHex()).Flush();
            out = false;
        }
    }

    return out;
}

template <typename Map>
auto save_all(const Map& map) noexcept -> bool
{
    auto out = true;

    for (const auto& [id, credential] : map) {
        out = credential->Save() && out;
    }

    return out;
}
} // namespace

Authority::Authority(const api::Session& api, const internal::Nym& nym, const identity::Source& source,
                     const crypto::Parameters& parameters, VersionNumber nymVersion,
                     const PasswordPrompt& reason) noexcept(false)
    : api_(api)
    , nym_(nym)
    , source_(source)
    , version_(internal::nym_to_authority(nymVersion))
    , index_(1u)
    , master_()
    , key_credentials_()
    , contact_credentials_()
    , verification_credentials_()
    , revoked_credentials_()
    , key_mode_(crypto::asymmetric::Mode::Private)
{
    if (0u != parameters.CredIndex()) { throw std::runtime_error{"Invalid credential index"}; }

    master_ = factory::PrimaryCredential(api, *this, source, parameters,
                                         internal::authority_to_primary(version_), reason);

    if (nullptr == master_) { throw std::runtime_error{"Failed to instantiate master credential"}; }

    auto child = parameters;
    child.SetCredIndex(index_++);
    auto secondary = factory::Credential<credential::internal::Secondary>(
        api, *this, source, *master_, internal::authority_to_secondary(version_), child,
        CredentialRole::ChildKey, reason);

    if (nullptr == secondary) { throw std::runtime_error{"Failed to create child credentials"}; }

    const auto id = secondary->ID();
    key_credentials_.emplace(id, std::move(secondary));
    auto data = protobuf::ContactData{};

    if (parameters.GetContactData(data)) {
        auto contact = factory::Credential<credential::internal::Contact>(
            api, *this, source, *master_, internal::authority_to_contact(version_), parameters,
            CredentialRole::Contact, reason);

        if (nullptr == contact) { throw std::runtime_error{"Failed to create contact credentials"}; }

        const auto contactID = contact->ID();
        contact_credentials_.emplace(contactID, std::move(contact));
    }
}

Authority::Authority(const api::Session& api, const internal::Nym& nym, const identity::Source& source,
                     crypto::asymmetric::Mode mode, const protobuf::Authority& serialized) noexcept(false)
    : api_(api)
    , nym_(nym)
    , source_(source)
    , version_(serialized.version())
    , index_(serialized.index())
    , master_()
    , key_credentials_()
    , contact_credentials_()
    , verification_credentials_()
    , revoked_credentials_()
    , key_mode_(mode)
{
    master_ = load_master(serialized);
    load_children(serialized, CredentialRole::ChildKey, key_credentials_);
    load_children(serialized, CredentialRole::Contact, contact_credentials_);
    load_children(serialized, CredentialRole::Verify, verification_credentials_);

    if (identifier::IdentifierFromProtobuf(serialized.nymid()) != source_.NymID()) {
        throw std::runtime_error{"Invalid nym ID"};
    }
}

auto Authority::AddChildKeyCredential(const crypto::Parameters& parameters,
                                      const PasswordPrompt& reason) noexcept -> identifier::Generic
{
    auto copy = parameters;
    copy.SetCredIndex(index_++);
    auto child = factory::Credential<credential::internal::Secondary>(
        api_, *this, source_, *master_, internal::authority_to_secondary(version_), copy,
        CredentialRole::ChildKey, reason);

    if (nullptr == child) {
        log_error("Failed to instantiate child key credential.");

        return {};
    }

    auto id = child->ID();
    key_credentials_.emplace(id, std::move(child));

    return id;
}

auto Authority::AddContactCredential(const protobuf::ContactData& data, const PasswordPrompt& reason) noexcept
    -> bool
{
    util::LogDetail()(std::source_location::current())("Adding a contact credential.").Flush();

    if (nullptr == master_) { return false; }

    try {
        auto parameters = crypto::Parameters{api_.Factory().Internal(), crypto::Parameters::DefaultType(),
                                             CredentialType::HD, SourceType::Bip47, 0u};
        parameters.Internal().SetContactData(data);
        auto contact = factory::Credential<credential::internal::Contact>(
            api_, *this, source_, *master_, internal::authority_to_contact(version_), parameters,
            CredentialRole::Contact, reason);

        if (nullptr == contact) {
            log_error("Failed to construct credential");

            return false;
        }

        auto id = contact->ID();
        contact_credentials_.emplace(id, std::move(contact));
        version_ = std::max(version_, protobuf::syntax::RequiredAuthorityVersion(data.version(), version_));

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Authority::AddVerificationCredential(const protobuf::VerificationSet& data,
                                          const PasswordPrompt& reason) noexcept -> bool
{
    util::LogDetail()(std::source_location::current())("Adding a verification credential.").Flush();

    if (nullptr == master_) { return false; }

    try {
        auto parameters = crypto::Parameters{api_.Factory().Internal(), crypto::Parameters::DefaultType(),
                                             CredentialType::HD, SourceType::Bip47, 0u};
        parameters.Internal().SetVerificationSet(data);
        auto verification = factory::Credential<credential::internal::Verification>(
            api_, *this, source_, *master_, internal::authority_to_verification(version_), parameters,
            CredentialRole::Verify, reason);

        if (nullptr == verification) {
            log_error("Failed to construct credential");

            return false;
        }

        auto id = verification->ID();
        verification_credentials_.emplace(id, std::move(verification));

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Authority::ContactCredentialVersion() const noexcept -> VersionNumber
{
    try {
        return internal::authority_to_contact(version_);
    } catch (...) {
        return 0;
    }
}

auto Authority::EncryptionTargets() const noexcept -> AuthorityKeys
{
    auto out = AuthorityKeys{master_->ID(), {}};

    for (const auto& [id, child] : key_credentials_) {
        if (false == child->hasCapability(NymCapability::ENCRYPT_MESSAGE)) { continue; }

        try {
            out.second.emplace(child->GetKeypair(KeyRole::Encrypt).GetPublicKey().Type());
        } catch (...) {}
    }

    return out;
}

auto Authority::get_key(KeyRole role, Algorithm type, const Excluded* excluded,
                        bool privateKey) const noexcept -> const crypto::asymmetric::Key&
{
    try {
        const auto& pair = get_keypair(role, type, excluded);

        return privateKey ? pair.GetPrivateKey() : pair.GetPublicKey();
    } catch (...) {
        return crypto::asymmetric::Key::Blank();
    }
}

auto Authority::get_keypair(KeyRole role, Algorithm type, const Excluded* excluded) const noexcept(false)
    -> const crypto::key::Keypair&
{
    for (const auto& [id, child] : key_credentials_) {
        if (nullptr == child) { util::broken_invariant("every key credential of the authority is set"); }

        if (nullptr != excluded) {
            const auto text = id.asBase58(api_.Crypto());

            if (excluded->end() != std::find(excluded->begin(), excluded->end(), text)) { continue; }
        }

        try {
            return child->GetKeypair(type, role);
        } catch (...) {}
    }

    throw std::out_of_range{"no matching keypair"};
}

auto Authority::GetAuthKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
    -> const crypto::key::Keypair&
{
    return get_keypair(KeyRole::Auth, type, excluded);
}

auto Authority::GetContactData(protobuf::ContactData& output) const noexcept -> bool
{
    if (contact_credentials_.empty()) { return false; }

    return contact_credentials_.begin()->second->GetContactData(output);
}

auto Authority::GetEncrKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
    -> const crypto::key::Keypair&
{
    return get_keypair(KeyRole::Encrypt, type, excluded);
}

auto Authority::GetPrivateAuthKey(Algorithm type, const Excluded* excluded) const noexcept
    -> const crypto::asymmetric::Key&
{
    return get_key(KeyRole::Auth, type, excluded, true);
}

auto Authority::GetPrivateEncrKey(Algorithm type, const Excluded* excluded) const noexcept
    -> const crypto::asymmetric::Key&
{
    return get_key(KeyRole::Encrypt, type, excluded, true);
}

auto Authority::GetPrivateSignKey(Algorithm type, const Excluded* excluded) const noexcept
    -> const crypto::asymmetric::Key&
{
    return get_key(KeyRole::Sign, type, excluded, true);
}

auto Authority::GetPublicAuthKey(Algorithm type, const Excluded* excluded) const noexcept
    -> const crypto::asymmetric::Key&
{
    return get_key(KeyRole::Auth, type, excluded, false);
}

auto Authority::GetPublicEncrKey(Algorithm type, const Excluded* excluded) const noexcept
    -> const crypto::asymmetric::Key&
{
    return get_key(KeyRole::Encrypt, type, excluded, false);
}

auto Authority::GetPublicSignKey(Algorithm type, const Excluded* excluded) const noexcept
    -> const crypto::asymmetric::Key&
{
    return get_key(KeyRole::Sign, type, excluded, false);
}

auto Authority::GetPublicKeysBySignature(crypto::key::Keypair::Keys& output,
                                         const kessal::Signature& signature, char type) const noexcept
    -> std::int32_t
{
    auto out = std::int32_t{};

    for (const auto& [id, child] : key_credentials_) {
        out += child->GetPublicKeysBySignature(output, signature, type);
    }

    return out;
}

auto Authority::GetSignKeypair(Algorithm type, const Excluded* excluded) const noexcept(false)
    -> const crypto::key::Keypair&
{
    return get_keypair(KeyRole::Sign, type, excluded);
}

auto Authority::GetTagCredential(Algorithm type) const noexcept(false) -> const credential::Key&
{
    for (const auto& [id, child] : key_credentials_) {
        if (false == child->hasCapability(NymCapability::ENCRYPT_MESSAGE)) { continue; }

        try {
            static_cast<void>(child->GetKeypair(type, KeyRole::Encrypt));

            return *child;
        } catch (...) {}
    }

    throw std::out_of_range{"No matching credential"};
}

auto Authority::GetVerificationSet(protobuf::VerificationSet& output) const noexcept -> bool
{
    if (verification_credentials_.empty()) { return false; }

    return verification_credentials_.begin()->second->GetVerificationSet(output);
}

auto Authority::hasCapability(NymCapability capability) const noexcept -> bool
{
    if (NymCapability::SIGN_CHILDCRED == capability) {
        return (nullptr != master_) && master_->hasCapability(capability);
    }

    return std::any_of(key_credentials_.begin(), key_credentials_.end(),
                       [&](const auto& entry) { return entry.second->hasCapability(capability); });
}

template <typename T>
auto Authority::load_children(const protobuf::Authority& serialized, CredentialRole role,
                              CredentialMap<T>& output) noexcept(false) -> void
{
    const auto wanted = translate(role);
    const auto load = [&](const protobuf::Credential& record) {
        if (wanted != record.role()) { return; }

        if (false == protobuf::syntax::check(util::LogError(), record, translate(key_mode_), wanted)) {
            throw std::runtime_error{"Invalid serialized credential"};
        }

        auto child = factory::Credential<T>(api_, *this, source_, *master_, record, key_mode_, role);

        if (nullptr == child) { throw std::runtime_error{"Failed to instantiate credential"}; }

        auto id = child->ID();
        output.emplace(std::move(id), std::move(child));
    };

    if (protobuf::AUTHORITYMODE_INDEX == serialized.mode()) {
        const auto& wallet = api_.Wallet().Internal();

        for (const auto& id : serialized.activechildids()) {
            auto record = protobuf::Credential{};

            if (false == wallet.LoadCredential(identifier::IdentifierFromProtobuf(id), record)) {
                throw std::runtime_error{"Failed to load credential"};
            }

            load(record);
        }
    } else {
        for (const auto& record : serialized.activechildren()) {
            load(record);
        }
    }
}

auto Authority::load_master(const protobuf::Authority& serialized) noexcept(false)
    -> std::unique_ptr<credential::internal::Primary>
{
    auto record = protobuf::Credential{};

    if (protobuf::AUTHORITYMODE_INDEX == serialized.mode()) {
        if (false == api_.Wallet().Internal().LoadCredential(
                         identifier::IdentifierFromProtobuf(serialized.masterid()), record)) {
            throw std::runtime_error{"Master credential does not exist"};
        }
    } else {
        record = serialized.mastercredential();
    }

    auto out = factory::PrimaryCredential(api_, *this, source_, record);

    // Every child is checked against its master as it loads: the master is checked first, so that a record
    // from outside is only taken when all its signatures hold.
    if ((nullptr == out) || (false == out->Validate())) {
        throw std::runtime_error{"Failed to instantiate master credential"};
    }

    return out;
}

auto Authority::Merge(const internal::Authority& rhs) noexcept -> bool
{
    if (rhs.PrimaryCredential().ID() != master_->ID()) {
        log_error("Unable to merge unrelated authorities.");

        return false;
    }

    try {
        const auto reconcile = [&](auto& mine, const auto& theirs) {
            for (auto i = mine.begin(); i != mine.end();) {
                if (nullptr == i->second) {
                    util::broken_invariant("every credential of the authority is set");
                }

                if (theirs.contains(i->first)) {
                    ++i;
                } else {
                    revoked_credentials_.insert_or_assign(i->first, std::move(i->second));
                    i = mine.erase(i);
                }
            }

            for (const auto& [id, credential] : theirs) {
                if (nullptr == credential) {
                    util::broken_invariant("every credential of the other authority is set");
                }

                if (false == mine.contains(id)) { mine.emplace(id, credential->clone(*this, source_)); }
            }
        };
        reconcile(key_credentials_, rhs.KeyCredentials());
        reconcile(contact_credentials_, rhs.ContactCredentials());
        reconcile(verification_credentials_, rhs.VerificationCredentials());

        for (const auto& [id, credential] : rhs.RevokedCredentials()) {
            if (false == revoked_credentials_.contains(id)) {
                revoked_credentials_.emplace(id, credential->clone_base(*this, source_));
            }
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Authority::Params(Algorithm type) const noexcept -> std::string_view
{
    try {
        return GetTagCredential(type).GetKeypair(type, KeyRole::Encrypt).GetPublicKey().Internal().Params();
    } catch (...) {
        log_error("Invalid credential");

        return {};
    }
}

auto Authority::Path(protobuf::HDPath& output) const noexcept -> bool
{
    if (nullptr == master_) {
        log_error("Master credential not instantiated.");

        return false;
    }

    if (false == master_->Path(output)) { return false; }

    if (0 == output.child_size()) { return false; }

    output.mutable_child()->RemoveLast();

    return true;
}

auto Authority::PrimaryCredential() const noexcept -> const credential::Primary&
{
    if (nullptr == master_) { return credential::blank::Primary::Get(); }

    return *master_;
}

auto Authority::RevokeContactCredentials(std::vector<identifier::Generic>& output) noexcept -> void
{
    for (const auto& [id, credential] : contact_credentials_) {
        output.emplace_back(id);
    }

    contact_credentials_.clear();
}

auto Authority::RevokeVerificationCredentials(std::vector<identifier::Generic>& output) noexcept -> void
{
    for (const auto& [id, credential] : verification_credentials_) {
        output.emplace_back(id);
    }

    verification_credentials_.clear();
}

auto Authority::Serialize(protobuf::Authority& output, bool indexForm) const noexcept -> bool
{
    try {
        output.set_version(version_);
        wot::claim::write_identifier(nym_.ID(), *output.mutable_nymid());
        wot::claim::write_identifier(master_->ID(), *output.mutable_masterid());

        if (indexForm) {
            if (crypto::asymmetric::Mode::Private == key_mode_) { output.set_index(index_); }

            output.set_mode(protobuf::AUTHORITYMODE_INDEX);
            const auto add = [&](const auto& map) {
                for (const auto& [id, credential] : map) {
                    wot::claim::write_identifier(id, *output.add_activechildids());
                }
            };
            add(key_credentials_);
            add(contact_credentials_);
            add(verification_credentials_);

            for (const auto& [id, credential] : revoked_credentials_) {
                wot::claim::write_identifier(id, *output.add_revokedchildids());
            }
        } else {
            output.set_mode(protobuf::AUTHORITYMODE_FULL);
            static_cast<void>(master_->Serialize(*output.mutable_mastercredential(), false, true));
            const auto add = [&](const auto& map, auto* list) {
                for (const auto& [id, credential] : map) {
                    static_cast<void>(credential->Serialize(*list->Add(), false, true));
                }
            };
            add(key_credentials_, output.mutable_activechildren());
            add(contact_credentials_, output.mutable_activechildren());
            add(verification_credentials_, output.mutable_activechildren());
            add(revoked_credentials_, output.mutable_revokedchildren());
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Authority::Sign(const GetPreimage& preimage, crypto::SignatureRole role, protobuf::Signature& signature,
                     const PasswordPrompt& reason, KeyRole key, crypto::HashType hash) const noexcept -> bool
{
    switch (role) {
    case crypto::SignatureRole::PublicCredential: {
        if (false == master_->hasCapability(NymCapability::SIGN_CHILDCRED)) { return false; }

        return master_->Sign(preimage, role, signature, reason, key, hash);
    }
    case crypto::SignatureRole::PrivateCredential: {
        util::LogError()(": Private credential can not use this method.").Flush();

        return false;
    }
    case crypto::SignatureRole::NymIDSource: {
        util::LogError()(": Credentials to be signed with a nym source can not use this method.").Flush();

        return false;
    }
    default: {
        for (const auto& [id, child] : key_credentials_) {
            if (nullptr == child) { util::broken_invariant("every key credential of the authority is set"); }

            if (child->hasCapability(NymCapability::SIGN_MESSAGE) &&
                child->Sign(preimage, role, signature, reason, key, hash)) {
                return true;
            }
        }

        return false;
    }
    }
}

auto Authority::TransportKey(base::Data& publicKey, base::Secret& privateKey,
                             const PasswordPrompt& reason) const noexcept -> bool
{
    for (const auto& [id, child] : key_credentials_) {
        if (child->hasCapability(NymCapability::AUTHENTICATE_CONNECTION) &&
            child->TransportKey(publicKey, privateKey, reason)) {
            return true;
        }
    }

    log_error("No child credentials are capable of generating transport keys.");

    return false;
}

auto Authority::Unlock(const crypto::asymmetric::Key& dhKey, std::uint32_t tag, Algorithm type,
                       const crypto::symmetric::Key& key, PasswordPrompt& reason) const noexcept -> bool
{
    for (const auto& [id, child] : key_credentials_) {
        if (false == child->hasCapability(NymCapability::ENCRYPT_MESSAGE)) { continue; }

        try {
            const auto& privateKey = child->GetKeypair(KeyRole::Encrypt).GetPrivateKey();

            if (privateKey.Type() != type) { continue; }

            auto calculated = std::uint32_t{};

            if (false == privateKey.Internal().CalculateTag(dhKey, master_->ID(), reason, calculated)) {
                util::LogTrace()(std::source_location::current())("Unable to calculate tag").Flush();

                continue;
            }

            if (calculated != tag) {
                util::LogTrace()(std::source_location::current())("Session key not applicable to this nym")
                    .Flush();

                continue;
            }

            auto password = api_.Factory().Secret(0);

            if (false == privateKey.Internal().CalculateSessionPassword(dhKey, reason, password)) {
                log_error("Unable to calculate session password");

                continue;
            }

            reason.Internal().SetPassword(password);

            if (key.Unlock(reason)) { return true; }
        } catch (...) {}
    }

    return false;
}

auto Authority::VerificationCredentialVersion() const noexcept -> VersionNumber
{
    try {
        return internal::authority_to_verification(version_);
    } catch (...) {
        return 0;
    }
}

auto Authority::Verify(std::string_view data, const protobuf::Signature& signature,
                       KeyRole key) const noexcept -> bool
{
    const auto id = identifier::IdentifierFromProtobuf(signature.credentialid());

    if (id == master_->ID()) {
        log_error("Master credentials are only allowed to sign other credentials.");

        return false;
    }

    const auto child = key_credentials_.find(id);

    if (key_credentials_.end() == child) {
        util::LogDebug()(std::source_location::current())(
            "This Authority does not contain the credential which produced the signature.")
            .Flush();

        return false;
    }

    return child->second->Verify(data, signature, key);
}

auto Authority::Verify(const protobuf::VerificationItem& item) const noexcept -> bool
{
    // The verifier signed the item inside a Verification record that names it, with the item's identifier
    // and the signature's own fields in place and its bytes empty. Items kept in a set leave their
    // identifier out: it is computed again from their content.
    try {
        auto record = protobuf::Verification{};
        record.set_version(item.version());
        wot::claim::write_identifier(nym_.ID(), *record.mutable_verifier());
        auto& form = *record.mutable_item();
        form = item;
        form.mutable_sig()->clear_signature();

        if (false == form.has_id()) {
            const auto id = wot::internal::Verification::CalculateID(nym_.ID(), item);
            wot::claim::write_identifier(id, *form.mutable_id());
        }

        return Verify(protobuf::to_string(record), item.sig(), KeyRole::Sign);
    } catch (...) {
        return false;
    }
}

auto Authority::VerifyInternally() const noexcept -> bool
{
    if (nullptr == master_) {
        util::LogConsole()(std::source_location::current())("Missing master credential.").Flush();

        return false;
    }

    if (false == master_->Validate()) {
        util::LogConsole()(std::source_location::current())("Master Credential failed to verify: ")(
            master_->ID(), api_.Crypto())(" NymID: ")(source_.NymID(), api_.Crypto())
            .Flush();

        return false;
    }

    const auto children = validate_all(key_credentials_);
    const auto contacts = validate_all(contact_credentials_);
    const auto verifications = validate_all(verification_credentials_);

    return children && contacts && verifications;
}

auto Authority::WriteCredentials() const noexcept -> bool
{
    if (false == master_->Save()) {
        log_error("Failed to save master credential.");

        return false;
    }

    const auto children = save_all(key_credentials_);
    const auto contacts = save_all(contact_credentials_);
    const auto verifications = save_all(verification_credentials_);

    if (children && contacts && verifications) { return true; }

    log_error("Failed to save child credential.");

    return false;
}

Authority::~Authority() = default;
} // namespace kessal::identity::implementation

namespace kessal::factory
{
auto Authority(const api::Session& api, const identity::internal::Nym& nym, const identity::Source& source,
               const crypto::Parameters& parameters, std::uint32_t nymVersion,
               const PasswordPrompt& reason) noexcept -> std::unique_ptr<identity::internal::Authority>
{
    try {
        return std::make_unique<identity::implementation::Authority>(api, nym, source, parameters, nymVersion,
                                                                     reason);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Failed to create authority: ")(e.what()).Flush();

        return {};
    }
}

auto Authority(const api::Session& api, const identity::internal::Nym& nym, const identity::Source& source,
               crypto::asymmetric::Mode mode, const protobuf::Authority& serialized) noexcept
    -> std::unique_ptr<identity::internal::Authority>
{
    try {
        return std::make_unique<identity::implementation::Authority>(api, nym, source, mode, serialized);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Failed to create authority: ")(e.what()).Flush();

        return {};
    }
}
} // namespace kessal::factory
