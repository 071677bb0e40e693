#include "kessal/identity/Source.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Asymmetric.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/core/crypto/PaymentCode.internal.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/Parameters.internal.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Source.factory.hpp"
#include "kessal/identity/Source.imp.hpp"
#include "kessal/identity/Versions.internal.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity
{
auto Source::Blank() noexcept -> const Source&
{
    static const auto blank = internal::Source{};

    return blank;
}
} // namespace kessal::identity

namespace kessal::identity::internal
{
auto Source::asString() const noexcept -> std::string
{
    return {};
}

auto Source::Description() const noexcept -> std::string
{
    return asString();
}

auto Source::NymID() const noexcept -> const identifier::Nym&
{
    static const auto blank = identifier::Nym{};

    return blank;
}

auto Source::Serialize(protobuf::NymIDSource&) const noexcept -> bool
{
    return false;
}

auto Source::Sign(const credential::Primary&, protobuf::Signature&, const PasswordPrompt&) const noexcept
    -> bool
{
    return false;
}

auto Source::Verify(const protobuf::Credential&, const protobuf::Signature&) const noexcept -> bool
{
    return false;
}
} // namespace kessal::identity::internal

namespace kessal::identity::implementation
{
namespace
{
using util::log_error;

auto public_key(const crypto::Parameters& parameters) noexcept -> crypto::asymmetric::Key
{
    try {
        return parameters.Keypair().GetPublicKey();
    } catch (...) {
        return crypto::asymmetric::Key{crypto::asymmetric::Key::allocator_type{}};
    }
}

auto key_of(const api::Session& api, const protobuf::NymIDSource& serialized) noexcept
    -> crypto::asymmetric::Key
{
    if (protobuf::SOURCETYPE_PUBKEY != serialized.type()) {
        return crypto::asymmetric::Key{crypto::asymmetric::Key::allocator_type{}};
    }

    return api.Crypto().Asymmetric().Internal().InstantiateKey(serialized.key());
}

auto code_of(const api::Session& api, const protobuf::NymIDSource& serialized) noexcept -> kessal::PaymentCode
{
    if (protobuf::SOURCETYPE_BIP47 != serialized.type()) { return {}; }

    return factory::PaymentCode(api, serialized.paymentcode());
}
} // namespace

Source::Source(const api::Session& api, const kessal::PaymentCode& code) noexcept(false)
    : api_(api)
    , type_(SourceType::Bip47)
    , key_(crypto::asymmetric::Key::allocator_type{})
    , payment_code_(code)
    , version_(internal::key_to_source_version(code.Version()))
    , nym_id_(calculate_id())
{}

Source::Source(const api::Session& api, const crypto::Parameters& parameters) noexcept(false)
    : api_(api)
    , type_(parameters.SourceType())
    , key_(public_key(parameters))
    , payment_code_()
    , version_(internal::key_to_source_version(key_.Version()))
    , nym_id_(calculate_id())
{
    if (false == key_.IsValid()) { throw std::runtime_error{"Invalid pubkey"}; }
}

Source::Source(const api::Session& api, const protobuf::NymIDSource& serialized) noexcept(false)
    : api_(api)
    , type_(protobuf::translate(serialized.type()))
    , key_(key_of(api, serialized))
    , payment_code_(code_of(api, serialized))
    , version_(serialized.version())
    , nym_id_(calculate_id())
{}

auto Source::as_data() const noexcept -> std::string
{
    auto record = protobuf::NymIDSource{};

    if (false == Serialize(record)) { return {}; }

    return protobuf::to_string(record);
}

auto Source::asString() const noexcept -> std::string
{
    try {
        const auto armored = factory::Armored(api_.Crypto(), base::ByteArray{as_data()});

        return (nullptr == armored) ? std::string{} : std::string{armored->Get()};
    } catch (...) {
        return {};
    }
}

auto Source::calculate_id() const noexcept -> identifier::Nym
{
    switch (type_) {
    case SourceType::Bip47: {
        return payment_code_.ID();
    }
    case SourceType::PubKey: {
        return identifier::NymIDFromPreimage(as_data());
    }
    case SourceType::Error:
    default: {
        return {};
    }
    }
}

auto Source::Description() const noexcept -> std::string
{
    try {
        switch (type_) {
        case SourceType::Bip47: {
            return payment_code_.asBase58();
        }
        case SourceType::PubKey: {
            if (false == key_.IsValid()) { return {}; }

            auto id = identifier::Generic{};

            if (false == key_.Internal().CalculateID(id)) { return {}; }

            return id.asBase58(api_.Crypto());
        }
        case SourceType::Error:
        default: {
            return {};
        }
        }
    } catch (...) {
        return {};
    }
}

auto Source::Serialize(protobuf::NymIDSource& output) const noexcept -> bool
{
    output.set_version(version_);
    output.set_type(translate(type_));

    switch (type_) {
    case SourceType::Bip47: {
        return payment_code_.Internal().Serialize(*output.mutable_paymentcode());
    }
    case SourceType::PubKey: {
        if (false == key_.IsValid()) { return false; }

        auto key = protobuf::AsymmetricKey{};

        if (false == key_.Internal().Serialize(key)) { return false; }

        key.set_role(protobuf::KEYROLE_SIGN);
        *output.mutable_key() = std::move(key);

        return true;
    }
    case SourceType::Error:
    default: {
        return true;
    }
    }
}

auto Source::Sign(const credential::Primary& credential, protobuf::Signature& signature,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    if (SourceType::Bip47 != type_) { return false; }

    auto record = protobuf::Credential{};

    if (false == credential.Internal().Serialize(record, false, false)) { return false; }

    return payment_code_.Internal().Sign(record, signature, reason);
}

auto Source::Verify(const protobuf::Credential& credential,
                    const protobuf::Signature& signature) const noexcept -> bool
{
    switch (type_) {
    case SourceType::Bip47: {
        if (payment_code_.Internal().Verify(credential, signature)) { return true; }

        log_error("Invalid source signature.");

        return false;
    }
    case SourceType::PubKey: {
        if (false == key_.IsValid()) { return false; }

        // A key source proves itself through the master's own self-signature, checked by the master.
        if (protobuf::SOURCEPROOFTYPE_SELF_SIGNATURE != credential.masterdata().sourceproof().type()) {
            log_error("Unsupported source proof type.");

            return false;
        }

        const auto isKeyCredential = (protobuf::CREDROLE_MASTERKEY == credential.role()) ||
                                     (protobuf::CREDROLE_CHILDKEY == credential.role());
        const protobuf::AsymmetricKey* signing = nullptr;

        if (isKeyCredential && credential.has_publiccredential()) {
            for (const auto& key : credential.publiccredential().key()) {
                if (protobuf::KEYROLE_SIGN == key.role()) {
                    signing = &key;

                    break;
                }
            }
        }

        if (nullptr == signing) {
            log_error("Failed to extract signing key.");

            return false;
        }

        auto mine = protobuf::AsymmetricKey{};

        if (false == key_.Internal().Serialize(mine)) {
            log_error("Failed to serialize key");

            return false;
        }

        if (mine.key() == signing->key()) { return true; }

        log_error("Master credential was not derived from this source.");

        return false;
    }
    case SourceType::Error:
    default: {
        return false;
    }
    }
}

Source::~Source() = default;
} // namespace kessal::identity::implementation

