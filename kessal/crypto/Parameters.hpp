#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "kessal/crypto/Types.hpp"

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::base
{
class ByteArray;
class Secret;
} // namespace kessal::base

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::identity
{
enum class CredentialType : std::uint8_t;
enum class SourceProofType : std::uint8_t;
enum class SourceType : std::uint8_t;
} // namespace kessal::identity

namespace kessal::crypto::internal
{
class Parameters;
} // namespace kessal::crypto::internal

namespace kessal::crypto::key
{
class Keypair;
} // namespace kessal::crypto::key

namespace kessal::protobuf
{
class ContactData;
class VerificationSet;
} // namespace kessal::protobuf

namespace kessal::crypto
{
/// How to make a nym's keys and credentials: the key algorithm, the credential and source types, the HD seed
/// and nym index, the payment-code version, optional entropy, a key pair to reuse, and contact data and
/// verifications to attach. Compared by value through its comparison bytes, which are built on the first
/// comparison and never rebuilt. One thread at a time.
class Parameters
{
public:
    class Imp;

    /// Secp256k1.
    [[nodiscard]] static auto DefaultType() noexcept -> ParameterType;
    /// HD credentials.
    [[nodiscard]] static auto DefaultCredential() noexcept -> identity::CredentialType;
    /// BIP-47 payment codes.
    [[nodiscard]] static auto DefaultSource() noexcept -> identity::SourceType;

    /// The asymmetric algorithm of the parameter type; Error when the type has none.
    [[nodiscard]] auto Algorithm() const noexcept -> asymmetric::Algorithm;
    [[nodiscard]] auto credentialType() const noexcept -> identity::CredentialType;
    [[nodiscard]] auto CredIndex() const noexcept -> std::uint32_t;
    [[nodiscard]] auto Credset() const noexcept -> std::uint32_t;
    [[nodiscard]] auto Default() const noexcept -> bool;
    [[nodiscard]] auto DHParams() const noexcept -> std::string_view;
    [[nodiscard]] auto Entropy() const noexcept -> const base::Secret&;
    /// False when no contact data is stored.
    [[nodiscard]] auto GetContactData(protobuf::ContactData& serialized) const noexcept -> bool;
    /// False when no verification set is stored.
    [[nodiscard]] auto GetVerificationSet(protobuf::VerificationSet& serialized) const noexcept -> bool;
    /// The comparison bytes.
    [[nodiscard]] auto Hash() const noexcept -> const base::ByteArray&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Parameters&;
    [[nodiscard]] auto Keypair() const noexcept -> const key::Keypair&;
    /// RSA key size in bits.
    [[nodiscard]] auto keySize() const noexcept -> std::int32_t;
    [[nodiscard]] auto Nym() const noexcept -> std::uint32_t;
    [[nodiscard]] auto nymParameterType() const noexcept -> ParameterType;
    /// 0 is read as the payment-code default, 3.
    [[nodiscard]] auto PaymentCodeVersion() const noexcept -> std::uint8_t;
    [[nodiscard]] auto Seed() const noexcept -> const identifier::HDSeed&;
    [[nodiscard]] auto SeedLanguage() const noexcept -> Language;
    [[nodiscard]] auto SeedStrength() const noexcept -> crypto::SeedStrength;
    [[nodiscard]] auto SeedStyle() const noexcept -> crypto::SeedStyle;
    [[nodiscard]] auto SourceProofType() const noexcept -> identity::SourceProofType;
    [[nodiscard]] auto SourceType() const noexcept -> identity::SourceType;
    [[nodiscard]] auto UseAutoIndex() const noexcept -> bool;

    /// A copy with another parameter type; RSA also makes the credential, source and proof types legacy (1).
    [[nodiscard]] auto ChangeType(ParameterType type) const noexcept -> Parameters;
    [[nodiscard]] auto Internal() noexcept -> internal::Parameters&;
    /// The caller may put a key pair to reuse here.
    [[nodiscard]] auto Keypair() noexcept -> key::Keypair&;
    auto SetCredIndex(std::uint32_t index) noexcept -> void;
    auto SetCredset(std::uint32_t index) noexcept -> void;
    auto SetDefault(bool in) noexcept -> void;
    auto SetDHParams(std::string_view bytes) noexcept -> void;
    auto SetEntropy(const base::Secret& entropy) noexcept -> void;
    /// Also clears the use-automatic-index flag.
    auto SetNym(std::uint32_t index) noexcept -> void;
    auto SetSeed(const identifier::HDSeed& seed) noexcept -> void;

    Parameters(const api::internal::Factory& factory, ParameterType type = DefaultType(),
               identity::CredentialType credential = DefaultCredential(),
               identity::SourceType source = DefaultSource(), std::uint8_t pcVersion = 0) noexcept;
    /// Only Legacy, Secp256k1 and ED25519 have a parameter type.
    Parameters(const api::internal::Factory& factory, asymmetric::Algorithm key,
               identity::CredentialType credential = DefaultCredential(),
               identity::SourceType source = DefaultSource(), std::uint8_t pcVersion = 0) noexcept;
    /// HD form: an index of 0 or more becomes the nym index and turns automatic indexing off.
    Parameters(const api::internal::Factory& factory, const identifier::HDSeed& seed, std::int32_t index,
               std::uint8_t pcVersion = 0) noexcept;
    /// Copies every field but the key pair (the copy gets a blank pair) and the seed style, language and
    /// strength (the copy has the defaults); contact data and verifications are shared.
    Parameters(const Parameters& rhs) noexcept;
    /// The source is left without a value: it may only be destroyed or assigned to.
    Parameters(Parameters&& rhs) noexcept;
    auto operator=(const Parameters& rhs) noexcept -> Parameters&;
    auto operator=(Parameters&& rhs) noexcept -> Parameters&;

    virtual ~Parameters();

private:
    std::unique_ptr<Imp> imp_;

    explicit Parameters(std::unique_ptr<Imp> imp) noexcept;
};

/// Byte-wise order of the comparison bytes, a shorter prefix first.
[[nodiscard]] auto operator<(const Parameters& lhs, const Parameters& rhs) noexcept -> bool;
[[nodiscard]] auto operator==(const Parameters& lhs, const Parameters& rhs) noexcept -> bool;
} // namespace kessal::crypto
