#include "tests/support/session/Seeds.hpp"

#include <exception>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Seed.factory.hpp"
#include "kessal/crypto/Seed.imp.hpp"
#include "kessal/crypto/Seed.internal.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/util/Bytes.hpp"

namespace test
{
namespace
{
constexpr auto hardened = kessal::crypto::Bip32Index{0x80000000};

auto blank_hd() noexcept -> kessal::crypto::asymmetric::key::HD
{
    return kessal::crypto::asymmetric::key::HD{kessal::crypto::asymmetric::key::HD::allocator_type{}};
}

auto blank_secp256k1() noexcept -> kessal::crypto::asymmetric::key::Secp256k1
{
    return kessal::crypto::asymmetric::key::Secp256k1{
        kessal::crypto::asymmetric::key::Secp256k1::allocator_type{}};
}
} // namespace

Seeds::Seeds(const kessal::api::internal::Session& session) noexcept
    : session_(session)
    , lock_()
    , seeds_()
    , default_()
{}

Seeds::~Seeds() = default;

auto Seeds::AccountChildKey(std::string_view, kessal::crypto::Bip32Index, kessal::crypto::Bip32Index,
                            const kessal::PasswordPrompt&) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return blank_hd();
}

auto Seeds::AccountChildKey(const kessal::protobuf::HDPath&, kessal::crypto::Bip32Index,
                            kessal::crypto::Bip32Index, const kessal::PasswordPrompt&) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return blank_hd();
}

auto Seeds::AccountKey(const kessal::protobuf::HDPath&, kessal::crypto::Bip32Index,
                       const kessal::PasswordPrompt&) const noexcept -> kessal::crypto::asymmetric::key::HD
{
    return blank_hd();
}

auto Seeds::AllowedLanguages(kessal::crypto::SeedStyle) const noexcept -> const Languages&
{
    static const auto none = Languages{};

    return none;
}

auto Seeds::AllowedSeedStrength(kessal::crypto::SeedStyle) const noexcept -> const Strengths&
{
    static const auto none = Strengths{};

    return none;
}

auto Seeds::AllowedSeedTypes() const noexcept -> const Styles&
{
    static const auto none = Styles{};

    return none;
}

auto Seeds::Bip32Root(const kessal::identifier::HDSeed&, const kessal::PasswordPrompt&) const noexcept
    -> kessal::base::Secret
{
    return session_.Factory().Secret(0);
}

auto Seeds::DefaultSeed() const noexcept -> std::pair<kessal::identifier::HDSeed, std::size_t>
{
    auto lock = std::lock_guard{lock_};

    return {default_.value_or(kessal::identifier::HDSeed{}), seeds_.size()};
}

auto Seeds::GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                     const kessal::crypto::Bip32Path& path,
                     const kessal::PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return GetHDKey(seed, curve, path, kessal::crypto::asymmetric::Role::Sign, 2u, reason);
}

auto Seeds::GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                     const kessal::crypto::Bip32Path& path, kessal::crypto::asymmetric::Role role,
                     const kessal::PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return GetHDKey(seed, curve, path, role, 2u, reason);
}

auto Seeds::GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                     const kessal::crypto::Bip32Path& path, std::uint32_t version,
                     const kessal::PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return GetHDKey(seed, curve, path, kessal::crypto::asymmetric::Role::Sign, version, reason);
}

auto Seeds::GetSeed(const kessal::identifier::HDSeed& seed,
                    const kessal::PasswordPrompt& reason) const noexcept -> kessal::crypto::Seed
{
    try {
        auto lock = std::lock_guard{lock_};

        if (const auto* found = find(seed, reason); nullptr != found) { return *found; }
    } catch (...) {}

    return kessal::crypto::Seed{std::make_unique<kessal::crypto::Seed::Imp>(session_.Self())};
}

auto Seeds::GetStorageKey(const kessal::identifier::HDSeed&, const kessal::PasswordPrompt&) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{};
}

auto Seeds::ImportRaw(const kessal::base::Secret&, const kessal::PasswordPrompt&, std::string_view,
                      kessal::util::Time) const noexcept -> kessal::identifier::HDSeed
{
    return {};
}

