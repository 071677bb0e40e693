#include "kessal/api/crypto/Seed.imp.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Seed.factory.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Endpoints.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/Seed.factory.hpp"
#include "kessal/crypto/Seed.imp.hpp"
#include "kessal/crypto/Seed.internal.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/storage/Types.hpp"

namespace kessal::api::crypto::imp
{
namespace
{
using kessal::crypto::Bip32Index;
using kessal::crypto::EcdsaCurve;
using kessal::crypto::Language;
using kessal::crypto::SeedStrength;
using kessal::crypto::SeedStyle;
using kessal::crypto::asymmetric::Role;

constexpr auto hardened_ = Bip32Index{0x80000000};
constexpr auto default_version_ = std::uint32_t{2};
// The storage key's path: "VQFS" and "ENCR" read as big-endian numbers, both hardened.
constexpr auto storage_purpose_ = Bip32Index{0xD6514653};
constexpr auto storage_encrypt_ = Bip32Index{0xC54E4352};
// Deriving the storage key from the HD private key with Argon2i: fixed for good, or stored backups could
// no longer be read.
constexpr auto storage_operations_ = std::uint64_t{3};
constexpr auto storage_memory_ = std::uint64_t{8u * 1024u * 1024u};
// A raw seed has no word list; this is the length a text field for one must take.
constexpr auto raw_longest_word_ = std::size_t{130};

auto offered(SeedStyle style) noexcept -> bool
{
    return (SeedStyle::BIP39 == style) || (SeedStyle::PKT == style);
}

using util::log_error;

auto blank_hd() noexcept -> kessal::crypto::asymmetric::key::HD
{
    return kessal::crypto::asymmetric::key::HD{kessal::crypto::asymmetric::key::HD::allocator_type{}};
}

auto blank_secp256k1() noexcept -> kessal::crypto::asymmetric::key::Secp256k1
{
    return kessal::crypto::asymmetric::key::Secp256k1{
        kessal::crypto::asymmetric::key::Secp256k1::allocator_type{}};
}

auto empty_text() noexcept -> base::Secret
{
    return base::Secret::Blank(base::Secret::Mode::Text);
}

// Lower-case hex of a secret, written straight into wiped memory.
auto hex(const base::Secret& in) noexcept -> base::Secret
{
    static constexpr auto digits = std::string_view{"0123456789abcdef"};
    auto out = empty_text();
    const auto bytes = in.Bytes();

    if (bytes.empty()) { return out; }

    auto buffer = out.WriteInto(base::Secret::Mode::Text).Reserve(bytes.size() * 2u);

    if (false == buffer.IsValid(bytes.size() * 2u)) { return empty_text(); }

    auto* to = reinterpret_cast<char*>(buffer.data());

    for (const auto c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *to++ = digits[byte >> 4u];
        *to++ = digits[byte & 0x0fu];
    }

    return out;
}
} // namespace

Seed::Seed(const api::internal::Session& api, std::string_view endpoint, const api::session::Factory& factory,
           const crypto::Asymmetric& asymmetric, const crypto::Symmetric& symmetric,
           const api::session::internal::Storage& storage, const kessal::crypto::Bip32& bip32,
           const kessal::crypto::Bip39& bip39, const kessal::network::zeromq::Context& zmq) noexcept
    : api_(api)
    , factory_(factory)
    , symmetric_(symmetric)
    , asymmetric_(asymmetric)
    , storage_(storage)
    , bip32_(bip32)
    , bip39_(bip39)
    , publisher_lock_()
    , publisher_([&] {
        try {
            return zmq.Internal().MakeSocket(kessal::network::zeromq::socket::Type::Publish);
        } catch (...) {
            return kessal::network::zeromq::Socket{};
        }
    }())
    , seed_lock_()
    , seeds_()
{
    if (false == publisher_.Bind(endpoint)) {
        util::broken_invariant("the seed-update endpoint can be bound");
    }
}

auto Seed::AccountChildKey(std::string_view path, Bip32Index subchain, Bip32Index index,
                           const PasswordPrompt& reason) const noexcept -> kessal::crypto::asymmetric::key::HD
{
    auto record = protobuf::HDPath{};

    if (protobuf::implementation::factory_accepts(path.size())) {
        try {
            if (false == record.ParseFromArray(path.data(), static_cast<int>(path.size()))) {
                record.Clear();
            }
        } catch (...) {
            record.Clear();
        }
    }

    return AccountChildKey(record, subchain, index, reason);
}

auto Seed::AccountChildKey(const protobuf::HDPath& path, Bip32Index subchain, Bip32Index index,
                           const PasswordPrompt& reason) const noexcept -> kessal::crypto::asymmetric::key::HD
{
    const auto account = AccountKey(path, subchain, reason);

    if (false == account.IsValid()) { return blank_hd(); }

    return account.ChildKey(index, reason);
}

auto Seed::AccountKey(const protobuf::HDPath& path, Bip32Index subchain,
                      const PasswordPrompt& reason) const noexcept -> kessal::crypto::asymmetric::key::HD
{
    try {
        const auto seed = identifier::SeedIDFromProtobuf(path.seed());
        auto derivation = kessal::crypto::Bip32Path{path.child().begin(), path.child().end()};
        derivation.emplace_back(subchain);

        return GetHDKey(seed, EcdsaCurve::secp256k1, derivation, Role::Sign, default_version_, reason);
    } catch (const std::exception& e) {
        log_error(e.what());

        return blank_hd();
    }
}

auto Seed::AllowedLanguages(SeedStyle style) const noexcept -> const Languages&
{
    static const auto none = Languages{};
    static const auto lists = [] {
        auto out = Languages{};

        for (const auto lang : {Language::en, Language::ja, Language::ko, Language::es, Language::zh_hans,
                                Language::zh_hant, Language::fr, Language::it, Language::cz, Language::pt}) {
            out.emplace(lang, kessal::crypto::print(lang));
        }

        return out;
    }();

    return offered(style) ? lists : none;
}

auto Seed::AllowedSeedStrength(SeedStyle style) const noexcept -> const Strengths&
{
    static const auto none = Strengths{};
    static const auto bip39 = [] {
        auto out = Strengths{};

        for (const auto strength : {SeedStrength::Twelve, SeedStrength::Fifteen, SeedStrength::Eighteen,
                                    SeedStrength::TwentyOne, SeedStrength::TwentyFour}) {
            out.emplace(strength, kessal::crypto::print(strength));
        }

        return out;
    }();
    static const auto keepstone =
        Strengths{{SeedStrength::Fifteen, std::string{kessal::crypto::print(SeedStrength::Fifteen)}}};

    switch (style) {
    case SeedStyle::BIP39:
        return bip39;
    case SeedStyle::PKT:
        return keepstone;
    case SeedStyle::BIP32:
    case SeedStyle::Error:
    default:
        return none;
    }
}

auto Seed::AllowedSeedTypes() const noexcept -> const Styles&
{
    static const auto styles = Styles{
        {SeedStyle::BIP39, std::string{kessal::crypto::print(SeedStyle::BIP39)}},
        {SeedStyle::PKT, std::string{kessal::crypto::print(SeedStyle::PKT)}},
    };

    return styles;
}

auto Seed::Bip32Root(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
    -> base::Secret
{
    try {
        auto lock = std::lock_guard{seed_lock_};

        return hex(get_seed(seed, reason).Entropy());
    } catch (const std::exception& e) {
        log_error(e.what());

        return empty_text();
    }
}

auto Seed::DefaultSeed() const noexcept -> std::pair<identifier::HDSeed, std::size_t>
{
    auto lock = std::lock_guard{seed_lock_};
    const auto count = storage_.SeedList().size();

    return {storage_.DefaultSeed(), count};
}

auto Seed::get_seed(const identifier::HDSeed& id, const PasswordPrompt& reason) const noexcept(false)
    -> kessal::crypto::Seed&
{
    if (auto i = seeds_.find(id.Bytes()); seeds_.end() != i) { return i->second; }

    auto record = protobuf::Seed{};
    auto alias = std::string{};

    if (false == storage_.Load(id, record, alias, util::storage::ErrorReporting::silent)) {
        throw std::runtime_error{"Failed to load seed " + text(id)};
    }

    const auto& api = api_.Self();
    auto seed = kessal::crypto::Seed{
        kessal::factory::Seed(api, bip39_, symmetric_, factory_, storage_, record, reason)};

    if (false == (seed.ID() == id)) {
        util::broken_invariant("a stored seed has the identifier it is stored under");
    }

    auto [i, added] = seeds_.try_emplace(std::string{id.Bytes()}, std::move(seed));

    if (false == added) { throw std::runtime_error{"failed to instantiate seed"}; }

    return i->second;
}

auto Seed::GetHDKey(const identifier::HDSeed& seed, EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                    const PasswordPrompt& reason) const noexcept -> kessal::crypto::asymmetric::key::HD
{
    return GetHDKey(seed, curve, path, Role::Sign, default_version_, reason);
}

auto Seed::GetHDKey(const identifier::HDSeed& seed, EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                    Role role, const PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return GetHDKey(seed, curve, path, role, default_version_, reason);
}

auto Seed::GetHDKey(const identifier::HDSeed& seed, EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                    std::uint32_t version, const PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    return GetHDKey(seed, curve, path, Role::Sign, version, reason);
}

auto Seed::GetHDKey(const identifier::HDSeed& seed, EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                    Role role, std::uint32_t version, const PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::HD
{
    // The entropy is read under the seed lock; derivation runs without it.
    const auto entropy = seed_entropy(seed, reason);

    if (entropy.empty()) { return blank_hd(); }

    try {
        return asymmetric_.NewHDKey(seed, entropy, curve, path, role, version, reason);
    } catch (const std::exception& e) {
        log_error(e.what());

        return blank_hd();
    }
}

auto Seed::GetOrCreateDefaultSeed(identifier::HDSeed& seed, SeedStyle& style, Language& lang, Bip32Index&,
                                  SeedStrength strength, const PasswordPrompt& reason) const noexcept
    -> base::Secret
{
    try {
        auto lock = std::lock_guard{seed_lock_};
        seed = storage_.DefaultSeed();

        // The storage makes the first seed it stores the default, so a later call finds this one.
        if (seed.empty()) { seed = new_seed(style, lang, strength, reason, {}); }

        if (seed.empty()) { throw std::runtime_error{"Failed to create seed"}; }

        return get_seed(seed, reason).Entropy();
    } catch (const std::exception& e) {
        log_error(e.what());

        return factory_.Secret(0);
    }
}

auto Seed::GetPaymentCode(const identifier::HDSeed& seed, Bip32Index index, std::uint8_t version,
                          const PasswordPrompt& reason) const noexcept
    -> kessal::crypto::asymmetric::key::Secp256k1
{
    try {
        const auto entropy = seed_entropy(seed, reason);

        if (entropy.empty()) {
            log_error("invalid seed: " + text(seed));

            return blank_secp256k1();
        }

        auto key = asymmetric_.NewSecp256k1Key(seed, entropy, {47u | hardened_, hardened_, index | hardened_},
                                               reason);

        if (false == key.IsValid()) {
            log_error("key derivation failed");

            return blank_secp256k1();
        }

        if (3u != version) { return key; }

        // A version 3 code's chain code is the double SHA-256 of its public key.
        const auto& crypto = api_.Crypto();
        auto code = factory_.Secret(0);

        if (false == crypto.Hash().HasherBasic(kessal::crypto::HashType::Sha256D)(
                         key.PublicKey(), code.WriteInto(base::Secret::Mode::Binary))) {
            log_error("key derivation failed");

            return blank_secp256k1();
        }

        auto path = protobuf::HDPath{};

        if (false == key.Internal().Path(path)) {
            log_error("key derivation failed");

            return blank_secp256k1();
        }

        return kessal::factory::Secp256k1Key(
            api_.Self(), crypto.Internal().EllipticProvider(kessal::crypto::asymmetric::Algorithm::Secp256k1),
            factory_.SecretFromBytes(key.PrivateKey(reason)), code, factory_.DataFromBytes(key.PublicKey()),
            path, key.Parent(), key.Role(), key.Version(), reason);
    } catch (const std::exception& e) {
        log_error(e.what());

        return blank_secp256k1();
    }
}

auto Seed::GetSeed(const identifier::HDSeed& seed, Bip32Index& index,
                   const PasswordPrompt& reason) const noexcept -> base::Secret
{
    try {
        auto lock = std::lock_guard{seed_lock_};
        const auto& found = get_seed(seed, reason);
        index = found.Index();

        return found.Entropy();
    } catch (const std::exception& e) {
        log_error(std::string{e.what()} + " for " + text(seed));

        return factory_.Secret(0);
    }
}

auto Seed::GetSeed(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
    -> kessal::crypto::Seed
{
    try {
        auto lock = std::lock_guard{seed_lock_};

        return get_seed(seed, reason);
    } catch (const std::exception& e) {
        log_error(e.what());
    }

    try {
        return kessal::crypto::Seed{std::make_unique<kessal::crypto::Seed::Imp>(api_.Self())};
    } catch (...) {
        util::broken_invariant("the blank seed can be made");
    }
}

auto Seed::GetStorageKey(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
    -> kessal::crypto::symmetric::Key
{
    try {
        const auto key = GetHDKey(seed, EcdsaCurve::secp256k1, {storage_purpose_, storage_encrypt_},
                                  Role::Sign, default_version_, reason);

        if (false == key.IsValid()) {
            log_error("Failed to derive storage key.");

            return kessal::crypto::symmetric::Key{};
        }

        return symmetric_.Key(factory_.SecretFromBytes(key.PrivateKey(reason)), storage_operations_,
                              storage_memory_);
    } catch (...) {
        util::broken_invariant("a blank symmetric key can be made");
    }
}

auto Seed::ImportRaw(const base::Secret& entropy, const PasswordPrompt& reason, std::string_view comment,
                     util::Time created) const noexcept -> identifier::HDSeed
{
    try {
        auto lock = std::lock_guard{seed_lock_};
        auto seed = kessal::crypto::Seed{kessal::factory::Seed(api_.Self(), bip32_, bip39_, symmetric_,
                                                               factory_, storage_, entropy, created, reason)};

        return register_seed(std::move(seed), comment);
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Seed::ImportSeed(const base::Secret& words, const base::Secret& passphrase, SeedStyle style,
                      Language lang, const PasswordPrompt& reason, std::string_view comment,
                      util::Time created) const noexcept -> identifier::HDSeed
{
    if (false == offered(style)) {
        log_error("Unsupported seed type");

        return {};
    }

    try {
        auto lock = std::lock_guard{seed_lock_};
        auto seed = kessal::crypto::Seed{kessal::factory::Seed(api_.Self(), bip32_, bip39_, symmetric_,
                                                               factory_, storage_, style, lang, words,
                                                               passphrase, created, reason)};

        return register_seed(std::move(seed), comment);
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Seed::LongestWord(SeedStyle style, Language lang) const noexcept -> std::size_t
{
    if (offered(style)) { return bip39_.LongestWord(lang); }

    return (SeedStyle::BIP32 == style) ? raw_longest_word_ : 0u;
}

auto Seed::new_seed(SeedStyle style, Language lang, SeedStrength strength, const PasswordPrompt& reason,
                    std::string_view comment) const noexcept -> identifier::HDSeed
{
    if (false == offered(style)) {
        log_error("Unsupported seed type");

        return {};
    }

    try {
        auto seed = kessal::crypto::Seed{kessal::factory::Seed(
            api_.Self(), bip32_, bip39_, symmetric_, factory_, storage_, style, lang, strength, reason)};

        return register_seed(std::move(seed), comment);
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Seed::NewSeed(SeedStyle style, Language lang, SeedStrength strength, const PasswordPrompt& reason,
                   std::string_view comment) const noexcept -> identifier::HDSeed
{
    try {
        auto lock = std::lock_guard{seed_lock_};

        return new_seed(style, lang, strength, reason, comment);
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Seed::Passphrase(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept
    -> base::Secret
{
    try {
        auto lock = std::lock_guard{seed_lock_};

        return get_seed(seed, reason).Phrase();
    } catch (const std::exception& e) {
        log_error(e.what());

        return empty_text();
    }
}

auto Seed::publish(const identifier::HDSeed& id) const noexcept -> void
{
    try {
        const auto type = util::value(util::WorkType::SeedUpdated);
        auto message = kessal::network::zeromq::tagged_message(&type, sizeof(type), true);
        message.AddFrame(id.Bytes());
        auto lock = std::lock_guard{publisher_lock_};

        if (false == publisher_.Internal().Send(std::move(message), std::source_location::current(), false)) {
            log_error("Failed to announce a seed update");
        }
    } catch (const std::exception& e) {
        log_error(e.what());
    }
}

auto Seed::register_seed(kessal::crypto::Seed&& seed, std::string_view comment) const noexcept
    -> identifier::HDSeed
{
    try {
        auto id = seed.ID();
        // The same words or entropy imported again: the cached seed stays.
        seeds_.try_emplace(std::string{id.Bytes()}, std::move(seed));

        if (false == comment.empty()) { static_cast<void>(SetSeedComment(id, comment)); }

        publish(id);

        return id;
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Seed::seed_entropy(const identifier::HDSeed& id, const PasswordPrompt& reason) const noexcept
    -> base::Secret
{
    auto index = Bip32Index{};

    return GetSeed(id, index, reason);
}

auto Seed::SeedDescription(const identifier::HDSeed& seed) const noexcept -> std::string
{
    try {
        auto lock = std::lock_guard{seed_lock_};
        const auto fallback = storage_.DefaultSeed();
        const auto& id = seed.empty() ? fallback : seed;
        auto record = protobuf::Seed{};
        auto alias = std::string{};

        if (false == storage_.Load(id, record, alias, util::storage::ErrorReporting::silent)) {
            return "Invalid seed";
        }

        auto out = alias.empty() ? std::string{"Unnamed seed"} : alias;
        out.append(": ").append(
            kessal::crypto::print(kessal::crypto::internal::Seed::Translate(record.type())));

        if (id == fallback) { out.append(" (default)"); }

        return out;
    } catch (const std::exception& e) {
        log_error(e.what());

        return "Invalid seed";
    }
}

auto Seed::SetDefault(const identifier::HDSeed& seed) const noexcept -> bool
{
    try {
        if (seed.empty()) {
            log_error("Invalid id");

            return false;
        }

        const auto name = text(seed);
        auto known = false;

        for (const auto& [id, alias] : storage_.SeedList()) {
            if (id == name) {
                known = true;
                break;
            }
        }

        if (false == known) {
            log_error("Seed " + name + " does not exist");

            return false;
        }

        if (false == storage_.SetDefaultSeed(seed)) { return false; }

        publish(seed);

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Seed::SetSeedComment(const identifier::HDSeed& seed, std::string_view comment) const noexcept -> bool
{
    try {
        const auto name = text(seed);

        if (false == storage_.SetSeedAlias(seed, comment)) {
            util::LogError()(std::source_location::current())("Failed to set seed comment for ")(
                name)(" to ")(comment)
                .Flush();

            return false;
        }

        util::LogVerbose()(std::source_location::current())("Changed seed comment for ")(name)(" to ")(
            comment)
            .Flush();
        publish(seed);

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Seed::text(const identifier::HDSeed& id) const noexcept -> std::string
{
    try {
        return id.asBase58(api_.Crypto());
    } catch (...) {
        return {};
    }
}

auto Seed::UpdateIndex(const identifier::HDSeed& seed, Bip32Index index,
                       const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto lock = std::lock_guard{seed_lock_};

        return get_seed(seed, reason).Internal().IncrementIndex(index);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Seed::ValidateWord(SeedStyle style, Language lang, std::string_view word) const noexcept
    -> std::vector<std::string>
{
    if (false == offered(style)) { return {}; }

    try {
        return bip39_.GetSuggestions(lang, word);
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Seed::WordCount(SeedStyle style, SeedStrength strength) const noexcept -> std::size_t
{
    if (false == offered(style)) {
        log_error("Unsupported seed type");

        return 0u;
    }

    static constexpr auto counts = std::array<std::pair<SeedStrength, std::size_t>, 5>{{
        {SeedStrength::Twelve, 12u},
        {SeedStrength::Fifteen, 15u},
        {SeedStrength::Eighteen, 18u},
        {SeedStrength::TwentyOne, 21u},
        {SeedStrength::TwentyFour, 24u},
    }};

    for (const auto& [bits, words] : counts) {
        if (bits == strength) { return words; }
    }

    return 0u;
}

auto Seed::Words(const identifier::HDSeed& seed, const PasswordPrompt& reason) const noexcept -> base::Secret
{
    try {
        auto lock = std::lock_guard{seed_lock_};

        return get_seed(seed, reason).Words();
    } catch (const std::exception& e) {
        log_error(e.what());

        return empty_text();
    }
}

Seed::~Seed() = default;
} // namespace kessal::api::crypto::imp

namespace kessal::factory
{
auto SeedAPI(const api::internal::Session& api, const api::session::Endpoints& endpoints,
             const api::session::Factory& factory, const api::crypto::Asymmetric& asymmetric,
             const api::crypto::Symmetric& symmetric, const api::session::Storage& storage,
             const crypto::Bip32& bip32, const crypto::Bip39& bip39,
             const kessal::network::zeromq::Context& zmq) noexcept -> std::unique_ptr<api::crypto::Seed>
{
    try {
        return std::make_unique<api::crypto::imp::Seed>(api, endpoints.SeedUpdated(), factory, asymmetric,
                                                        symmetric, storage.Internal(), bip32, bip39, zmq);
    } catch (...) {
        util::broken_invariant("the seed manager can be made");
    }
}
} // namespace kessal::factory
