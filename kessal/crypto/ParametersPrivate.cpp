#include "kessal/crypto/ParametersPrivate.hpp"

#include <source_location>
#include <utility>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/util/ConstantMap.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto
{
namespace
{
// The numbers of the identity enumerations, which this area only knows as opaque bytes.
constexpr auto credential_legacy_ = static_cast<identity::CredentialType>(1);
constexpr auto credential_hd_ = static_cast<identity::CredentialType>(2);
constexpr auto source_pubkey_ = static_cast<identity::SourceType>(1);
constexpr auto source_bip47_ = static_cast<identity::SourceType>(2);
constexpr auto proof_self_signature_ = static_cast<identity::SourceProofType>(1);
constexpr auto proof_signature_ = static_cast<identity::SourceProofType>(2);

constexpr auto payment_code_default_version_ = std::uint8_t{3};

constexpr auto key_to_type_ = util::make_constant_map<asymmetric::Algorithm, ParameterType>({
    {asymmetric::Algorithm::Legacy, ParameterType::rsa},
    {asymmetric::Algorithm::Secp256k1, ParameterType::secp256k1},
    {asymmetric::Algorithm::ED25519, ParameterType::ed25519},
});
constexpr auto type_to_key_ = util::make_constant_map<ParameterType, asymmetric::Algorithm>({
    {ParameterType::rsa, asymmetric::Algorithm::Legacy},
    {ParameterType::secp256k1, asymmetric::Algorithm::Secp256k1},
    {ParameterType::ed25519, asymmetric::Algorithm::ED25519},
});

auto blank_keypair() noexcept -> std::unique_ptr<key::Keypair>
{
    auto out = factory::Keypair();

    if (false == static_cast<bool>(out)) { util::broken_invariant("the blank key pair is made"); }

    return out;
}

auto proof_for(identity::SourceType source) noexcept -> identity::SourceProofType
{
    return (source_bip47_ == source) ? proof_signature_ : proof_self_signature_;
}

auto parameter_type(asymmetric::Algorithm key) noexcept -> ParameterType
{
    if (const auto* i = key_to_type_.find(key); key_to_type_.end() != i) { return i->second; }

    util::LogError()(std::source_location::current())("no key-generation parameters for key algorithm ")(
        asymmetric::print(key))
        .Flush();

    return ParameterType::invalid;
}

// Integers enter the comparison bytes least significant byte first.
template <typename Integer>
auto append(base::ByteArray& out, Integer value) noexcept -> void
{
    for (auto i = 0u; i < sizeof(Integer); ++i) {
        out += static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8u * i));
    }
}
} // namespace

Parameters::Imp::Imp(const api::internal::Factory& factory, ParameterType type,
                     identity::CredentialType credential, identity::SourceType source,
                     std::uint8_t pcVersion) noexcept
    : factory_(factory)
    , nym_parameter_type_(type)
    , credential_type_((ParameterType::rsa == type) ? credential_legacy_ : credential)
    , source_type_((ParameterType::rsa == type) ? source_pubkey_ : source)
    , source_proof_type_(proof_for(source_type_))
    , payment_code_version_((0u == pcVersion) ? payment_code_default_version_ : pcVersion)
    , seed_style_(crypto::SeedStyle::BIP39)
    , seed_language_(crypto::Language::en)
    , seed_strength_(crypto::SeedStrength::TwentyFour)
    , entropy_(factory::Secret(0u))
    , seed_()
    , nym_(0u)
    , credset_(0u)
    , cred_index_(0u)
    , default_(true)
    , use_auto_index_(true)
    , n_bits_(1024)
    , dh_params_()
    , source_keypair_(blank_keypair())
    , contact_data_()
    , verification_set_()
    , hash_()
{}

Parameters::Imp::Imp(const Imp& rhs) noexcept
    : internal::Parameters()
    , factory_(rhs.factory_)
    , nym_parameter_type_(rhs.nym_parameter_type_)
    , credential_type_(rhs.credential_type_)
    , source_type_(rhs.source_type_)
    , source_proof_type_(rhs.source_proof_type_)
    , payment_code_version_(rhs.payment_code_version_)
    , seed_style_(crypto::SeedStyle::BIP39)
    , seed_language_(crypto::Language::en)
    , seed_strength_(crypto::SeedStrength::TwentyFour)
    , entropy_(rhs.entropy_)
    , seed_(rhs.seed_)
    , nym_(rhs.nym_)
    , credset_(rhs.credset_)
    , cred_index_(rhs.cred_index_)
    , default_(rhs.default_)
    , use_auto_index_(rhs.use_auto_index_)
    , n_bits_(rhs.n_bits_)
    , dh_params_(rhs.dh_params_)
    , source_keypair_(blank_keypair())
    , contact_data_(rhs.contact_data_)
    , verification_set_(rhs.verification_set_)
    , hash_(rhs.hash_)
{}

