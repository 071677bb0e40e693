#pragma once

#include <cstdint>
#include <memory>

#include "kessal/crypto/Types.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::key
{
class Keypair;
} // namespace kessal::crypto::key

namespace kessal::factory
{
/// A new blank key pair; empty only when memory runs out.
[[nodiscard]] auto Keypair() noexcept -> std::unique_ptr<crypto::key::Keypair>;
/// A pair of `role` holding the two keys; empty only when memory runs out.
[[nodiscard]] auto Keypair(const api::Session& api, crypto::asymmetric::Role role,
                           crypto::asymmetric::Key&& publicKey, crypto::asymmetric::Key&& privateKey) noexcept
    -> std::unique_ptr<crypto::key::Keypair>;
} // namespace kessal::factory

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class AsymmetricKey;
} // namespace kessal::protobuf

// Key pairs of nym credentials, from the session's key services. Each answers a blank pair, after an error
// line, when no pair can be made.
namespace kessal::factory
{
/// The first index of every nym key path: the letters "VQNM", hardened.
inline constexpr auto nym_key_purpose = std::uint32_t{0xD6514E4D};
/// The last index of a nym key path, by key role: "AUTH", "ENCR" and "SIGN", each hardened.
inline constexpr auto nym_key_auth = std::uint32_t{0xC1555448};
inline constexpr auto nym_key_encrypt = std::uint32_t{0xC54E4352};
inline constexpr auto nym_key_sign = std::uint32_t{0xD349474E};

/// A new random pair of the parameters' key type.
[[nodiscard]] auto Keypair(const api::Session& api, const crypto::Parameters& parameters,
                           std::uint32_t version, crypto::asymmetric::Role role,
                           const PasswordPrompt& reason) noexcept -> std::unique_ptr<crypto::key::Keypair>;
/// A public-only pair from the public key's record.
[[nodiscard]] auto Keypair(const api::Session& api, const protobuf::AsymmetricKey& publicKey) noexcept
    -> std::unique_ptr<crypto::key::Keypair>;
/// A pair from the records of its public and private keys.
[[nodiscard]] auto Keypair(const api::Session& api, const protobuf::AsymmetricKey& publicKey,
                           const protobuf::AsymmetricKey& privateKey) noexcept
    -> std::unique_ptr<crypto::key::Keypair>;
/// The pair derived from `seed` along [0xD6514E4D, nym', credentialSet', credential', role tag]; role 1 to 3.
[[nodiscard]] auto Keypair(const api::Session& api, const identifier::HDSeed& seed, std::uint32_t nym,
                           std::uint32_t credentialSet, std::uint32_t credential, crypto::EcdsaCurve curve,
                           crypto::asymmetric::Role role, std::uint32_t version,
                           const PasswordPrompt& reason) noexcept -> std::unique_ptr<crypto::key::Keypair>;
} // namespace kessal::factory
