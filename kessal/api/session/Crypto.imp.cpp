#include "kessal/api/session/Crypto.imp.hpp"

#include "kessal/api/crypto/Blockchain.internal.hpp"
#include "kessal/api/crypto/Seed.factory.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Crypto.factory.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::api::session::imp
{
Crypto::Crypto(api::Crypto& crypto, const api::internal::Session& session,
               const session::Endpoints& endpoints, const session::Factory& factory,
               const session::Storage& storage, const kessal::network::zeromq::Context& zmq) noexcept
    : blockchain_(api::crypto::internal::Blockchain::Null())
    , library_(crypto.Internal())
    , asymmetric_(factory.Internal().Asymmetric())
    , symmetric_(factory.Internal().Symmetric())
    , seed_(kessal::factory::SeedAPI(session, endpoints, factory, asymmetric_, symmetric_, storage,
                                     library_.BIP32(), library_.BIP39(), zmq))
    , seed_view_([this]() -> const api::crypto::Seed& {
        if (nullptr == seed_) { util::broken_invariant("the session has a seed manager"); }

        return *seed_;
    }())
{}

auto Crypto::BIP32() const noexcept -> const kessal::crypto::Bip32&
{
    return library_.BIP32();
}

auto Crypto::BIP39() const noexcept -> const kessal::crypto::Bip39&
{
    return library_.BIP39();
}

auto Crypto::Config() const noexcept -> const api::crypto::Config&
{
    return library_.Config();
}

auto Crypto::Encode() const noexcept -> const api::crypto::Encode&
{
    return library_.Encode();
}

auto Crypto::Hash() const noexcept -> const api::crypto::Hash&
{
    return library_.Hash();
}

auto Crypto::Util() const noexcept -> const api::crypto::Util&
{
    return library_.Util();
}

auto Crypto::Cleanup() noexcept -> void
{
    seed_.reset();
}

auto Crypto::Init(const api::crypto::Blockchain& blockchain) noexcept -> void
{
    api::crypto::internal::Blockchain::Init(blockchain_, blockchain);
}

auto Crypto::PrepareShutdown() noexcept -> void
{
    api::crypto::internal::Blockchain::Shutdown(blockchain_);
}

auto Crypto::AsymmetricProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
    -> const kessal::crypto::AsymmetricProvider&
{
    return library_.AsymmetricProvider(type);
}

auto Crypto::EllipticProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
    -> const kessal::crypto::EcdsaProvider&
{
    return library_.EllipticProvider(type);
}

auto Crypto::Libsecp256k1() const noexcept -> const kessal::crypto::Secp256k1&
{
    return library_.Libsecp256k1();
}

auto Crypto::Libsodium() const noexcept -> const kessal::crypto::library::Sodium&
{
    return library_.Libsodium();
}

auto Crypto::OpenSSL() const noexcept -> const kessal::crypto::library::OpenSSL&
{
    return library_.OpenSSL();
}

auto Crypto::SymmetricProvider(kessal::crypto::symmetric::Algorithm mode) const noexcept
    -> const kessal::crypto::SymmetricProvider&
{
    return library_.SymmetricProvider(mode);
}

auto Crypto::SymmetricProvider(kessal::crypto::symmetric::Source type) const noexcept
    -> const kessal::crypto::SymmetricProvider&
{
    return library_.SymmetricProvider(type);
}

auto Crypto::hasLibsecp256k1() const noexcept -> bool
{
    return library_.hasLibsecp256k1();
}

auto Crypto::hasOpenSSL() const noexcept -> bool
{
    return library_.hasOpenSSL();
}

auto Crypto::hasSodium() const noexcept -> bool
{
    return library_.hasSodium();
}

auto Crypto::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    library_.Init(factory);
}

Crypto::~Crypto()
{
    Cleanup();
}
} // namespace kessal::api::session::imp

namespace kessal::factory
{
auto SessionCryptoAPI(api::Crypto& crypto, const api::internal::Session& session,
                      const api::session::Endpoints& endpoints, const api::session::Factory& factory,
                      const api::session::Storage& storage,
                      const kessal::network::zeromq::Context& zmq) noexcept
    -> std::unique_ptr<api::session::internal::Crypto>
{
    try {
        return std::make_unique<api::session::imp::Crypto>(crypto, session, endpoints, factory, storage, zmq);
    } catch (...) {
        util::broken_invariant("the session's crypto services can be made");
    }
}
} // namespace kessal::factory
