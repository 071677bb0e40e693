#include "kessal/api/Crypto.imp.hpp"

#include <source_location>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/crypto/Config.factory.hpp"
#include "kessal/api/crypto/Config.hpp"
#include "kessal/api/crypto/Encode.factory.hpp"
#include "kessal/api/crypto/Encode.internal.hpp"
#include "kessal/api/crypto/Hash.factory.hpp"
#include "kessal/api/crypto/Support.hpp"
#include "kessal/api/crypto/Util.hpp"
#include "kessal/crypto/Bip32.factory.hpp"
#include "kessal/crypto/Bip39.factory.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Secp256k1.factory.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::api::imp
{
using kessal::crypto::asymmetric::Algorithm;
using kessal::crypto::symmetric::Source;
using SymmetricMode = kessal::crypto::symmetric::Algorithm;

namespace
{
// Shared by every facade and never modified.
auto blank_ecdsa() noexcept -> const kessal::crypto::blank::EcdsaProvider&
{
    static const auto blank = kessal::crypto::blank::EcdsaProvider{};

    return blank;
}

auto blank_symmetric_mode() noexcept -> const kessal::crypto::blank::SymmetricProvider&
{
    static const auto blank = kessal::crypto::blank::SymmetricProvider{};

    return blank;
}

auto blank_symmetric_source() noexcept -> const kessal::crypto::blank::SymmetricProvider&
{
    static const auto blank = kessal::crypto::blank::SymmetricProvider{};

    return blank;
}

auto prepare_openssl() noexcept -> util::alloc::Default
{
    kessal::crypto::library::OpenSSL::InitOpenSSL();

    return {};
}
} // namespace

Crypto::Crypto(Settings& settings) noexcept(false)
    : config_(factory::CryptoConfig(settings))
    , botan_()
    , sodium_(*this)
    , ssl_(prepare_openssl())
    , dash_()
    , fallback_()
    , hashing_providers_({&botan_, &ssl_, &sodium_, &dash_, &fallback_})
    , util_(sodium_)
    , secp256k1_(factory::Secp256k1(*this, util_))
    , bip39p_(factory::Bip39(*this))
    , bip32_(factory::Bip32(*this))
    , bip39_(*bip39p_)
    , encode_(factory::Encode(*this))
    , hash_(
          factory::HashAPI(hashing_providers_, ssl_, sodium_, {util::alloc::System(), util::alloc::System()}),
          util::alloc::System())
    , asymmetric_()
    , elliptic_()
    , symmetric_mode_()
    , symmetric_source_()
{
    asymmetric_.try_emplace(Algorithm::ED25519, &sodium_);

    if (ssl_.IsValid()) { asymmetric_.try_emplace(Algorithm::Legacy, &ssl_); }
    if (secp256k1_) { asymmetric_.try_emplace(Algorithm::Secp256k1, secp256k1_.get()); }

    elliptic_.try_emplace(Algorithm::ED25519, &sodium_);

    if (secp256k1_) { elliptic_.try_emplace(Algorithm::Secp256k1, secp256k1_.get()); }

    symmetric_mode_.try_emplace(SymmetricMode::ChaCha20Poly1305, &sodium_);
    symmetric_source_.try_emplace(Source::Argon2i, &sodium_);
    symmetric_source_.try_emplace(Source::Argon2id, &sodium_);
    util::LogDetail()(std::source_location::current())("Setting up crypto libraries...").Flush();
    init_libsecp256k1();
}

auto Crypto::AsymmetricProvider(Algorithm type) const noexcept -> const kessal::crypto::AsymmetricProvider&
{
    if (auto i = asymmetric_.find(type); asymmetric_.end() != i) { return *i->second; }

    return blank_ecdsa();
}

auto Crypto::Config() const noexcept -> const crypto::Config&
{
    if (false == bool(config_)) { util::broken_invariant("the crypto service is initialised"); }

    return *config_;
}

auto Crypto::EllipticProvider(Algorithm type) const noexcept -> const kessal::crypto::EcdsaProvider&
{
    if (auto i = elliptic_.find(type); elliptic_.end() != i) { return *i->second; }

    return blank_ecdsa();
}

auto Crypto::Encode() const noexcept -> const crypto::Encode&
{
    if (false == bool(encode_)) { util::broken_invariant("the crypto service is initialised"); }

    return *encode_;
}

auto Crypto::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    bip32_.Internal().Init(factory);
    encode_->InternalEncode().Init(factory);
    sodium_.Init(factory);
    ssl_.Init(factory);
    static_cast<kessal::crypto::AsymmetricProvider&>(*secp256k1_).Init(factory);
}

auto Crypto::init_libsecp256k1() noexcept -> void
{
    if (false == bool(secp256k1_)) { util::broken_invariant("the crypto service is initialised"); }

    // The seeding runs once per process; a second facade finds it done.
    secp256k1_->Init();
}

auto Crypto::SymmetricProvider(SymmetricMode mode) const noexcept -> const kessal::crypto::SymmetricProvider&
{
    if (auto i = symmetric_mode_.find(mode); symmetric_mode_.end() != i) { return *i->second; }

    return blank_symmetric_mode();
}

auto Crypto::SymmetricProvider(Source type) const noexcept -> const kessal::crypto::SymmetricProvider&
{
    if (auto i = symmetric_source_.find(type); symmetric_source_.end() != i) { return *i->second; }

    return blank_symmetric_source();
}

Crypto::~Crypto()
{
    encode_.reset();
    secp256k1_.reset();
    config_.reset();
}
} // namespace kessal::api::imp

namespace kessal::api::crypto
{
auto HaveSupport(kessal::crypto::ParameterType type) noexcept -> bool
{
    using enum kessal::crypto::ParameterType;

    switch (type) {
    case rsa:
    case secp256k1:
    case ed25519:
        return true;
    case invalid:
    default:
        return false;
    }
}

auto HaveSupport(kessal::crypto::asymmetric::Algorithm type) noexcept -> bool
{
    using kessal::crypto::asymmetric::Algorithm;

    switch (type) {
    case Algorithm::Null:
    case Algorithm::Legacy:
    case Algorithm::Secp256k1:
    case Algorithm::ED25519:
        return true;
    case Algorithm::Error:
    default:
        return false;
    }
}
} // namespace kessal::api::crypto

namespace kessal::factory
{
auto CryptoAPI(api::Settings& settings) noexcept -> std::unique_ptr<api::internal::Crypto>
{
    return std::make_unique<api::imp::Crypto>(settings);
}
} // namespace kessal::factory
