#pragma once

#include <array>
#include <map>
#include <memory>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/library/Botan.hpp"
#include "kessal/crypto/library/Dash.hpp"
#include "kessal/crypto/library/Fallback.hpp"
#include "kessal/crypto/library/OpenSSL.hpp"
#include "kessal/crypto/library/Sodium.hpp"

namespace kessal::api
{
class Settings;
} // namespace kessal::api

namespace kessal::api::imp
{
class Crypto final : public internal::Crypto
{
public:
    [[nodiscard]] auto BIP32() const noexcept -> const kessal::crypto::Bip32& final { return bip32_; }
    [[nodiscard]] auto BIP39() const noexcept -> const kessal::crypto::Bip39& final { return bip39_; }
    [[nodiscard]] auto Config() const noexcept -> const crypto::Config& final;
    [[nodiscard]] auto Encode() const noexcept -> const crypto::Encode& final;
    [[nodiscard]] auto Hash() const noexcept -> const crypto::Hash& final { return hash_; }
    [[nodiscard]] auto Internal() const noexcept -> const internal::Crypto& final { return *this; }
    [[nodiscard]] auto Util() const noexcept -> const crypto::Util& final { return util_; }
    [[nodiscard]] auto AsymmetricProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
        -> const kessal::crypto::AsymmetricProvider& final;
    [[nodiscard]] auto EllipticProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
        -> const kessal::crypto::EcdsaProvider& final;
    [[nodiscard]] auto Libsecp256k1() const noexcept -> const kessal::crypto::Secp256k1& final
    {
        return *secp256k1_;
    }
    [[nodiscard]] auto Libsodium() const noexcept -> const kessal::crypto::library::Sodium& final
    {
        return sodium_;
    }
    [[nodiscard]] auto OpenSSL() const noexcept -> const kessal::crypto::library::OpenSSL& final
    {
        return ssl_;
    }
    [[nodiscard]] auto SymmetricProvider(kessal::crypto::symmetric::Algorithm mode) const noexcept
        -> const kessal::crypto::SymmetricProvider& final;
    [[nodiscard]] auto SymmetricProvider(kessal::crypto::symmetric::Source type) const noexcept
        -> const kessal::crypto::SymmetricProvider& final;
    [[nodiscard]] auto hasLibsecp256k1() const noexcept -> bool final { return bool(secp256k1_); }
    [[nodiscard]] auto hasOpenSSL() const noexcept -> bool final { return ssl_.IsValid(); }
    [[nodiscard]] auto hasSodium() const noexcept -> bool final { return true; }

    [[nodiscard]] auto Internal() noexcept -> internal::Crypto& final { return *this; }

    auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void final;

    Crypto(Settings& settings) noexcept(false);

    ~Crypto() final;

private:
    std::unique_ptr<const crypto::Config> config_;
    kessal::crypto::library::Botan botan_;
    kessal::crypto::library::Sodium sodium_;
    kessal::crypto::library::OpenSSL ssl_;
    kessal::crypto::library::Dash dash_;
    kessal::crypto::library::Fallback fallback_;
    const std::array<const kessal::crypto::HashingProvider*, 5> hashing_providers_;
    const crypto::Util& util_;
    std::unique_ptr<kessal::crypto::Secp256k1> secp256k1_;
    std::unique_ptr<kessal::crypto::Bip39> bip39p_;
    kessal::crypto::Bip32 bip32_;
    const kessal::crypto::Bip39& bip39_;
    std::unique_ptr<crypto::Encode> encode_;
    crypto::Hash hash_;
    std::map<kessal::crypto::asymmetric::Algorithm, const kessal::crypto::AsymmetricProvider*> asymmetric_;
    std::map<kessal::crypto::asymmetric::Algorithm, const kessal::crypto::EcdsaProvider*> elliptic_;
    std::map<kessal::crypto::symmetric::Algorithm, const kessal::crypto::SymmetricProvider*> symmetric_mode_;
    std::map<kessal::crypto::symmetric::Source, const kessal::crypto::SymmetricProvider*> symmetric_source_;

    auto init_libsecp256k1() noexcept -> void;
};
} // namespace kessal::api::imp
