#include "kessal/crypto/Seed.imp.hpp"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/crypto/Symmetric.internal.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Storage.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/bip39/Words.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto
{
namespace
{
// BIP-32 takes a seed of 128 to 512 bits.
constexpr auto min_entropy_ = std::size_t{16};
constexpr auto max_entropy_ = std::size_t{64};
// The keepstone payload: a three-byte birthday, then 16 random bytes.
constexpr auto keepstone_payload_ = std::size_t{19};
constexpr auto keepstone_birthday_ = std::size_t{3};
constexpr auto min_bip39_strength_ = std::size_t{128};
constexpr auto max_bip39_strength_ = std::size_t{263};

auto now() noexcept -> util::Time
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

auto new_record() noexcept(false) -> std::unique_ptr<protobuf::Ciphertext>
{
    return std::make_unique<protobuf::Ciphertext>();
}

// A text secret keeps its terminator, so only its size tells whether it holds any text.
auto has_text(const base::Secret& value) noexcept -> bool
{
    return 0u < value.size();
}

auto copy_record(const protobuf::Ciphertext& rhs) noexcept(false) -> std::unique_ptr<protobuf::Ciphertext>
{
    return std::make_unique<protobuf::Ciphertext>(rhs);
}
} // namespace

Seed::Imp::Imp(const api::Session& api) noexcept(false)
    : internal::Seed()
    , type_(SeedStyle::Error)
    , lang_(Language::none)
    , words_(base::Secret::Blank(base::Secret::Mode::Text))
    , phrase_(base::Secret::Blank(base::Secret::Mode::Text))
    , entropy_(base::Secret::Blank(base::Secret::Mode::Binary))
    , id_()
    , storage_(nullptr)
    , encrypted_words_(new_record())
    , encrypted_phrase_(new_record())
    , encrypted_entropy_(new_record())
    , created_time_()
    , api_(api)
    , data_(MutableData{0u, 0u})
{}

Seed::Imp::Imp(const api::Session& api, const Bip32& bip32, const Bip39& bip39,
               const api::crypto::Symmetric& symmetric, const api::session::Factory& factory,
               const api::session::Storage& storage, SeedStyle type, Language lang, SeedStrength strength,
               const PasswordPrompt& reason) noexcept(false)
    : Imp(api, bip32, bip39, symmetric, factory, storage, type, lang,
          new_words(api, bip39, factory, type, lang, strength), base::Secret::Blank(base::Secret::Mode::Text),
          now(), reason)
{}

Seed::Imp::Imp(const api::Session& api, const Bip32& bip32, const Bip39& bip39,
               const api::crypto::Symmetric& symmetric, const api::session::Factory&,
               const api::session::Storage& storage, SeedStyle type, Language lang, const base::Secret& words,
               const base::Secret& passphrase, util::Time created,
               const PasswordPrompt& reason) noexcept(false)
    : internal::Seed()
    , type_(type)
    , lang_(lang)
    , words_(words)
    , phrase_(passphrase)
    , entropy_(base::Secret::Blank(base::Secret::Mode::Binary))
    , id_()
    , storage_(&storage)
    , encrypted_words_(new_record())
    , encrypted_phrase_(new_record())
    , encrypted_entropy_(new_record())
    , created_time_(created)
    , api_(api)
    , data_(MutableData{1u, 0u})
{
    auto birthday = std::optional<util::Time>{};

    if (false == bip39.WordsToSeed(api_, type_, lang_, words_, phrase_, entropy_, birthday)) {
        throw std::runtime_error{"Failed to calculate entropy"};
    }

    check_entropy(entropy_);
    id_ = bip32.SeedID(entropy_.Bytes());
    encrypt(symmetric, reason);

    if (birthday.has_value()) { created_time_ = *birthday; }

    save_new();
}

Seed::Imp::Imp(const api::Session& api, const Bip32& bip32, const Bip39&,
               const api::crypto::Symmetric& symmetric, const api::session::Factory&,
               const api::session::Storage& storage, const base::Secret& entropy, util::Time created,
               const PasswordPrompt& reason) noexcept(false)
    : internal::Seed()
    , type_(SeedStyle::BIP32)
    , lang_(Language::none)
    , words_(base::Secret::Blank(base::Secret::Mode::Text))
    , phrase_(base::Secret::Blank(base::Secret::Mode::Text))
    , entropy_(entropy)
    , id_()
    , storage_(&storage)
    , encrypted_words_(new_record())
    , encrypted_phrase_(new_record())
    , encrypted_entropy_(new_record())
    , created_time_(created)
    , api_(api)
    , data_(MutableData{1u, 0u})
{
    // Checked before the key is made: refusing bad entropy costs no password stretching.
    check_entropy(entropy_);
    id_ = bip32.SeedID(entropy_.Bytes());
    encrypt(symmetric, reason);
    save_new();
}

Seed::Imp::Imp(const api::Session& api, const Bip39&, const api::crypto::Symmetric& symmetric,
               const api::session::Factory&, const api::session::Storage& storage,
               const protobuf::Seed& serialized, const PasswordPrompt& reason) noexcept(false)
    : internal::Seed()
    , type_(protobuf::translate(serialized.type()))
    , lang_(protobuf::translate(serialized.lang()))
    , words_(base::Secret::Blank(base::Secret::Mode::Text))
    , phrase_(base::Secret::Blank(base::Secret::Mode::Text))
    , entropy_(base::Secret::Blank(base::Secret::Mode::Binary))
    , id_(identifier::SeedIDFromProtobuf(serialized.id()))
    , storage_(&storage)
    , encrypted_words_(serialized.has_words() ? copy_record(serialized.words()) : new_record())
    , encrypted_phrase_(serialized.has_passphrase() ? copy_record(serialized.passphrase()) : new_record())
    , encrypted_entropy_(serialized.has_raw() ? copy_record(serialized.raw()) : new_record())
    , created_time_()
    , api_(api)
    , data_(MutableData{serialized.version(), serialized.index()})
{
    if (const auto created = util::seconds_since_epoch_unsigned(serialized.created_time());
        created.has_value()) {
        created_time_ = *created;
    } else {
        throw std::runtime_error{"Invalid creation time"};
    }

    // The seed key travels with the encrypted entropy. A record without it (written before the entropy was
    // stored) names no key, so nothing in it can be decrypted.
    if (false == serialized.has_raw()) { throw std::runtime_error{"Failed to get decryption key"}; }

    const auto key = symmetric.InternalSymmetric().Key(serialized.raw().key(),
                                                       protobuf::translate(serialized.raw().mode()));

    if (false == key.IsValid()) { throw std::runtime_error{"Failed to get decryption key"}; }

    if (serialized.has_words() &&
        (false == key.Decrypt(*encrypted_words_, words_.WriteInto(base::Secret::Mode::Text), reason))) {
        throw std::runtime_error{"Failed to decrypt words"};
    }

    if (serialized.has_passphrase() &&
        (false == key.Decrypt(*encrypted_phrase_, phrase_.WriteInto(base::Secret::Mode::Text), reason))) {
        throw std::runtime_error{"Failed to decrypt passphrase"};
    }

    if (false == key.Decrypt(*encrypted_entropy_, entropy_.WriteInto(base::Secret::Mode::Binary), reason)) {
        throw std::runtime_error{"Failed to decrypt entropy"};
    }
}

Seed::Imp::Imp(const Imp& rhs) noexcept(false)
    : internal::Seed(rhs)
    , type_(rhs.type_)
    , lang_(rhs.lang_)
    , words_(rhs.words_)
    , phrase_(rhs.phrase_)
    , entropy_(rhs.entropy_)
    , id_(rhs.id_)
    , storage_(rhs.storage_)
    , encrypted_words_(copy_record(*rhs.encrypted_words_))
    , encrypted_phrase_(copy_record(*rhs.encrypted_phrase_))
    , encrypted_entropy_(copy_record(*rhs.encrypted_entropy_))
    , created_time_(rhs.created_time_)
    , api_(rhs.api_)
    , data_(*rhs.data_.lock_shared())
{}

auto Seed::Imp::check_entropy(const base::Secret& entropy) noexcept(false) -> void
{
    if (entropy.size() < min_entropy_) { throw std::out_of_range{"Entropy too short"}; }
    if (entropy.size() > max_entropy_) { throw std::out_of_range{"Entropy too long"}; }
}

auto Seed::Imp::encrypt(const api::crypto::Symmetric& symmetric, const PasswordPrompt& reason) noexcept(false)
    -> void
{
    const auto key = symmetric.Key(crypto::symmetric::Algorithm::ChaCha20Poly1305, reason);

    if (false == key.IsValid()) { throw std::runtime_error{"Failed to get encryption key"}; }

    if (has_text(words_) && (false == key.Encrypt(words_.Bytes(), *encrypted_words_, reason, false))) {
        throw std::runtime_error{"Failed to encrypt words"};
    }

    if (has_text(phrase_) && (false == key.Encrypt(phrase_.Bytes(), *encrypted_phrase_, reason, false))) {
        throw std::runtime_error{"Failed to encrypt phrase"};
    }

    if (false == key.Encrypt(entropy_.Bytes(), *encrypted_entropy_, reason, true)) {
        throw std::runtime_error{"Failed to encrypt entropy"};
    }
}

auto Seed::Imp::IncrementIndex(Bip32Index index) noexcept -> bool
{
    auto handle = data_.lock();
    auto& data = *handle;

    if (index < data.index_) {
        util::LogError()(std::source_location::current())("Index values must always increase.").Flush();

        return false;
    }

    data.index_ = index;

    if (0u == data.version_) { data.version_ = 1u; }

    return save(data);
}

auto Seed::Imp::Index() const noexcept -> Bip32Index
{
    return data_.lock_shared()->index_;
}

auto Seed::Imp::new_entropy(const api::session::Factory& factory, SeedStyle type,
                            SeedStrength strength) noexcept(false) -> base::Secret
{
    const auto bits = static_cast<std::size_t>(strength);

    switch (type) {
    case SeedStyle::PKT: {
        if (SeedStrength::Fifteen != strength) { throw std::invalid_argument{"invalid seed strength"}; }

        auto out = factory.Secret(0u);

        if (false == out.Randomize(keepstone_payload_)) {
            throw std::runtime_error{"failed to generate random seed"};
        }

        if (keepstone_payload_ != out.size()) {
            util::broken_invariant("the keepstone payload has its size");
        }

        bip39::encode_birth_date(now(), out.get().first(keepstone_birthday_));

        return out;
    }
    case SeedStyle::BIP39: {
        if ((bits < min_bip39_strength_) || (bits > max_bip39_strength_)) {
            throw std::invalid_argument{"Invalid seed strength"};
        }

        auto out = factory.Secret(0u);

        if (false == out.Randomize(bits / 8u)) { throw std::runtime_error{"failed to generate random seed"}; }

        return out;
    }
    case SeedStyle::BIP32:
    case SeedStyle::Error:
    default: {
        throw std::invalid_argument{"invalid seed style: " + std::string{print(type)}};
    }
    }
}

auto Seed::Imp::new_words(const api::Session& api, const Bip39& bip39, const api::session::Factory& factory,
                          SeedStyle type, Language lang, SeedStrength strength) noexcept(false)
    -> base::Secret
{
    // Only the words are kept: the seed's entropy is what the words give back.
    const auto entropy = new_entropy(factory, type, strength);
    auto out = base::Secret::Blank(base::Secret::Mode::Text);

    if (false == bip39.SeedToWords(api, entropy, type, lang, out)) {
        throw std::runtime_error{"Unable to convert entropy to word list"};
    }

    return out;
}

auto Seed::Imp::save(const MutableData& data) const noexcept -> bool
{
    if (nullptr == storage_) { return false; }

    try {
        const auto record = serialize(data);

        if (false == protobuf::syntax::check(util::LogError(), record)) {
            util::broken_invariant_stream()("Invalid serialized seed").Abort();
        }

        if (false == storage_->Internal().Store(id_, record)) {
            util::LogError()(std::source_location::current())("Failed to store seed.").Flush();

            return false;
        }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Seed::Imp::save_new() noexcept(false) -> void
{
    auto handle = data_.lock();

    if (false == save(*handle)) { throw std::runtime_error{"Failed to save seed"}; }
}

auto Seed::Imp::serialize(const MutableData& data) const noexcept(false) -> protobuf::Seed
{
    auto out = protobuf::Seed{};
    out.set_version(data.version_);
    out.set_index(data.index_);

    if (false == id_.Internal().Serialize(*out.mutable_id())) {
        throw std::runtime_error{"failed to serialize seed id"};
    }

    out.set_type(translate(type_));
    out.set_lang(translate(lang_));

    if (const auto created = util::seconds_since_epoch_unsigned(created_time_); created.has_value()) {
        out.set_created_time(*created);
    } else {
        out.set_created_time(0u);
    }

    if (has_text(words_)) { *out.mutable_words() = *encrypted_words_; }
    if (has_text(phrase_)) { *out.mutable_passphrase() = *encrypted_phrase_; }

    *out.mutable_raw() = *encrypted_entropy_;

    return out;
}

Seed::Imp::~Imp() = default;
} // namespace kessal::crypto