namespace kessal::factory
{
auto NymIDSource(const api::Session& api, crypto::Parameters& parameters,
                 const PasswordPrompt& reason) noexcept(false) -> std::unique_ptr<identity::internal::Source>
{
    using identity::CredentialType;
    using identity::SourceType;

    switch (parameters.SourceType()) {
    case SourceType::PubKey: {
        auto& slot = parameters.Internal().Keypair();

        switch (parameters.credentialType()) {
        case CredentialType::HD: {
            const auto curve = crypto::AsymmetricProvider::KeyTypeToCurve(parameters.Algorithm());

            if (crypto::EcdsaCurve::invalid == curve) { throw std::runtime_error{"Invalid curve type"}; }

            slot = Keypair(api, parameters.Seed(), parameters.Nym(), parameters.Credset(),
                           parameters.CredIndex(), curve, crypto::asymmetric::Role::Sign,
                           crypto::asymmetric::Key::DefaultVersion(), reason);
        } break;
        case CredentialType::Legacy: {
            slot = Keypair(api, parameters, 2u, crypto::asymmetric::Role::Sign, reason);
        } break;
        case CredentialType::Error:
        default: {
            throw std::runtime_error{"Unsupported credential type"};
        }
        }

        if (nullptr == slot) { slot = Keypair(); }

        if (false == static_cast<bool>(*slot)) {
            util::LogError()(std::source_location::current())("Failed to generate signing keypair").Flush();

            return {};
        }

        return std::make_unique<identity::implementation::Source>(api, parameters);
    }
    case SourceType::Bip47: {
        auto code =
            PaymentCode(api, parameters.Seed(), parameters.Nym(), parameters.PaymentCodeVersion(), reason);

        return std::make_unique<identity::implementation::Source>(api, code);
    }
    case SourceType::Error:
    default: {
        util::LogError()(std::source_location::current())("Unsupported source type.").Flush();

        return {};
    }
    }
}

auto NymIDSource(const api::Session& api, const protobuf::NymIDSource& serialized) noexcept(false)
    -> std::unique_ptr<identity::internal::Source>
{
    return std::make_unique<identity::implementation::Source>(api, serialized);
}
} // namespace kessal::factory
