#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api::crypto::internal
{
class Asymmetric;
} // namespace kessal::api::crypto::internal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::api::crypto
{
/// The session's maker of asymmetric keys: it picks the key class and provider for a key type, fills in the
/// defaults (the signing role, version 2) and writes the path record of keys derived from a seed. Holds no
/// state; any thread. A key that cannot be made comes back blank (IsValid() false), the reason logged.
///
/// Each operation comes in four forms: without role and version, with a role, with a version, with both.
class Asymmetric
{
public:
    using allocator_type = util::alloc::Default;
    using Algorithm = kessal::crypto::asymmetric::Algorithm;
    using HD = kessal::crypto::asymmetric::key::HD;
    using Key = kessal::crypto::asymmetric::Key;
    using Role = kessal::crypto::asymmetric::Role;
    using Secp256k1 = kessal::crypto::asymmetric::key::Secp256k1;

    /// The HD key of type `type` made of derived `material`; its path record holds `seedID` and the path the
    /// material reports.
    [[nodiscard]] virtual auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                              const kessal::crypto::Bip32Key& material,
                                              const PasswordPrompt& reason,
                                              allocator_type alloc = {}) const noexcept -> HD = 0;
    [[nodiscard]] virtual auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                              const kessal::crypto::Bip32Key& material, Role role,
                                              const PasswordPrompt& reason,
                                              allocator_type alloc = {}) const noexcept -> HD = 0;
    [[nodiscard]] virtual auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                              const kessal::crypto::Bip32Key& material, std::uint32_t version,
                                              const PasswordPrompt& reason,
                                              allocator_type alloc = {}) const noexcept -> HD = 0;
    [[nodiscard]] virtual auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                              const kessal::crypto::Bip32Key& material, Role role,
                                              std::uint32_t version, const PasswordPrompt& reason,
                                              allocator_type alloc = {}) const noexcept -> HD = 0;
    /// A public-only secp256k1 key; the bytes are checked by the key, not here.
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(std::string_view publicKey,
                                                       const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(std::string_view publicKey, Role role,
                                                       const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(std::string_view publicKey, std::uint32_t version,
                                                       const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(std::string_view publicKey, Role role,
                                                       std::uint32_t version, const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    /// The secp256k1 key pair of a private key.
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(const base::Secret& privateKey,
                                                       const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(const base::Secret& privateKey, Role role,
                                                       const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(const base::Secret& privateKey, std::uint32_t version,
                                                       const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto InstantiateSecp256k1Key(const base::Secret& privateKey, Role role,
                                                       std::uint32_t version, const PasswordPrompt& reason,
                                                       allocator_type alloc = {}) const noexcept
        -> Secp256k1 = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Asymmetric& = 0;
    /// The key of `curve`'s type derived from the seed along `path`. A curve value outside the enumeration is
    /// a caller error: std::out_of_range.
    [[nodiscard]] virtual auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                        kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path, const PasswordPrompt& reason,
                                        allocator_type alloc = {}) const noexcept(false) -> HD = 0;
    [[nodiscard]] virtual auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                        kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path, Role role,
                                        const PasswordPrompt& reason, allocator_type alloc = {}) const
        noexcept(false) -> HD = 0;
    [[nodiscard]] virtual auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                        kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                        const PasswordPrompt& reason, allocator_type alloc = {}) const
        noexcept(false) -> HD = 0;
    [[nodiscard]] virtual auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                        kessal::crypto::EcdsaCurve curve,
                                        const kessal::crypto::Bip32Path& path, Role role,
                                        std::uint32_t version, const PasswordPrompt& reason,
                                        allocator_type alloc = {}) const noexcept(false) -> HD = 0;
    /// A new random key of the type `parameters` ask for.
    [[nodiscard]] virtual auto NewKey(const kessal::crypto::Parameters& parameters,
                                      const PasswordPrompt& reason, allocator_type alloc = {}) const noexcept
        -> Key = 0;
    [[nodiscard]] virtual auto NewKey(const kessal::crypto::Parameters& parameters, Role role,
                                      const PasswordPrompt& reason, allocator_type alloc = {}) const noexcept
        -> Key = 0;
    [[nodiscard]] virtual auto NewKey(const kessal::crypto::Parameters& parameters, std::uint32_t version,
                                      const PasswordPrompt& reason, allocator_type alloc = {}) const noexcept
        -> Key = 0;
    [[nodiscard]] virtual auto NewKey(const kessal::crypto::Parameters& parameters, Role role,
                                      std::uint32_t version, const PasswordPrompt& reason,
                                      allocator_type alloc = {}) const noexcept -> Key = 0;
    /// The secp256k1 key derived from the seed along `path`.
    [[nodiscard]] virtual auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                               const kessal::crypto::Bip32Path& path,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc = {}) const noexcept -> Secp256k1 = 0;
    [[nodiscard]] virtual auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                               const kessal::crypto::Bip32Path& path, Role role,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc = {}) const noexcept -> Secp256k1 = 0;
    [[nodiscard]] virtual auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                               const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc = {}) const noexcept -> Secp256k1 = 0;
    [[nodiscard]] virtual auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                               const kessal::crypto::Bip32Path& path, Role role,
                                               std::uint32_t version, const PasswordPrompt& reason,
                                               allocator_type alloc = {}) const noexcept -> Secp256k1 = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::Asymmetric& = 0;

    virtual ~Asymmetric() = default;

protected:
    Asymmetric() noexcept = default;
    Asymmetric(const Asymmetric&) = delete;
    Asymmetric(Asymmetric&&) = delete;
    auto operator=(const Asymmetric&) -> Asymmetric& = delete;
    auto operator=(Asymmetric&&) -> Asymmetric& = delete;
};
} // namespace kessal::api::crypto
