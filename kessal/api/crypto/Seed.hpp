#pragma once

#include <cstdint>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto::asymmetric::key
{
class HD;
class Secp256k1;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::api::crypto::internal
{
class Seed;
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
/// The session's keeper of recovery seeds, as far as nyms and payment codes use it: reading a seed's entropy
/// and next free nym index, and deriving keys from a seed. Any thread. Failures are logged and answered with
/// an empty secret or a blank key.
class Seed
{
public:
    /// The key of `curve` derived from the seed along `path`.
    [[nodiscard]] virtual auto GetHDKey(const identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path,
                                        kessal::crypto::asymmetric::Role role, std::uint32_t version,
                                        const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    /// The key of the BIP-47 payment code of nym `index` (m/47'/0'/index'); for version 3 and above its chain
    /// code is the double SHA-256 of the public key.
    [[nodiscard]] virtual auto GetPaymentCode(const identifier::HDSeed& seed,
                                              kessal::crypto::Bip32Index index, std::uint8_t version,
                                              const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::Secp256k1 = 0;
    /// The seed's entropy; `index` becomes the seed's next free nym index. Empty, `index` untouched, when
    /// the seed cannot be read.
    [[nodiscard]] virtual auto GetSeed(const identifier::HDSeed& seed, kessal::crypto::Bip32Index& index,
                                       const PasswordPrompt& reason) const noexcept -> base::Secret = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Seed& = 0;

    virtual ~Seed() = default;

protected:
    Seed() noexcept = default;
    Seed(const Seed&) = delete;
    Seed(Seed&&) = delete;
    auto operator=(const Seed&) -> Seed& = delete;
    auto operator=(Seed&&) -> Seed& = delete;
};
} // namespace kessal::api::crypto
