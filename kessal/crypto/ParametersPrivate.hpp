#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/Parameters.internal.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/HDSeed.hpp"

namespace kessal::crypto
{
/// The fields of a set of key-generation parameters. The key pair slot always holds a pair; the contact data
/// and verification set records are shared with copies and replaced, never changed, in place.
class Parameters::Imp final : public internal::Parameters
{
public:
    const api::internal::Factory& factory_;
    ParameterType nym_parameter_type_;
    identity::CredentialType credential_type_;
    identity::SourceType source_type_;
    identity::SourceProofType source_proof_type_;
    std::uint8_t payment_code_version_;
    crypto::SeedStyle seed_style_;
    crypto::Language seed_language_;
    crypto::SeedStrength seed_strength_;
    base::Secret entropy_;
    identifier::HDSeed seed_;
    std::uint32_t nym_;
    std::uint32_t credset_;
    std::uint32_t cred_index_;
    bool default_;
    bool use_auto_index_;
    std::int32_t n_bits_;
    base::ByteArray dh_params_;
    std::unique_ptr<key::Keypair> source_keypair_;
    std::shared_ptr<const protobuf::ContactData> contact_data_;
    std::shared_ptr<const protobuf::VerificationSet> verification_set_;
    /// The comparison bytes once built.
    mutable std::optional<base::ByteArray> hash_;

    [[nodiscard]] auto operator<(const crypto::Parameters& rhs) const noexcept -> bool final;
    [[nodiscard]] auto operator==(const crypto::Parameters& rhs) const noexcept -> bool final;
    [[nodiscard]] auto GetContactData(protobuf::ContactData& serialized) const noexcept -> bool final;
    [[nodiscard]] auto GetVerificationSet(protobuf::VerificationSet& serialized) const noexcept -> bool final;
    [[nodiscard]] auto Hash() const noexcept -> const base::ByteArray& final;
    [[nodiscard]] auto Keypair() const noexcept -> const key::Keypair& final;
    [[nodiscard]] auto Keypair() noexcept -> std::unique_ptr<key::Keypair>& final;
    auto SetContactData(const protobuf::ContactData& serialized) noexcept -> void final;
    auto SetVerificationSet(const protobuf::VerificationSet& serialized) noexcept -> void final;

    Imp(const api::internal::Factory& factory, ParameterType type, identity::CredentialType credential,
        identity::SourceType source, std::uint8_t pcVersion) noexcept;
    /// Every field but the key pair, which starts blank, and the seed style, language and strength, which
    /// start at their defaults.
    Imp(const Imp& rhs) noexcept;
    Imp(Imp&&) = delete;
    auto operator=(const Imp&) -> Imp& = delete;
    auto operator=(Imp&&) -> Imp& = delete;

    ~Imp() final;
};
} // namespace kessal::crypto
