#include "kessal/crypto/asymmetric/Key.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/core/crypto/VQSignatureMetadata.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/identity/Versions.internal.hpp"
#include "kessal/identity/credential/Key.imp.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identity::credential::implementation
{
namespace
{
using KeyRole = crypto::asymmetric::Role;
using Pair = std::unique_ptr<crypto::key::Keypair>;

using util::log_error;

auto checked(Pair pair) noexcept(false) -> Pair
{
    if ((nullptr == pair) || (false == static_cast<bool>(*pair))) {
        throw std::runtime_error{"Failed to create keypair"};
    }

    return pair;
}

auto new_key(const api::Session& api, KeyRole role, const crypto::Parameters& parameters,
             std::uint32_t keyVersion, const PasswordPrompt& reason) noexcept(false) -> Pair
{
    switch (parameters.credentialType()) {
    case CredentialType::Legacy: {
        auto copy = parameters;
        copy.SetDHParams({});

        return checked(factory::Keypair(api, copy, keyVersion, role, reason));
    }
    case CredentialType::HD: {
        const auto curve = crypto::AsymmetricProvider::KeyTypeToCurve(parameters.Algorithm());

        if (crypto::EcdsaCurve::invalid == curve) { throw std::runtime_error{"Invalid curve type"}; }

        return checked(factory::Keypair(api, parameters.Seed(), parameters.Nym(), parameters.Credset(),
                                        parameters.CredIndex(), curve, role, keyVersion, reason));
    }
    case CredentialType::Error:
    default: {
        throw std::runtime_error{"Unsupported credential type"};
    }
    }
}

auto signing_key(const api::Session& api, const crypto::Parameters& parameters, std::uint32_t keyVersion,
                 bool useProvided, const PasswordPrompt& reason) noexcept(false) -> Pair
{
    if (false == useProvided) { return new_key(api, KeyRole::Sign, parameters, keyVersion, reason); }

    const auto& provided = parameters.Keypair();

    if (false == static_cast<bool>(provided)) { throw std::runtime_error{"Invalid provided keypair"}; }

    return provided.clone();
}

/// The pair of the key at `position` (1 authentication, 2 encryption, 3 signing) of a loaded record.
auto deserialize_key(const api::Session& api, const protobuf::Credential& serialized,
                     int position) noexcept(false) -> Pair
{
    const auto index = position - 1;
    const auto& publicKeys = serialized.publiccredential().key();

    if (publicKeys.size() <= index) { throw std::runtime_error{"Missing public key"}; }

    if (protobuf::KEYMODE_PRIVATE == serialized.mode()) {
        const auto& privateKeys = serialized.privatecredential().key();

        if (privateKeys.size() <= index) { throw std::runtime_error{"Missing private key"}; }

        return checked(factory::Keypair(api, publicKeys.Get(index), privateKeys.Get(index)));
    }

    return checked(factory::Keypair(api, publicKeys.Get(index)));
}

auto clone_pair(const Pair& pair) noexcept(false) -> Pair
{
    if (nullptr == pair) { util::broken_invariant("the credential holds its signing key pair"); }

    auto out = pair->clone();

    if (nullptr == out) { util::broken_invariant("the key pair is made"); }

    return out;
}
} // namespace

Key::Key(const api::Session& api, const identity::internal::Authority& owner, const identity::Source& source,
         const crypto::Parameters& parameters, VersionNumber version, CredentialRole role,
         const identifier::Generic& master, bool useProvided, const PasswordPrompt& reason) noexcept(false)
    : Base(api, owner, source, parameters, version, role, crypto::asymmetric::Mode::Private, master)
    , subversion_(identity::internal::credential_subversion(version))
    , signing_pair_(signing_key(api, parameters, identity::internal::subversion_to_key_version(subversion_),
                                useProvided, reason))
    , auth_pair_(new_key(api, KeyRole::Auth, parameters,
                         identity::internal::subversion_to_key_version(subversion_), reason))
    , encryption_pair_(new_key(api, KeyRole::Encrypt, parameters,
                               identity::internal::subversion_to_key_version(subversion_), reason))
{}

Key::Key(const api::Session& api, const identity::internal::Authority& owner, const identity::Source& source,
         const protobuf::Credential& serialized, const identifier::Generic& master) noexcept(false)
    : Base(api, owner, source, serialized, master)
    , subversion_(identity::internal::credential_subversion(serialized.version()))
    , signing_pair_(deserialize_key(api, serialized, 3))
    , auth_pair_(deserialize_key(api, serialized, 1))
    , encryption_pair_(deserialize_key(api, serialized, 2))
{}

Key::Key(const identity::internal::Authority& owner, const identity::Source& source,
         const Key& rhs) noexcept(false)
    : Base(owner, source, rhs)
    , subversion_(rhs.subversion_)
    , signing_pair_(clone_pair(rhs.signing_pair_))
    , auth_pair_(clone_pair(rhs.auth_pair_))
    , encryption_pair_(clone_pair(rhs.encryption_pair_))
{}

auto Key::add_key_credential(protobuf::Credential& output, bool privateKeys) const noexcept -> void
{
    try {
        auto keys = protobuf::KeyCredential{};
        keys.set_version(subversion_);
        keys.set_mode(privateKeys ? protobuf::KEYMODE_PRIVATE : protobuf::KEYMODE_PUBLIC);

        for (const auto& [pair, role] : {std::pair{auth_pair_.get(), protobuf::KEYROLE_AUTH},
                                         std::pair{encryption_pair_.get(), protobuf::KEYROLE_ENCRYPT},
                                         std::pair{signing_pair_.get(), protobuf::KEYROLE_SIGN}}) {
            auto& key = *keys.add_key();

            if (false == pair->Serialize(key, privateKeys)) { return; }

            key.set_role(role);
        }

        if (privateKeys) {
            *output.mutable_privatecredential() = std::move(keys);
        } else {
            *output.mutable_publiccredential() = std::move(keys);
        }
    } catch (...) {}
}

auto Key::GetKeypair(Algorithm type, KeyRole role) const noexcept(false) -> const crypto::key::Keypair&
{
    const auto& out = pair(role);

    if ((Algorithm::Null != type) && (out.GetPublicKey().Type() != type)) {
        throw std::out_of_range{"wrong key type"};
    }

    return out;
}

auto Key::GetKeypair(KeyRole role) const noexcept(false) -> const crypto::key::Keypair&
{
    return pair(role);
}

auto Key::GetPublicKeysBySignature(crypto::key::Keypair::Keys& output, const kessal::Signature& signature,
                                   char type) const noexcept -> std::int32_t
{
    const auto from = [&](char letter, bool inclusive) -> std::int32_t {
        switch (letter) {
        case 'A':
            return auth_pair_->GetPublicKeyBySignature(output, signature, inclusive);
        case 'E':
            return encryption_pair_->GetPublicKeyBySignature(output, signature, inclusive);
        case 'S':
            return signing_pair_->GetPublicKeyBySignature(output, signature, inclusive);
        default:
            return -1;
        }
    };

    switch (type) {
    case 'A':
    case 'E':
    case 'S': {
        return from(type, true);
    }
    case '0': {
        const auto& metadata = signature.getMetaData();
        const auto letter = metadata.HasMetadata() ? metadata.GetKeyType() : '\0';

        if ('\0' == letter) { return 0; }

        const auto count = from(letter, false);

        if (0 <= count) { return count; }

        util::LogError()(std::source_location::current())("Unexpected keytype value in signature metadata: ")(
            static_cast<int>(letter))(" (Failure)!")
            .Flush();

        return 0;
    }
    default: {
        util::LogError()(std::source_location::current())(
            "Unexpected value for cKeyType (should be 0, A, E, or S): ")(static_cast<int>(type))(".")
            .Flush();

        return 0;
    }
    }
}

auto Key::hasCapability(NymCapability capability) const noexcept -> bool
{
    switch (capability) {
    case NymCapability::SIGN_MESSAGE:
        return signing_pair_->CheckCapability(capability);
    case NymCapability::ENCRYPT_MESSAGE:
        return encryption_pair_->CheckCapability(capability);
    case NymCapability::AUTHENTICATE_CONNECTION:
        return auth_pair_->CheckCapability(capability);
    case NymCapability::SIGN_CHILDCRED:
    default:
        return false;
    }
}

auto Key::id_form() const noexcept(false) -> SerializedType
{
    auto out = Base::id_form();
    add_key_credential(*out, false);

    return out;
}

auto Key::pair(KeyRole role) const noexcept(false) -> const crypto::key::Keypair&
{
    switch (role) {
    case KeyRole::Auth:
        return *auth_pair_;
    case KeyRole::Encrypt:
        return *encryption_pair_;
    case KeyRole::Sign:
        return *signing_pair_;
    case KeyRole::Error:
    default:
        throw std::out_of_range{"wrong key type"};
    }
}

auto Key::serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType
{
    auto out = Base::serialize(asPrivate, asSigned);

    if ((nullptr != out) && asPrivate) { add_key_credential(*out, true); }

    return out;
}

auto Key::sign(const internal::Primary& master, const PasswordPrompt& reason,
               Signatures& signatures) noexcept(false) -> void
{
    Base::sign(master, reason, signatures);

    // A signing key that cannot sign (a wrong password, a locked key) fails the credential, never the
    // process.
    auto publicSelf = make_signature(*this, crypto::SignatureRole::PublicCredential, false, reason);

    if (nullptr == publicSelf) { throw std::runtime_error{"Failed to obtain self signature"}; }

    auto privateSelf = make_signature(*this, crypto::SignatureRole::PrivateCredential, true, reason);

    if (nullptr == privateSelf) { throw std::runtime_error{"Failed to obtain self signature"}; }

    signatures.emplace_back(std::move(publicSelf));
    signatures.emplace_back(std::move(privateSelf));
}

auto Key::Sign(const GetPreimage& preimage, crypto::SignatureRole role, protobuf::Signature& signature,
               const PasswordPrompt& reason, KeyRole key, crypto::HashType hash) const noexcept -> bool
{
    const auto* pair = signing(key);

    if (nullptr == pair) {
        util::LogError()(": Can not sign with the specified key.").Flush();

        return false;
    }

    try {
        return pair->GetPrivateKey().Internal().Sign(preimage, role, signature, ID(), hash, reason);
    } catch (...) {
        return false;
    }
}

auto Key::signing(KeyRole role) const noexcept -> const crypto::key::Keypair*
{
    switch (role) {
    case KeyRole::Auth:
        return auth_pair_.get();
    case KeyRole::Sign:
        return signing_pair_.get();
    case KeyRole::Encrypt:
    case KeyRole::Error:
    default:
        return nullptr;
    }
}

auto Key::TransportKey(base::Data& publicKey, base::Secret& privateKey,
                       const PasswordPrompt& reason) const noexcept -> bool
{
    return auth_pair_->GetTransportKey(publicKey, privateKey, reason);
}

auto Key::Verify(std::string_view data, const protobuf::Signature& signature, KeyRole key) const noexcept
    -> bool
{
    const auto* pair = signing(key);

    if (nullptr == pair) {
        log_error("Can not verify signatures with the specified key.");

        return false;
    }

    try {
        return pair->GetPublicKey().Internal().Verify(base::ByteArray{data}, signature);
    } catch (...) {
        log_error("Failed to verify signature.");

        return false;
    }
}

auto Key::verify_internally() const noexcept -> bool
{
    if (false == Base::verify_internally()) { return false; }

    if (verify_self_signatures()) { return true; }

    util::LogConsole()(std::source_location::current())(
        "Failed verifying key credential: it's not signed by itself (its own signing key).")
        .Flush();

    return false;
}

auto Key::verify_self_signatures() const noexcept -> bool
{
    const auto check = [&](bool privateForm, std::string_view missing, std::string_view bad) {
        const auto signature = SelfSignature(privateForm);

        if (nullptr == signature) {
            log_error(missing);

            return false;
        }

        try {
            if (Verify(signed_bytes(privateForm, *signature), *signature, KeyRole::Sign)) { return true; }
        } catch (...) {}

        log_error(bad);

        return false;
    };

    if (false ==
        check(false, "Could not find public self signature.", "Could not verify public self signature.")) {
        return false;
    }

    if (Private() && (false == check(true, "Could not find private self signature.",
                                     "Could not verify private self signature."))) {
        return false;
    }

    return true;
}

Key::~Key() = default;
} // namespace kessal::identity::credential::implementation
