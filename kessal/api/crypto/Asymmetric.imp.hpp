#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/api/crypto/Asymmetric.internal.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::protobuf
{
class HDPath;
} // namespace kessal::protobuf

namespace kessal::api::crypto::imp
{
/// Chooses the key class and provider for a key type and hands over to the key factories; nothing cached,
/// nothing locked.
class Asymmetric final : public internal::Asymmetric
{
public:
    [[nodiscard]] auto API() const noexcept -> const api::Session& final;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Asymmetric& final { return *this; }
    [[nodiscard]] auto InstantiateECKey(const protobuf::AsymmetricKey& serialized,
                                        allocator_type alloc) const noexcept -> EllipticCurve final;
    [[nodiscard]] auto InstantiateHDKey(const protobuf::AsymmetricKey& serialized,
                                        allocator_type alloc) const noexcept -> HD final;
    [[nodiscard]] auto InstantiateKey(const protobuf::AsymmetricKey& serialized,
                                      allocator_type alloc) const noexcept -> Key final;
    [[nodiscard]] auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                      const kessal::crypto::Bip32Key& material, const PasswordPrompt& reason,
                                      allocator_type alloc) const noexcept -> HD final;
    [[nodiscard]] auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                      const kessal::crypto::Bip32Key& material, Role role,
                                      const PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> HD final;
    [[nodiscard]] auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                      const kessal::crypto::Bip32Key& material, std::uint32_t version,
                                      const PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> HD final;
    [[nodiscard]] auto InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                      const kessal::crypto::Bip32Key& material, Role role,
                                      std::uint32_t version, const PasswordPrompt& reason,
                                      allocator_type alloc) const noexcept -> HD final;
    [[nodiscard]] auto InstantiateSecp256k1Key(std::string_view publicKey, const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(std::string_view publicKey, Role role,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(std::string_view publicKey, std::uint32_t version,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(std::string_view publicKey, Role role, std::uint32_t version,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(const base::Secret& privateKey, const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(const base::Secret& privateKey, Role role,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(const base::Secret& privateKey, std::uint32_t version,
                                               const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto InstantiateSecp256k1Key(const base::Secret& privateKey, Role role,
                                               std::uint32_t version, const PasswordPrompt& reason,
                                               allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                                const PasswordPrompt& reason, allocator_type alloc) const noexcept(false)
        -> HD final;
    [[nodiscard]] auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                                Role role, const PasswordPrompt& reason, allocator_type alloc) const
        noexcept(false) -> HD final;
    [[nodiscard]] auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                                std::uint32_t version, const PasswordPrompt& reason,
                                allocator_type alloc) const noexcept(false) -> HD final;
    [[nodiscard]] auto NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                                kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                                Role role, std::uint32_t version, const PasswordPrompt& reason,
                                allocator_type alloc) const noexcept(false) -> HD final;
    [[nodiscard]] auto NewKey(const kessal::crypto::Parameters& parameters, const PasswordPrompt& reason,
                              allocator_type alloc) const noexcept -> Key final;
    [[nodiscard]] auto NewKey(const kessal::crypto::Parameters& parameters, Role role,
                              const PasswordPrompt& reason, allocator_type alloc) const noexcept -> Key final;
    [[nodiscard]] auto NewKey(const kessal::crypto::Parameters& parameters, std::uint32_t version,
                              const PasswordPrompt& reason, allocator_type alloc) const noexcept -> Key final;
    [[nodiscard]] auto NewKey(const kessal::crypto::Parameters& parameters, Role role, std::uint32_t version,
                              const PasswordPrompt& reason, allocator_type alloc) const noexcept -> Key final;
    [[nodiscard]] auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                       const kessal::crypto::Bip32Path& path, const PasswordPrompt& reason,
                                       allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                       const kessal::crypto::Bip32Path& path, Role role,
                                       const PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> Secp256k1 final;
    [[nodiscard]] auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                       const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                       const PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> Secp256k1 final;
    [[nodiscard]] auto NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                       const kessal::crypto::Bip32Path& path, Role role,
                                       std::uint32_t version, const PasswordPrompt& reason,
                                       allocator_type alloc) const noexcept -> Secp256k1 final;
    [[nodiscard]] auto Internal() noexcept -> internal::Asymmetric& final { return *this; }

    explicit Asymmetric(const api::internal::Session& api) noexcept;
    Asymmetric(const Asymmetric&) = delete;
    Asymmetric(Asymmetric&&) = delete;
    auto operator=(const Asymmetric&) -> Asymmetric& = delete;
    auto operator=(Asymmetric&&) -> Asymmetric& = delete;

    ~Asymmetric() final = default;

private:
    const api::internal::Session& api_;

    /// The path record of a derived key: version 1, the seed and the derived path.
    [[nodiscard]] static auto serialize_path(const identifier::HDSeed& seedID,
                                             const kessal::crypto::Bip32Path& path) noexcept(false)
        -> protobuf::HDPath;

    /// A record of type 3 or 4 as `T`; blank otherwise.
    template <typename T>
    [[nodiscard]] auto instantiate_curve_key(const protobuf::AsymmetricKey& serialized,
                                             allocator_type alloc) const noexcept -> T;
};
} // namespace kessal::api::crypto::imp