auto Seeds::ImportSeed(const kessal::base::Secret&, const kessal::base::Secret&, kessal::crypto::SeedStyle,
                       kessal::crypto::Language, const kessal::PasswordPrompt&, std::string_view,
                       kessal::util::Time) const noexcept -> kessal::identifier::HDSeed
{
    return {};
}

auto Seeds::LongestWord(kessal::crypto::SeedStyle, kessal::crypto::Language) const noexcept -> std::size_t
{
    return 0u;
}

auto Seeds::NewSeed(kessal::crypto::SeedStyle, kessal::crypto::Language, kessal::crypto::SeedStrength,
                    const kessal::PasswordPrompt&, std::string_view) const noexcept
    -> kessal::identifier::HDSeed
{
    return {};
}

auto Seeds::Passphrase(const kessal::identifier::HDSeed&, const kessal::PasswordPrompt&) const noexcept
    -> kessal::base::Secret
{
    return session_.Factory().Secret(0);
}

auto Seeds::SeedDescription(const kessal::identifier::HDSeed&) const noexcept -> std::string
{
    return {};
}

auto Seeds::SetDefault(const kessal::identifier::HDSeed&) const noexcept -> bool
{
    return false;
}

auto Seeds::SetSeedComment(const kessal::identifier::HDSeed&, std::string_view) const noexcept -> bool
{
    return false;
}

auto Seeds::ValidateWord(kessal::crypto::SeedStyle, kessal::crypto::Language, std::string_view) const noexcept
    -> std::vector<std::string>
{
    return {};
}

auto Seeds::WordCount(kessal::crypto::SeedStyle, kessal::crypto::SeedStrength) const noexcept -> std::size_t
{
    return 0u;
}

auto Seeds::Words(const kessal::identifier::HDSeed&, const kessal::PasswordPrompt&) const noexcept
    -> kessal::base::Secret
{
    return session_.Factory().Secret(0);
}

auto Seeds::find(const kessal::identifier::HDSeed& id, const kessal::PasswordPrompt& reason) const
    noexcept(false) -> kessal::crypto::Seed*
{
    if (auto i = seeds_.find(id.Bytes()); seeds_.end() != i) { return &i->second; }

    auto record = kessal::protobuf::Seed{};

    if (false == session_.Storage().Internal().Load(id, record)) { return nullptr; }

    const auto& api = session_.Self();
    auto seed =
        kessal::crypto::Seed{kessal::factory::Seed(api, api.Crypto().BIP39(), api.Crypto().Symmetric(),
                                                   api.Factory(), session_.Storage(), record, reason)};

    return &seeds_.insert_or_assign(std::string{id.Bytes()}, std::move(seed)).first->second;
}

auto Seeds::Forget() const -> void
{
    auto lock = std::lock_guard{lock_};
    seeds_.clear();
}

auto Seeds::GetHDKey(const kessal::identifier::HDSeed& seed, kessal::crypto::EcdsaCurve curve,
                     const kessal::crypto::Bip32Path& path, kessal::crypto::asymmetric::Role role,
                     std::uint32_t version, const kessal::PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    try {
        auto index = kessal::crypto::Bip32Index{};
        const auto entropy = GetSeed(seed, index, reason);

        if (entropy.empty()) { return blank_hd(); }

        return session_.Crypto().Asymmetric().NewHDKey(seed, entropy, curve, path, role, version, reason);
    } catch (...) {
        return blank_hd();
    }
}