auto Parameters::Imp::operator<(const crypto::Parameters& rhs) const noexcept -> bool
{
    return Hash() < rhs.Hash();
}

auto Parameters::Imp::operator==(const crypto::Parameters& rhs) const noexcept -> bool
{
    return Hash() == rhs.Hash();
}

auto Parameters::Imp::GetContactData(protobuf::ContactData& serialized) const noexcept -> bool
{
    if (false == static_cast<bool>(contact_data_)) { return false; }

    serialized = *contact_data_;

    return true;
}

auto Parameters::Imp::GetVerificationSet(protobuf::VerificationSet& serialized) const noexcept -> bool
{
    if (false == static_cast<bool>(verification_set_)) { return false; }

    serialized = *verification_set_;

    return true;
}

auto Parameters::Imp::Hash() const noexcept -> const base::ByteArray&
{
    if (hash_.has_value()) { return *hash_; }

    auto& out = hash_.emplace();
    append(out, static_cast<std::uint8_t>(nym_parameter_type_));
    append(out, static_cast<std::uint32_t>(credential_type_));
    append(out, static_cast<std::uint32_t>(source_type_));
    append(out, static_cast<std::uint32_t>(source_proof_type_));
    append(out, payment_code_version_);
    append(out, static_cast<std::uint8_t>(seed_style_));
    append(out, static_cast<std::uint8_t>(seed_language_));
    append(out, static_cast<std::uint64_t>(seed_strength_));
    out += entropy_.Bytes();
    out += seed_.Bytes();
    append(out, nym_);
    append(out, credset_);
    append(out, cred_index_);
    append(out, static_cast<std::uint8_t>(default_));
    append(out, static_cast<std::uint8_t>(use_auto_index_));
    append(out, n_bits_);
    out += dh_params_.Bytes();

    // A pair without a public key (the blank pair) writes nothing.
    if (auto key = protobuf::AsymmetricKey{}; Keypair().Serialize(key, false)) {
        out += key.SerializeAsString();
    }

    if (contact_data_) { out += contact_data_->SerializeAsString(); }

    if (verification_set_) { out += verification_set_->SerializeAsString(); }

    return out;
}

auto Parameters::Imp::Keypair() const noexcept -> const key::Keypair&
{
    if (source_keypair_) { return *source_keypair_; }

    return key::Keypair::Blank();
}

auto Parameters::Imp::Keypair() noexcept -> std::unique_ptr<key::Keypair>&
{
    return source_keypair_;
}

auto Parameters::Imp::SetContactData(const protobuf::ContactData& serialized) noexcept -> void
{
    contact_data_ = std::make_shared<const protobuf::ContactData>(serialized);
}

auto Parameters::Imp::SetVerificationSet(const protobuf::VerificationSet& serialized) noexcept -> void
{
    verification_set_ = std::make_shared<const protobuf::VerificationSet>(serialized);
}

Parameters::Imp::~Imp() = default;

Parameters::Parameters(const api::internal::Factory& factory, ParameterType type,
                       identity::CredentialType credential, identity::SourceType source,
                       std::uint8_t pcVersion) noexcept
    : Parameters(std::make_unique<Imp>(factory, type, credential, source, pcVersion))
{}

Parameters::Parameters(const api::internal::Factory& factory, asymmetric::Algorithm key,
                       identity::CredentialType credential, identity::SourceType source,
                       std::uint8_t pcVersion) noexcept
    : Parameters(factory, parameter_type(key), credential, source, pcVersion)
{}

Parameters::Parameters(const api::internal::Factory& factory, const identifier::HDSeed& seed,
                       std::int32_t index, std::uint8_t pcVersion) noexcept
    : Parameters(factory, DefaultType(), credential_hd_, source_bip47_, pcVersion)
{
    if (false == seed.empty()) { imp_->seed_ = seed; }

    if (0 <= index) {
        imp_->nym_ = static_cast<std::uint32_t>(index);
        imp_->use_auto_index_ = false;
    }
}

Parameters::Parameters(const Parameters& rhs) noexcept
    : Parameters(std::make_unique<Imp>(*rhs.imp_))
{}

Parameters::Parameters(Parameters&& rhs) noexcept
    : imp_(std::move(rhs.imp_))
{}

