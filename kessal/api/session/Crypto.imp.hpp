#pragma once

#include <memory>

#include "kessal/api/crypto/Blockchain.hpp"
#include "kessal/api/session/Crypto.internal.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Endpoints;
class Factory;
class Storage;
} // namespace kessal::api::session

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::api::session::imp
{
/// The session's crypto services. The library facade, the key services and the seed manager are fixed at
/// construction and read without a lock; the blockchain handle is exchanged atomically by `Init` and
/// `PrepareShutdown`.
class Crypto final : public internal::Crypto
{
public:
    [[nodiscard]] auto BIP32() const noexcept -> const kessal::crypto::Bip32& final;
    [[nodiscard]] auto BIP39() const noexcept -> const kessal::crypto::Bip39& final;
    [[nodiscard]] auto Config() const noexcept -> const api::crypto::Config& final;
    [[nodiscard]] auto Encode() const noexcept -> const api::crypto::Encode& final;
    [[nodiscard]] auto Hash() const noexcept -> const api::crypto::Hash& final;
    [[nodiscard]] auto Internal() const noexcept -> const api::internal::Crypto& final { return *this; }
    [[nodiscard]] auto Util() const noexcept -> const api::crypto::Util& final;
    [[nodiscard]] auto Internal() noexcept -> api::internal::Crypto& final { return *this; }

    [[nodiscard]] auto Asymmetric() const noexcept -> const api::crypto::Asymmetric& final
    {
        return asymmetric_;
    }
    [[nodiscard]] auto Blockchain() const noexcept -> const api::crypto::Blockchain& final
    {
        return blockchain_;
    }
    [[nodiscard]] auto InternalSession() const noexcept -> const internal::Crypto& final { return *this; }
    [[nodiscard]] auto Seed() const noexcept -> const api::crypto::Seed& final { return seed_view_; }
    [[nodiscard]] auto Symmetric() const noexcept -> const api::crypto::Symmetric& final
    {
        return symmetric_;
    }
    [[nodiscard]] auto InternalSession() noexcept -> internal::Crypto& final { return *this; }

    auto Cleanup() noexcept -> void final;
    auto Init(const api::crypto::Blockchain& blockchain) noexcept -> void final;
    auto PrepareShutdown() noexcept -> void final;

    [[nodiscard]] auto AsymmetricProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
        -> const kessal::crypto::AsymmetricProvider& final;
    [[nodiscard]] auto EllipticProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
        -> const kessal::crypto::EcdsaProvider& final;
    [[nodiscard]] auto Libsecp256k1() const noexcept -> const kessal::crypto::Secp256k1& final;
    [[nodiscard]] auto Libsodium() const noexcept -> const kessal::crypto::library::Sodium& final;
    [[nodiscard]] auto OpenSSL() const noexcept -> const kessal::crypto::library::OpenSSL& final;
    [[nodiscard]] auto SymmetricProvider(kessal::crypto::symmetric::Algorithm mode) const noexcept
        -> const kessal::crypto::SymmetricProvider& final;
    [[nodiscard]] auto SymmetricProvider(kessal::crypto::symmetric::Source type) const noexcept
        -> const kessal::crypto::SymmetricProvider& final;
    [[nodiscard]] auto hasLibsecp256k1() const noexcept -> bool final;
    [[nodiscard]] auto hasOpenSSL() const noexcept -> bool final;
    [[nodiscard]] auto hasSodium() const noexcept -> bool final;
    auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void final;

    Crypto(api::Crypto& crypto, const api::internal::Session& session, const session::Endpoints& endpoints,
           const session::Factory& factory, const session::Storage& storage,
           const kessal::network::zeromq::Context& zmq) noexcept;
    Crypto(const Crypto&) = delete;
    Crypto(Crypto&&) = delete;
    auto operator=(const Crypto&) -> Crypto& = delete;
    auto operator=(Crypto&&) -> Crypto& = delete;

    ~Crypto() final;

private:
    // Declared first so that it goes last, after the seed manager.
    api::crypto::Blockchain blockchain_;
    api::internal::Crypto& library_;
    const api::crypto::Asymmetric& asymmetric_;
    const api::crypto::Symmetric& symmetric_;
    std::unique_ptr<api::crypto::Seed> seed_;
    const api::crypto::Seed& seed_view_;
};
} // namespace kessal::api::session::imp