auto Seeds::GetOrCreateDefaultSeed(kessal::identifier::HDSeed& seed, kessal::crypto::SeedStyle& style,
                                   kessal::crypto::Language& lang, kessal::crypto::Bip32Index& index,
                                   kessal::crypto::SeedStrength strength,
                                   const kessal::PasswordPrompt& reason) const noexcept
    -> kessal::base::Secret
{
    try {
        auto lock = std::lock_guard{lock_};

        if (false == default_.has_value()) {
            const auto& api = session_.Self();
            auto made = kessal::crypto::Seed{kessal::factory::Seed(
                api, api.Crypto().BIP32(), api.Crypto().BIP39(), api.Crypto().Symmetric(), api.Factory(),
                session_.Storage(), style, lang, strength, reason)};
            default_.emplace(made.ID());
            seeds_.insert_or_assign(std::string{made.ID().Bytes()}, std::move(made));
        }

        const auto* found = find(*default_, reason);

        if (nullptr == found) { return session_.Factory().Secret(0); }

        seed = found->ID();
        style = found->Type();
        index = found->Index();

        return found->Entropy();
    } catch (...) {
        return session_.Factory().Secret(0);
    }
}

auto Seeds::GetPaymentCode(const kessal::identifier::HDSeed& seed, kessal::crypto::Bip32Index index,
                           std::uint8_t version, const kessal::PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::Secp256k1
{
    using kessal::crypto::asymmetric::key::Secp256k1;

    try {
        auto ignored = kessal::crypto::Bip32Index{};
        const auto entropy = GetSeed(seed, ignored, reason);

        if (entropy.empty()) { return blank_secp256k1(); }

        const auto& crypto = session_.Crypto();
        auto key = crypto.Asymmetric().NewSecp256k1Key(seed, entropy,
                                                       {47u | hardened, hardened, index | hardened}, reason);

        if ((version < 3u) || (false == key.IsValid())) { return key; }

        // From version 3 on the chain code is the double SHA-256 of the public key.
        auto code = std::string{};

        if (false == crypto.Hash().HasherBasic(kessal::crypto::HashType::Sha256D)(
                         key.PublicKey(), kessal::util::writer(code))) {
            return blank_secp256k1();
        }

        const auto& factory = session_.Factory();
        const auto& ecdsa =
            crypto.Internal().EllipticProvider(kessal::crypto::asymmetric::Algorithm::Secp256k1);

        return kessal::factory::Secp256k1Key(
            session_.Self(), ecdsa, factory.SecretFromBytes(key.PrivateKey(reason)),
            factory.SecretFromBytes(code), factory.DataFromBytes(key.PublicKey()), kessal::protobuf::HDPath{},
            0u, kessal::crypto::asymmetric::Role::Sign, 2u, reason);
    } catch (...) {
        return blank_secp256k1();
    }
}

auto Seeds::GetSeed(const kessal::identifier::HDSeed& seed, kessal::crypto::Bip32Index& index,
                    const kessal::PasswordPrompt& reason) const noexcept -> kessal::base::Secret
{
    try {
        auto lock = std::lock_guard{lock_};
        const auto* found = find(seed, reason);

        if (nullptr == found) { return session_.Factory().Secret(0); }

        index = found->Index();

        return found->Entropy();
    } catch (...) {
        return session_.Factory().Secret(0);
    }
}

auto Seeds::Import(std::string_view words, const kessal::PasswordPrompt& reason) const
    -> kessal::identifier::HDSeed
{
    try {
        const auto& api = session_.Self();
        const auto& factory = session_.Factory();
        auto made = kessal::crypto::Seed{kessal::factory::Seed(
            api, api.Crypto().BIP32(), api.Crypto().BIP39(), api.Crypto().Symmetric(), factory,
            session_.Storage(), kessal::crypto::SeedStyle::BIP39, kessal::crypto::Language::en,
            factory.SecretFromBytes(words), factory.Secret(0),
            kessal::util::Time{std::chrono::seconds{1600000000}}, reason)};
        auto id = made.ID();
        auto lock = std::lock_guard{lock_};
        seeds_.insert_or_assign(std::string{id.Bytes()}, std::move(made));

        if (false == default_.has_value()) { default_.emplace(id); }

        return id;
    } catch (...) {
        return {};
    }
}

auto Seeds::UpdateIndex(const kessal::identifier::HDSeed& seed, kessal::crypto::Bip32Index index,
                        const kessal::PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto lock = std::lock_guard{lock_};
        auto* found = find(seed, reason);

        return (nullptr != found) && found->Internal().IncrementIndex(index);
    } catch (...) {
        return false;
    }
}
} // namespace test