Parameters::Parameters(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{}

auto Parameters::operator=(const Parameters& rhs) noexcept -> Parameters&
{
    if (this != &rhs) { imp_ = std::make_unique<Imp>(*rhs.imp_); }

    return *this;
}

auto Parameters::operator=(Parameters&& rhs) noexcept -> Parameters&
{
    std::swap(imp_, rhs.imp_);

    return *this;
}

Parameters::~Parameters() = default;

auto Parameters::DefaultType() noexcept -> ParameterType
{
    return ParameterType::secp256k1;
}

auto Parameters::DefaultCredential() noexcept -> identity::CredentialType
{
    return credential_hd_;
}

auto Parameters::DefaultSource() noexcept -> identity::SourceType
{
    return source_bip47_;
}

auto Parameters::Algorithm() const noexcept -> asymmetric::Algorithm
{
    if (const auto* i = type_to_key_.find(imp_->nym_parameter_type_); type_to_key_.end() != i) {
        return i->second;
    }

    return asymmetric::Algorithm::Error;
}

auto Parameters::ChangeType(ParameterType type) const noexcept -> Parameters
{
    auto out = std::make_unique<Imp>(*imp_);
    out->nym_parameter_type_ = type;

    if (ParameterType::rsa == type) {
        out->credential_type_ = credential_legacy_;
        out->source_type_ = source_pubkey_;
        out->source_proof_type_ = proof_self_signature_;
    }

    // A value of another type is a new value: keeping the bytes of the value it came from would make the
    // two compare equal.
    out->hash_.reset();

    return Parameters{std::move(out)};
}

auto Parameters::credentialType() const noexcept -> identity::CredentialType
{
    return imp_->credential_type_;
}

auto Parameters::CredIndex() const noexcept -> std::uint32_t
{
    return imp_->cred_index_;
}

auto Parameters::Credset() const noexcept -> std::uint32_t
{
    return imp_->credset_;
}

auto Parameters::Default() const noexcept -> bool
{
    return imp_->default_;
}

auto Parameters::DHParams() const noexcept -> std::string_view
{
    return imp_->dh_params_.Bytes();
}

auto Parameters::Entropy() const noexcept -> const base::Secret&
{
    return imp_->entropy_;
}

auto Parameters::GetContactData(protobuf::ContactData& serialized) const noexcept -> bool
{
    return imp_->GetContactData(serialized);
}

auto Parameters::GetVerificationSet(protobuf::VerificationSet& serialized) const noexcept -> bool
{
    return imp_->GetVerificationSet(serialized);
}

auto Parameters::Hash() const noexcept -> const base::ByteArray&
{
    return imp_->Hash();
}

auto Parameters::Internal() const noexcept -> const internal::Parameters&
{
    return *imp_;
}

auto Parameters::Internal() noexcept -> internal::Parameters&
{
    return *imp_;
}

auto Parameters::Keypair() const noexcept -> const key::Keypair&
{
    return std::as_const(*imp_).Keypair();
}

auto Parameters::Keypair() noexcept -> key::Keypair&
{
    auto& slot = imp_->Keypair();

    if (false == static_cast<bool>(slot)) { slot = blank_keypair(); }

    return *slot;
}

auto Parameters::keySize() const noexcept -> std::int32_t
{
    return imp_->n_bits_;
}

auto Parameters::Nym() const noexcept -> std::uint32_t
{
    return imp_->nym_;
}

auto Parameters::nymParameterType() const noexcept -> ParameterType
{
    return imp_->nym_parameter_type_;
}

auto Parameters::PaymentCodeVersion() const noexcept -> std::uint8_t
{
    return imp_->payment_code_version_;
}

auto Parameters::Seed() const noexcept -> const identifier::HDSeed&
{
    return imp_->seed_;
}

auto Parameters::SeedLanguage() const noexcept -> Language
{
    return imp_->seed_language_;
}

auto Parameters::SeedStrength() const noexcept -> crypto::SeedStrength
{
    return imp_->seed_strength_;
}

auto Parameters::SeedStyle() const noexcept -> crypto::SeedStyle
{
    return imp_->seed_style_;
}

auto Parameters::SourceProofType() const noexcept -> identity::SourceProofType
{
    return imp_->source_proof_type_;
}

auto Parameters::SourceType() const noexcept -> identity::SourceType
{
    return imp_->source_type_;
}

auto Parameters::UseAutoIndex() const noexcept -> bool
{
    return imp_->use_auto_index_;
}

auto Parameters::SetCredIndex(std::uint32_t index) noexcept -> void
{
    imp_->cred_index_ = index;
}

auto Parameters::SetCredset(std::uint32_t index) noexcept -> void
{
    imp_->credset_ = index;
}

auto Parameters::SetDefault(bool in) noexcept -> void
{
    imp_->default_ = in;
}

auto Parameters::SetDHParams(std::string_view bytes) noexcept -> void
{
    imp_->dh_params_.Assign(bytes);
}

auto Parameters::SetEntropy(const base::Secret& entropy) noexcept -> void
{
    imp_->entropy_ = entropy;
}

auto Parameters::SetNym(std::uint32_t index) noexcept -> void
{
    imp_->nym_ = index;
    imp_->use_auto_index_ = false;
}

auto Parameters::SetSeed(const identifier::HDSeed& seed) noexcept -> void
{
    imp_->seed_ = seed;
}

auto operator<(const Parameters& lhs, const Parameters& rhs) noexcept -> bool
{
    return lhs.Internal() < rhs;
}

auto operator==(const Parameters& lhs, const Parameters& rhs) noexcept -> bool
{
    return lhs.Internal() == rhs;
}
} // namespace kessal::crypto
