#include "kessal/crypto/Seed.hpp"

#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/Seed.factory.hpp"
#include "kessal/crypto/Seed.imp.hpp"
#include "kessal/crypto/Seed.internal.hpp"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::internal
{
auto Seed::Translate(int type) noexcept -> SeedStyle
{
    if (false == protobuf::SeedType_IsValid(type)) { return SeedStyle::Error; }

    return protobuf::translate(static_cast<protobuf::SeedType>(type));
}
} // namespace kessal::crypto::internal

namespace kessal::crypto
{
Seed::Seed(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{
    if (false == bool(imp_)) { util::broken_invariant("the handle holds its implementation"); }
}

Seed::Seed(const Seed& rhs) noexcept(false)
    : imp_(std::make_unique<Imp>(*rhs.imp_))
{}

Seed::Seed(Seed&& rhs) noexcept
    : imp_(std::move(rhs.imp_))
{
    if (false == bool(imp_)) { util::broken_invariant("the handle holds its implementation"); }
}

auto Seed::operator=(const Seed& rhs) noexcept(false) -> Seed&
{
    if (this != &rhs) { imp_ = std::make_unique<Imp>(*rhs.imp_); }

    return *this;
}

auto Seed::operator=(Seed&& rhs) noexcept -> Seed&
{
    if (false == bool(rhs.imp_)) { util::broken_invariant("the other handle holds its implementation"); }

    std::swap(imp_, rhs.imp_);

    return *this;
}

auto Seed::CreatedTime() const noexcept -> util::Time
{
    return imp_->CreatedTime();
}

auto Seed::Entropy() const noexcept -> const base::Secret&
{
    return imp_->Entropy();
}

auto Seed::ID() const noexcept -> const identifier::HDSeed&
{
    return imp_->ID();
}

auto Seed::Index() const noexcept -> Bip32Index
{
    return imp_->Index();
}

auto Seed::Internal() const noexcept -> const internal::Seed&
{
    return *imp_;
}

auto Seed::Internal() noexcept -> internal::Seed&
{
    return *imp_;
}

auto Seed::Phrase() const noexcept -> const base::Secret&
{
    return imp_->Phrase();
}

auto Seed::Type() const noexcept -> SeedStyle
{
    return imp_->Type();
}

auto Seed::Words() const noexcept -> const base::Secret&
{
    return imp_->Words();
}

Seed::~Seed() = default;
} // namespace kessal::crypto

namespace kessal::factory
{
auto Seed(const api::Session& api, const crypto::Bip32& bip32, const crypto::Bip39& bip39,
          const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
          const api::session::Storage& storage, crypto::SeedStyle type, crypto::Language lang,
          crypto::SeedStrength strength, const PasswordPrompt& reason) noexcept(false)
    -> std::unique_ptr<crypto::Seed::Imp>
{
    return std::make_unique<crypto::Seed::Imp>(api, bip32, bip39, symmetric, factory, storage, type, lang,
                                               strength, reason);
}

auto Seed(const api::Session& api, const crypto::Bip32& bip32, const crypto::Bip39& bip39,
          const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
          const api::session::Storage& storage, crypto::SeedStyle type, crypto::Language lang,
          const base::Secret& words, const base::Secret& passphrase, util::Time created,
          const PasswordPrompt& reason) noexcept(false) -> std::unique_ptr<crypto::Seed::Imp>
{
    // A phrase from outside is taken in the form the word lists use and must be one the style accepts:
    // otherwise a typing error or a precomposed character would silently make a different wallet.
    auto normalWords = kessal::factory::Secret(0);
    auto normalPassphrase = kessal::factory::Secret(0);

    if (false == bip39.NormalizePhrase(words, normalWords)) {
        throw std::invalid_argument{"Invalid recovery phrase: not UTF-8 text"};
    }
    if (false == bip39.NormalizePassphrase(passphrase, normalPassphrase)) {
        throw std::invalid_argument{"Invalid passphrase: not UTF-8 text"};
    }

    auto why = std::string{};

    if (false == bip39.CheckPhrase(type, lang, normalWords, why)) {
        throw std::invalid_argument{"Invalid recovery phrase: " + why};
    }

    return std::make_unique<crypto::Seed::Imp>(api, bip32, bip39, symmetric, factory, storage, type, lang,
                                               normalWords, normalPassphrase, created, reason);
}

auto Seed(const api::Session& api, const crypto::Bip32& bip32, const crypto::Bip39& bip39,
          const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
          const api::session::Storage& storage, const base::Secret& entropy, util::Time created,
          const PasswordPrompt& reason) noexcept(false) -> std::unique_ptr<crypto::Seed::Imp>
{
    return std::make_unique<crypto::Seed::Imp>(api, bip32, bip39, symmetric, factory, storage, entropy,
                                               created, reason);
}

auto Seed(const api::Session& api, const crypto::Bip39& bip39, const api::crypto::Symmetric& symmetric,
          const api::session::Factory& factory, const api::session::Storage& storage,
          const protobuf::Seed& serialized, const PasswordPrompt& reason) noexcept(false)
    -> std::unique_ptr<crypto::Seed::Imp>
{
    return std::make_unique<crypto::Seed::Imp>(api, bip39, symmetric, factory, storage, serialized, reason);
}
} // namespace kessal::factory
