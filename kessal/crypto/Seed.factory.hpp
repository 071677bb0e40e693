#pragma once

#include <memory>

#include "kessal/crypto/Seed.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/util/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::api::session
{
class Factory;
class Storage;
} // namespace kessal::api::session

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class Bip39;
} // namespace kessal::crypto

namespace kessal::protobuf
{
class Seed;
} // namespace kessal::protobuf

// Seeds for the seed manager, which wraps each result in a crypto::Seed. A seed that is made (not loaded) is
// stored before it is returned. Every function throws std::runtime_error or std::invalid_argument whose text
// says why no seed was made; the words, passphrase and password never appear in it.
namespace kessal::factory
{
/// A new seed of `type` (BIP-39 or keepstone) with fresh random entropy of `strength` bits.
[[nodiscard]] auto Seed(const api::Session& api, const crypto::Bip32& bip32, const crypto::Bip39& bip39,
                        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
                        const api::session::Storage& storage, crypto::SeedStyle type, crypto::Language lang,
                        crypto::SeedStrength strength, const PasswordPrompt& reason) noexcept(false)
    -> std::unique_ptr<crypto::Seed::Imp>;
/// A seed restored from a phrase as a person typed it: phrase and passphrase are normalised (NFKD, single
/// spaces) and the phrase must be one the style accepts, words and checksum included.
[[nodiscard]] auto Seed(const api::Session& api, const crypto::Bip32& bip32, const crypto::Bip39& bip39,
                        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
                        const api::session::Storage& storage, crypto::SeedStyle type, crypto::Language lang,
                        const base::Secret& words, const base::Secret& passphrase, util::Time created,
                        const PasswordPrompt& reason) noexcept(false) -> std::unique_ptr<crypto::Seed::Imp>;
/// A raw (BIP-32 style) seed of 16 to 64 bytes of entropy.
[[nodiscard]] auto Seed(const api::Session& api, const crypto::Bip32& bip32, const crypto::Bip39& bip39,
                        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
                        const api::session::Storage& storage, const base::Secret& entropy, util::Time created,
                        const PasswordPrompt& reason) noexcept(false) -> std::unique_ptr<crypto::Seed::Imp>;
/// A stored seed, decrypted with the password `reason` obtains.
[[nodiscard]] auto Seed(const api::Session& api, const crypto::Bip39& bip39,
                        const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
                        const api::session::Storage& storage, const protobuf::Seed& serialized,
                        const PasswordPrompt& reason) noexcept(false) -> std::unique_ptr<crypto::Seed::Imp>;
} // namespace kessal::factory
