#include "kessal/identity/NymPrivate.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Seed.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/Tag.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/core/crypto/PaymentCode.internal.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Source.factory.hpp"
#include "kessal/identity/Source.internal.hpp"
#include "kessal/identity/credential/Primary.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::identity
{
namespace
{
constexpr auto nym_purpose = std::uint32_t{0xD6514E4D};
constexpr auto hardened = std::uint32_t{0x80000000};
constexpr auto max_nym_index = std::uint32_t{0x7FFFFFFE};

using util::log_error;

auto source_of(const api::Session& api, const protobuf::Nym& serialized) noexcept(false)
    -> std::unique_ptr<internal::Source>
{
    auto out = factory::NymIDSource(api, serialized.source());

    if (nullptr == out) { throw std::runtime_error{"Invalid nym id source"}; }

    return out;
}

auto checked(std::unique_ptr<internal::Source> source) noexcept(false) -> std::unique_ptr<internal::Source>
{
    if (nullptr == source) { throw std::runtime_error{"Invalid nym id source"}; }

    return source;
}

/// The derived identifier, which the record must carry.
auto checked_id(const api::Session& api, const internal::Source& source,
                const protobuf::Nym& serialized) noexcept(false) -> identifier::Nym
{
    auto out = source.NymID();
    const auto stored = identifier::NymIDFromProtobuf(serialized.id());

    if (out != stored) {
        throw std::runtime_error{"Calculated id (" + out.asBase58(api.Crypto()) +
                                 ") does not match serialized id (" + stored.asBase58(api.Crypto()) + ")"};
    }

    return out;
}
} // namespace

NymPrivate::NymPrivate(const api::Session& api, const crypto::Parameters& parameters,
                       std::unique_ptr<internal::Source> source, std::string_view alias,
                       const PasswordPrompt& reason) noexcept(false)
    : api_(api)
    , source_(checked(std::move(source)))
    , id_(source_->NymID())
    , mode_(protobuf::NYM_PRIVATE)
    , data_lock_()
    , data_(api, *this, *source_, parameters, alias, reason)
{
    if (identifier::Type::nym != id_.Type()) {
        util::broken_invariant("the nym's identifier is a nym identifier");
    }
}

NymPrivate::NymPrivate(const api::Session& api, const protobuf::Nym& serialized,
                       std::string_view alias) noexcept(false)
    : api_(api)
    , source_(source_of(api, serialized))
    , id_(checked_id(api, *source_, serialized))
    , mode_(static_cast<std::uint32_t>(serialized.mode()))
    , data_lock_()
    , data_(api, *this, *source_, serialized, alias)
{
    if (identifier::Type::nym != id_.Type()) { throw std::runtime_error{"Invalid nym id"}; }
}

auto NymPrivate::ContactCredentialToContactData(VersionNumber version) noexcept(false) -> VersionNumber
{
    if ((1u > version) || (6u < version)) { throw std::out_of_range{"map::at:  key not found"}; }

    return version;
}

auto NymPrivate::Normalize(const api::Session& api, const crypto::Parameters& parameters,
                           const PasswordPrompt& reason) noexcept(false) -> crypto::Parameters
{
    auto out = parameters;

    if (CredentialType::HD != out.credentialType()) { return out; }

    out.SetCredset(0u);
    auto seed = parameters.Seed();
    auto style = parameters.SeedStyle();
    auto lang = parameters.SeedLanguage();
    auto index = crypto::Bip32Index{0};
    const auto& seeds = api.Crypto().Seed().Internal();

    if (seed.empty()) {
        static_cast<void>(
            seeds.GetOrCreateDefaultSeed(seed, style, lang, index, parameters.SeedStrength(), reason));
    }

    const auto entropy = seeds.GetSeed(seed, index, reason);

    if (entropy.empty()) { throw std::runtime_error{"Failed to load seed"}; }

    if (false == parameters.UseAutoIndex()) {
        util::LogDetail()(std::source_location::current())("Re-creating nym at specified path.").Flush();
        index = parameters.Nym();
    }

    if (max_nym_index <= index) {
        throw std::runtime_error{"Requested seed has already generated maximum number of nyms"};
    }

    static_cast<void>(seeds.UpdateIndex(seed, index + 1u, reason));
    out.SetEntropy(entropy);
    out.SetSeed(seed);
    out.SetNym(index);

    return out;
}

auto NymPrivate::AddChildKeyCredential(const identifier::Generic& master,
                                       const crypto::Parameters& parameters,
                                       const PasswordPrompt& reason) noexcept -> identifier::Generic
{
    auto lock = Lock{data_lock_};
    const auto i = data_.active_.find(master);

    if (data_.active_.end() == i) {
        log_error("Master ID not found.");

        return {};
    }

    return i->second->AddChildKeyCredential(parameters, reason);
}

auto NymPrivate::AddVerification(const wot::Verification&, const PasswordPrompt&) noexcept -> bool
{
    return false;
}

auto NymPrivate::Alias() const noexcept -> std::string
{
    auto lock = Lock{data_lock_};

    return data_.alias_;
}

auto NymPrivate::Authorities() const noexcept -> std::set<identifier::Generic>
{
    auto lock = Lock{data_lock_};
    auto out = std::set<identifier::Generic>{};

    for (const auto& [id, authority] : data_.active_) {
        out.emplace(id);
    }

    return out;
}

auto NymPrivate::Authority(const identifier::Generic& master) const noexcept -> const identity::Authority&
{
    auto lock = Lock{data_lock_};
    const auto i = data_.active_.find(master);

    return (data_.active_.end() == i) ? identity::Authority::Blank() : *i->second;
}

auto NymPrivate::CompareID(const identifier::Nym& rhs) const noexcept -> bool
{
    return id_ == rhs;
}

auto NymPrivate::ContactCredentialVersion() const noexcept -> VersionNumber
{
    auto lock = Lock{data_lock_};
    const auto* authority = first();

    return (nullptr == authority) ? 0u : authority->ContactCredentialVersion();
}

auto NymPrivate::ContactDataVersion() const noexcept -> VersionNumber
{
    try {
        auto lock = Lock{data_lock_};

        return contact_data_version(lock);
    } catch (...) {
        return 0;
    }
}

auto NymPrivate::contact_data_version(const Lock&) const noexcept(false) -> VersionNumber
{
    const auto* authority = first();

    if (nullptr == authority) { throw std::runtime_error{"No credentials."}; }

    return ContactCredentialToContactData(authority->ContactCredentialVersion());
}

auto NymPrivate::EncryptionTargets() const noexcept -> NymKeys
{
    auto lock = Lock{data_lock_};
    auto out = NymKeys{id_, {}};

    for (const auto& [id, authority] : data_.active_) {
        if (authority->hasCapability(NymCapability::ENCRYPT_MESSAGE)) {
            out.second.emplace_back(authority->EncryptionTargets());
        }
    }

    return out;
}

auto NymPrivate::first() const noexcept -> const internal::Authority*
{
    return data_.active_.empty() ? nullptr : data_.active_.begin()->second.get();
}

auto NymPrivate::key(crypto::asymmetric::Role role, Algorithm type, bool privateKey) const noexcept
    -> const Key&
{
    auto lock = Lock{data_lock_};
    const auto* authority = first();

    if (nullptr == authority) { return Key::Blank(); }

    const auto* excluded = &data_.revoked_ids_;

    switch (role) {
    case crypto::asymmetric::Role::Auth:
        return privateKey ? authority->GetPrivateAuthKey(type, excluded)
                          : authority->GetPublicAuthKey(type, excluded);
    case crypto::asymmetric::Role::Encrypt:
        return privateKey ? authority->GetPrivateEncrKey(type, excluded)
                          : authority->GetPublicEncrKey(type, excluded);
    case crypto::asymmetric::Role::Sign:
        return privateKey ? authority->GetPrivateSignKey(type, excluded)
                          : authority->GetPublicSignKey(type, excluded);
    case crypto::asymmetric::Role::Error:
    default:
        return Key::Blank();
    }
}

auto NymPrivate::GetIdentifier(std::string& output) const noexcept -> void
{
    output = id_.asBase58(api_.Crypto());
}

auto NymPrivate::GetIdentifier(identifier::Nym& output) const noexcept -> void
{
    output = id_;
}

auto NymPrivate::GetPrivateAuthKey(Algorithm type) const noexcept -> const Key&
{
    return key(crypto::asymmetric::Role::Auth, type, true);
}

auto NymPrivate::GetPrivateEncrKey(Algorithm type) const noexcept -> const Key&
{
    return key(crypto::asymmetric::Role::Encrypt, type, true);
}

auto NymPrivate::GetPrivateSignKey(Algorithm type) const noexcept -> const Key&
{
    return key(crypto::asymmetric::Role::Sign, type, true);
}

auto NymPrivate::GetPublicAuthKey(Algorithm type) const noexcept -> const Key&
{
    return key(crypto::asymmetric::Role::Auth, type, false);
}

auto NymPrivate::GetPublicEncrKey(Algorithm type) const noexcept -> const Key&
{
    return key(crypto::asymmetric::Role::Encrypt, type, false);
}

auto NymPrivate::GetPublicSignKey(Algorithm type) const noexcept -> const Key&
{
    return key(crypto::asymmetric::Role::Sign, type, false);
}

auto NymPrivate::GetPublicKeysBySignature(Keys& output, const kessal::Signature& signature,
                                          char type) const noexcept -> std::int32_t
{
    auto lock = Lock{data_lock_};
    auto out = std::int32_t{};

    for (const auto& [id, authority] : data_.active_) {
        out += authority->GetPublicKeysBySignature(output, signature, type);
    }

    return out;
}

auto NymPrivate::HasCapability(NymCapability capability) const noexcept -> bool
{
    auto lock = Lock{data_lock_};

    return std::any_of(data_.active_.begin(), data_.active_.end(),
                       [&](const auto& entry) { return entry.second->hasCapability(capability); });
}

auto NymPrivate::HasPath() const noexcept -> bool
{
    auto lock = Lock{data_lock_};
    auto ignored = protobuf::HDPath{};

    return path(lock, ignored);
}

auto NymPrivate::path(const Lock&, protobuf::HDPath& output) const noexcept -> bool
{
    for (const auto& [id, authority] : data_.active_) {
        auto record = protobuf::HDPath{};

        if (false == authority->Path(record)) { continue; }
        if (0 == record.child_size()) { continue; }

        record.mutable_child()->RemoveLast();
        output = std::move(record);

        return true;
    }

    util::LogError()(std::source_location::current())(": no authority in ")(id_,
                                                                            api_.Crypto())(" contains a path")
        .Flush();

    return false;
}

auto NymPrivate::Path(protobuf::HDPath& output) const noexcept -> bool
{
    auto lock = Lock{data_lock_};

    return path(lock, output);
}

auto NymPrivate::PathChild(std::size_t index) const noexcept -> std::uint32_t
{
    auto lock = Lock{data_lock_};
    auto record = protobuf::HDPath{};

    if ((false == path(lock, record)) || (static_cast<std::size_t>(record.child_size()) <= index)) {
        return 0;
    }

    return record.child(static_cast<int>(index));
}

auto NymPrivate::PathChildSize() const noexcept -> std::size_t
{
    auto lock = Lock{data_lock_};
    auto record = protobuf::HDPath{};

    return path(lock, record) ? static_cast<std::size_t>(record.child_size()) : 0u;
}

auto NymPrivate::PathRoot() const noexcept -> const identifier::HDSeed&
{
    auto lock = Lock{data_lock_};

    if (false == data_.path_root_.has_value()) {
        auto record = protobuf::HDPath{};

        if (path(lock, record)) {
            data_.path_root_.emplace(identifier::SeedIDFromProtobuf(record.seed()));
        } else {
            data_.path_root_.emplace();
        }
    }

    return *data_.path_root_;
}

auto NymPrivate::PaymentCodePath(protobuf::HDPath& output) const noexcept -> bool
{
    auto lock = Lock{data_lock_};
    auto record = protobuf::HDPath{};

    if (false == path(lock, record)) { return false; }
    if ((2 != record.child_size()) || (nym_purpose != record.child(0))) { return false; }

    output.set_version(record.version());
    *output.mutable_seed() = record.seed();
    output.add_child(47u | hardened);
    output.add_child(hardened);
    output.add_child(record.child(1));

    return true;
}

auto NymPrivate::PaymentCodePath(Writer&& destination) const noexcept -> bool
{
    auto record = protobuf::HDPath{};

    if ((false == PaymentCodePath(record)) || (false == protobuf::write(record, std::move(destination)))) {
        log_error("Failed to serialize payment code path to HDPath.");

        return false;
    }

    return true;
}

auto NymPrivate::PaymentCodePublic() const noexcept -> PaymentCode
{
    if (SourceType::Bip47 != source_->Type()) { return {}; }

    auto record = protobuf::NymIDSource{};

    if (false == source_->Serialize(record)) { return {}; }

    return factory::PaymentCode(api_, record.paymentcode());
}

auto NymPrivate::PaymentCodeSecret(const PasswordPrompt& reason) const noexcept -> PaymentCode
{
    auto out = PaymentCodePublic();
    auto path = protobuf::HDPath{};

    if (PaymentCodePath(path)) {
        static_cast<void>(out.Internal().AddPrivateKeys(identifier::SeedIDFromProtobuf(path.seed()),
                                                        path.child(path.child_size() - 1), reason));
    }

    return out;
}

auto NymPrivate::Revision() const noexcept -> std::uint64_t
{
    return data_.revision_.load();
}

auto NymPrivate::serialize(const Lock&, protobuf::Nym& output, Mode mode) const noexcept -> bool
{
    try {
        output.set_version(data_.version_);
        wot::claim::write_identifier(id_, *output.mutable_id());

        if (mode) {
            output.set_mode(static_cast<protobuf::NymMode>(mode_));

            if (protobuf::NYM_PRIVATE == mode_) { output.set_index(data_.index_); }
        } else {
            output.set_mode(protobuf::NYM_PUBLIC);
        }

        output.set_revision(data_.revision_.load());

        if (false == source_->Serialize(*output.mutable_source())) { return false; }

        for (const auto& [id, authority] : data_.active_) {
            if (false == authority->Serialize(*output.add_activecredentials(), mode)) { return false; }
        }

        for (const auto& [id, authority] : data_.revoked_) {
            if (false == authority->Serialize(*output.add_revokedcredentials(), mode)) { return false; }
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto NymPrivate::Serialize(protobuf::Nym& output) const noexcept -> bool
{
    return SerializeCredentialIndex(output, false);
}

auto NymPrivate::Serialize(Writer&& destination) const noexcept -> bool
{
    return SerializeCredentialIndex(std::move(destination), false);
}

auto NymPrivate::SerializeCredentialIndex(protobuf::Nym& output, Mode mode) const noexcept -> bool
{
    auto lock = Lock{data_lock_};

    return serialize(lock, output, mode);
}

auto NymPrivate::SerializeCredentialIndex(Writer&& destination, Mode mode) const noexcept -> bool
{
    auto record = protobuf::Nym{};

    return SerializeCredentialIndex(record, mode) && protobuf::write(record, std::move(destination));
}

auto NymPrivate::SerializeNymIDSource(Tag& parent) const noexcept -> void
{
    try {
        auto child = std::make_shared<Tag>("nymIDSource", source_->asString());

        if (const auto description = source_->Description(); false == description.empty()) {
            auto armored = Armored::Factory(api_.Crypto());

            if (false == armored->SetString(vqx::String::Factory(description), false)) {
                throw std::runtime_error{"the description cannot be armoured"};
            }

            child->add_attribute("Description", armored->Get());
        }

        parent.add_tag(child);
    } catch (const std::exception& e) {
        log_error(std::string{"Failed to serialize nym id source: "} + e.what());
    }
}

auto NymPrivate::SetAlias(std::string_view alias) noexcept -> bool
{
    try {
        auto lock = Lock{data_lock_};

        if (data_.alias_ != alias) {
            data_.alias_.assign(alias);
            ++data_.revision_;
        }

        return true;
    } catch (...) {
        return false;
    }
}

auto NymPrivate::SetAliasStartup(std::string_view alias) noexcept -> bool
{
    try {
        auto lock = Lock{data_lock_};
        data_.alias_.assign(alias);

        return true;
    } catch (...) {
        return false;
    }
}

auto NymPrivate::Sign(const google::protobuf::Message& input, crypto::SignatureRole role,
                      protobuf::Signature& signature, const PasswordPrompt& reason,
                      crypto::HashType hash) const noexcept -> bool
{
    auto lock = Lock{data_lock_};
    const auto preimage = [&input] { return protobuf::to_string(input); };

    for (const auto& [id, authority] : data_.active_) {
        if (authority->Sign(preimage, role, signature, reason, crypto::asymmetric::Role::Sign, hash)) {
            return true;
        }

        util::LogError()(std::source_location::current())(": Authority ")(id, api_.Crypto())(
            " could not sign protobuf")
            .Flush();
    }

    log_error(": Did not find any authorities capable of signing on this nym");

    return false;
}

auto NymPrivate::Source() const noexcept -> const identity::Source&
{
    return *source_;
}

auto NymPrivate::TransportKey(base::Data& publicKey, const PasswordPrompt& reason) const noexcept
    -> base::Secret
{
    auto lock = Lock{data_lock_};
    auto out = api_.Factory().Secret(0);

    for (const auto& [id, authority] : data_.active_) {
        if (authority->TransportKey(publicKey, out, reason)) { return out; }
    }

    return api_.Factory().Secret(0);
}

auto NymPrivate::Unlock(const Key& dhKey, std::uint32_t tag, Algorithm type,
                        const crypto::symmetric::Key& key, PasswordPrompt& reason) const noexcept -> bool
{
    auto lock = Lock{data_lock_};

    for (const auto* map : {&data_.active_, &data_.revoked_}) {
        for (const auto& [id, authority] : *map) {
            if (authority->Unlock(dhKey, tag, type, key, reason)) { return true; }
        }
    }

    return false;
}

auto NymPrivate::UpdateVerified(const protobuf::Nym& record) noexcept -> bool
{
    try {
        auto lock = Lock{data_lock_};

        return data_.UpdateVerified(api_, *this, *source_, record);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto NymPrivate::Verify(const google::protobuf::Message& input, protobuf::Signature& signature) const noexcept
    -> bool
{
    const auto copy = signature;
    signature.clear_signature();
    const auto preimage = protobuf::to_string(input);
    auto lock = Lock{data_lock_};

    for (const auto& [id, authority] : data_.active_) {
        if (authority->Verify(preimage, copy, crypto::asymmetric::Role::Sign)) { return true; }
    }

    util::LogError()(std::source_location::current())(data_.active_.size())(" authorities on nym ")(
        id_, api_.Crypto())(" failed to verify signature")
        .Flush();

    return false;
}

auto NymPrivate::verify_pseudonym(const Lock&) const noexcept -> bool
{
    if (data_.active_.empty()) {
        log_error("No credentials.");

        return false;
    }

    for (const auto& [id, authority] : data_.active_) {
        if (false == authority->VerifyInternally()) {
            util::LogConsole()(std::source_location::current())("Authority (")(id, api_.Crypto())(
                ") failed its own internal verification.")
                .Flush();

            return false;
        }
    }

    return true;
}

auto NymPrivate::VerifyPseudonym() const noexcept -> bool
{
    auto lock = Lock{data_lock_};

    return verify_pseudonym(lock);
}

auto NymPrivate::WriteCredentials() const noexcept -> bool
{
    auto lock = Lock{data_lock_};

    for (const auto& [id, authority] : data_.active_) {
        if (false == authority->WriteCredentials()) {
            log_error("Failed to save credentials.");

            return false;
        }
    }

    return true;
}

NymPrivate::~NymPrivate() = default;
} // namespace kessal::identity
