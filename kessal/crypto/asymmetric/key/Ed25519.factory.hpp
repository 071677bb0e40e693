#pragma once

#include <cstdint>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class EcdsaProvider;
} // namespace kessal::crypto

namespace kessal::protobuf
{
class AsymmetricKey;
class HDPath;
} // namespace kessal::protobuf

// Every function answers a blank key, after an error line, when the key cannot be made. Those that take a
// password prompt protect the new key with a session key of its own, locked by the password it obtains.
namespace kessal::factory
{
/// A stored key.
[[nodiscard]] auto Ed25519Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                              const protobuf::AsymmetricKey& serialized,
                              util::alloc::Default alloc = {}) noexcept -> crypto::asymmetric::key::Ed25519;
/// A new random key pair.
[[nodiscard]] auto Ed25519Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                              crypto::asymmetric::Role role, std::uint32_t version,
                              const PasswordPrompt& reason, util::alloc::Default alloc = {}) noexcept
    -> crypto::asymmetric::key::Ed25519;
/// A node of a BIP-32 tree.
[[nodiscard]] auto Ed25519Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                              const base::Secret& privateKey, const base::Secret& chainCode,
                              const base::Data& publicKey, const protobuf::HDPath& path,
                              crypto::Bip32Fingerprint parent, crypto::asymmetric::Role role,
                              std::uint32_t version, const PasswordPrompt& reason,
                              util::alloc::Default alloc = {}) noexcept -> crypto::asymmetric::key::Ed25519;
} // namespace kessal::factory
