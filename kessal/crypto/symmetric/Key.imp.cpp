#include "kessal/crypto/symmetric/Key.imp.hpp"

#include <limits>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Factory.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Util.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/crypto/symmetric/Key.factory.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Declarations.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::symmetric::implementation
{
namespace
{
/// The buffer the session's password callback may fill.
constexpr auto password_buffer_ = std::size_t{1024};

auto fail(const std::exception& e,
          const std::source_location& location = std::source_location::current()) noexcept -> bool
{
    util::LogError()(location)(e.what()).Flush();

    return false;
}

auto as_bytes(const base::Secret& secret) noexcept -> const std::uint8_t*
{
    return static_cast<const std::uint8_t*>(secret.data());
}

auto as_bytes(std::string_view view) noexcept -> const std::uint8_t*
{
    return reinterpret_cast<const std::uint8_t*>(view.data());
}

/// Argon2 (or whatever `type` names) over `seed`, after the parameter checks every derived key passes.
auto derive(const SymmetricProvider& engine, std::string_view seed, std::string_view salt, std::size_t size,
            std::uint64_t operations, std::uint64_t difficulty, std::uint64_t parallel,
            Source type) noexcept(false) -> base::Secret
{
    if (0u == size) { throw std::runtime_error{"invalid key size"}; }
    if (salt.empty()) { throw std::runtime_error{"invalid salt"}; }
    if (0u == operations) { throw std::runtime_error{"invalid operations"}; }
    if (0u == difficulty) { throw std::runtime_error{"invalid difficulty"}; }

    auto out = factory::Secret(size);

    if (out.size() != size) { throw std::runtime_error{"failed to allocate space for plaintext key"}; }

    if (false == engine.Derive(as_bytes(seed), seed.size(), as_bytes(salt), salt.size(), operations,
                               difficulty, parallel, type, static_cast<std::uint8_t*>(out.data()),
                               out.size())) {
        throw std::runtime_error{"failed to derive key"};
    }

    return out;
}
} // namespace

Key::Data::Data() noexcept = default;

Key::Data::Data(const Data& rhs) noexcept(false)
    : key_size_(rhs.key_size_)
    , salt_(rhs.salt_)
    , operations_(rhs.operations_)
    , difficulty_(rhs.difficulty_)
    , parallel_(rhs.parallel_)
    , plaintext_key_(rhs.plaintext_key_)
    , encrypted_key_(rhs.encrypted_key_ ? std::make_unique<protobuf::Ciphertext>(*rhs.encrypted_key_)
                                        : nullptr)
    , id_(rhs.id_)
{}

Key::Data::~Data() = default;

Key::Key(const api::Session& api, const SymmetricProvider& engine, allocator_type alloc) noexcept(false)
    : KeyPrivate(alloc)
    , api_(api)
    , engine_(engine)
    , version_(1u)
    , type_(Source::Raw)
    , lock_()
    , data_()
{}

Key::Key(const api::Session& api, const SymmetricProvider& engine, const protobuf::SymmetricKey& serialized,
         allocator_type alloc) noexcept(false)
    : KeyPrivate(alloc)
    , api_(api)
    , engine_(engine)
    , version_(0u == serialized.version() ? 1u : serialized.version())
    , type_(protobuf::translate(serialized.type()))
    , lock_()
    , data_()
{
    data_.key_size_ = serialized.size();
    data_.salt_ = serialized.salt();
    data_.operations_ = serialized.operations();
    data_.difficulty_ = serialized.difficulty();
    data_.parallel_ = serialized.parallel();
    data_.encrypted_key_ = std::make_unique<protobuf::Ciphertext>(serialized.key());
}

Key::Key(const api::Session& api, const SymmetricProvider& engine, const base::Secret& seed,
         std::string_view salt, std::size_t size, std::uint64_t operations, std::uint64_t difficulty,
         std::uint64_t parallel, Source type, allocator_type alloc) noexcept(false)
    : KeyPrivate(alloc)
    , api_(api)
    , engine_(engine)
    , version_(1u)
    , type_(type)
    , lock_()
    , data_()
{
    data_.plaintext_key_.emplace(
        derive(engine_, seed.Bytes(), salt, size, operations, difficulty, parallel, type));
    data_.key_size_ = size;
    data_.salt_ = salt;
    data_.operations_ = operations;
    data_.difficulty_ = difficulty;
    data_.parallel_ = parallel;
}

Key::Key(const Key& rhs, allocator_type alloc) noexcept(false)
    : KeyPrivate(rhs, alloc)
    , api_(rhs.api_)
    , engine_(rhs.engine_)
    , version_(rhs.version_)
    , type_(rhs.type_)
    , lock_()
    , data_(rhs.copy_data())
{}

auto Key::clone(allocator_type alloc) const noexcept(false) -> KeyPrivate*
{
    return util::pmr::construct<Key>(alloc, *this);
}

auto Key::copy_data() const noexcept(false) -> Data
{
    auto lock = std::shared_lock{lock_};

    return Data{data_};
}

auto Key::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Key::ChangePassword(const base::Secret& newPassword, const PasswordPrompt& reason) noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};
        const auto& plaintext = unlock(data_, reason);
        auto changed = PasswordPrompt{reason, reason.get_allocator()};

        if (false == changed.Internal().SetPassword(newPassword)) {
            throw std::runtime_error{"failed to set new password"};
        }

        return encrypt_key(data_, plaintext, Source::Argon2i, changed);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Decrypt(const protobuf::Ciphertext& ciphertext, Writer&& plaintext,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};

        return decrypt(data_, ciphertext, std::move(plaintext), reason);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Decrypt(std::string_view ciphertext, Writer&& plaintext,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        if (false == protobuf::implementation::factory_accepts(ciphertext.size())) { return false; }

        auto record = protobuf::Ciphertext{};

        if (false == record.ParseFromArray(ciphertext.data(), static_cast<int>(ciphertext.size()))) {
            throw std::runtime_error{"failed to parse ciphertext"};
        }

        auto lock = std::unique_lock{lock_};

        return decrypt(data_, record, std::move(plaintext), reason);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Derive(Algorithm mode, const PasswordPrompt& reason) noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};
        const auto size = engine_.KeySize(mode);

        if (0u == size) { throw std::runtime_error{"invalid key size"}; }

        auto plaintext = randomize(size);

        if (false == plaintext.has_value()) { throw std::runtime_error{"failed to generate key"}; }

        data_.key_size_ = size;
        data_.plaintext_key_.emplace(std::move(*plaintext));

        return encrypt_key(data_, *data_.plaintext_key_, Source::Argon2i, reason);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Encrypt(std::string_view plaintext, protobuf::Ciphertext& ciphertext, const PasswordPrompt& reason,
                  bool attachKey, std::string_view iv) const noexcept -> bool
{
    return Encrypt(plaintext, Algorithm::ChaCha20Poly1305, ciphertext, reason, attachKey, iv);
}

auto Key::Encrypt(std::string_view plaintext, Algorithm mode, protobuf::Ciphertext& ciphertext,
                  const PasswordPrompt& reason, bool attachKey, std::string_view iv) const noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};

        return encrypt(data_, plaintext, mode, ciphertext, reason, attachKey, iv);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Encrypt(std::string_view plaintext, Writer&& ciphertext, Algorithm mode, bool attachKey,
                  std::string_view iv, const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto record = protobuf::Ciphertext{};

        {
            auto lock = std::unique_lock{lock_};

            if (false == encrypt(data_, plaintext, mode, record, reason, attachKey, iv)) { return false; }
        }

        const auto size = record.ByteSizeLong();
        auto out = ciphertext.Reserve(size);

        if (false == out.IsValid(size)) {
            throw std::runtime_error{"failed to allocate space for ciphertext"};
        }

        if (false == record.SerializeToArray(out.data(), static_cast<int>(size))) {
            throw std::runtime_error{"failed to serialize ciphertext"};
        }

        return true;
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Encrypt(std::string_view plaintext, Writer&& ciphertext, bool attachKey, std::string_view iv,
                  const PasswordPrompt& reason) const noexcept -> bool
{
    return Encrypt(plaintext, std::move(ciphertext), Algorithm::ChaCha20Poly1305, attachKey, iv, reason);
}

auto Key::ID(const PasswordPrompt& reason) const noexcept -> identifier::Generic
{
    try {
        auto lock = std::unique_lock{lock_};

        if (false == data_.id_.has_value()) {
            const auto& plaintext = unlock(data_, reason);
            data_.id_.emplace(api_.Factory().IdentifierFromPreimage(plaintext.Bytes()));
        }

        return *data_.id_;
    } catch (const std::exception& e) {
        fail(e);

        return {};
    }
}

auto Key::RawKey(base::Secret& output, const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};

        return output.Assign(unlock(data_, reason).Bytes());
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Serialize(protobuf::SymmetricKey& output) const noexcept -> bool
{
    try {
        auto lock = std::shared_lock{lock_};

        return serialize(data_, output);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::SetRawKey(const base::Secret& raw, const PasswordPrompt& reason) noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};

        if (0u == raw.size()) { throw std::runtime_error{"invalid key size"}; }

        data_.plaintext_key_.emplace(factory::Secret(raw.Bytes(), true));
        data_.key_size_ = raw.size();

        return encrypt_key(data_, *data_.plaintext_key_, Source::Argon2i, reason);
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::Unlock(const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto lock = std::unique_lock{lock_};
        static_cast<void>(unlock(data_, reason));

        return true;
    } catch (const std::exception& e) {
        return fail(e);
    }
}

auto Key::decrypt(Data& data, const protobuf::Ciphertext& ciphertext, Writer&& plaintext,
                  const PasswordPrompt& reason) const noexcept(false) -> bool
{
    const auto size = ciphertext.data().size();
    // An empty payload needs no room.
    auto out = (0u == size) ? WriteBuffer{} : plaintext.Reserve(size);

    if ((0u != size) && (false == out.IsValid(size))) {
        throw std::runtime_error{"failed to allocate output buffer"};
    }

    const auto& key = unlock(data, reason);

    return engine_.Decrypt(ciphertext, as_bytes(key), key.size(),
                           reinterpret_cast<std::uint8_t*>(out.data()));
}

auto Key::encrypt(Data& data, std::string_view plaintext, Algorithm mode, protobuf::Ciphertext& ciphertext,
                  const PasswordPrompt& reason, bool attachKey, std::string_view iv) const noexcept(false)
    -> bool
{
    if (plaintext.empty()) { throw std::runtime_error{"invalid input"}; }

    if (Algorithm::Error == mode) { mode = engine_.DefaultMode(); }

    ciphertext.set_version(1u);
    ciphertext.set_mode(translate(mode));

    if (iv.empty()) {
        const auto size = engine_.IvSize(mode);
        auto random = randomize(size);

        if ((0u == size) || (false == random.has_value())) {
            throw std::runtime_error{"failed to calculate IV"};
        }

        ciphertext.set_iv(random->data(), random->size());
    } else {
        ciphertext.set_iv(iv.data(), iv.size());
    }

    ciphertext.set_is_payload(true);
    const auto& key = unlock(data, reason);

    if (false ==
        engine_.Encrypt(as_bytes(plaintext), plaintext.size(), as_bytes(key), key.size(), ciphertext)) {
        throw std::runtime_error{"encryption failed"};
    }

    if (attachKey) { return serialize(data, *ciphertext.mutable_key()); }

    return true;
}

auto Key::encrypt_key(Data& data, const base::Secret& plaintext, Source type,
                      const PasswordPrompt& reason) const noexcept(false) -> bool
{
    // Everything is built aside and installed only on success: a failed attempt (a refused password, say)
    // leaves the key's stored form as it was.
    const auto mode = engine_.DefaultMode();
    auto encrypted = std::make_unique<protobuf::Ciphertext>();
    encrypted->set_mode(translate(mode));
    auto iv = randomize(engine_.IvSize(mode));

    if (false == iv.has_value()) { throw std::runtime_error{"failed to generate iv"}; }

    encrypted->set_iv(iv->data(), iv->size());
    encrypted->set_is_payload(false);
    const auto salt_size = engine_.SaltSize(type);
    auto salt = data.salt_;

    if (salt.size() != salt_size) {
        auto random = randomize(salt_size);

        if ((0u == salt_size) || (false == random.has_value())) {
            throw std::runtime_error{"failed to generate salt"};
        }

        salt.assign(static_cast<const char*>(random->data()), random->size());
    }

    const auto password = encrypted_password(salt, mode, reason);

    if (false == engine_.Encrypt(as_bytes(plaintext), plaintext.size(), as_bytes(password), password.size(),
                                 *encrypted)) {
        return false;
    }

    data.salt_ = std::move(salt);
    data.encrypted_key_ = std::move(encrypted);

    return true;
}

auto Key::encrypted_password(std::string_view salt, Algorithm mode, const PasswordPrompt& reason) const
    noexcept(false) -> base::Secret
{
    const auto password = get_password(reason);

    return derive(engine_, password.Bytes(), salt, engine_.KeySize(mode), password_operations_,
                  password_difficulty_, password_parallel_, Source::Argon2i);
}

auto Key::get_password(const PasswordPrompt& reason) const noexcept(false) -> base::Secret
{
    const auto& given = reason.Internal().Password();

    if (0u < given.size()) { return factory::Secret(given.Bytes(), true); }

    const auto callback = api_.Internal().GetInternalPasswordCallback();

    if (nullptr == callback) { throw std::runtime_error{"invalid password callback"}; }

    auto buffer = factory::Secret(password_buffer_);
    const auto length = callback(static_cast<char*>(buffer.data()), static_cast<int>(buffer.size()), 0,
                                 const_cast<PasswordPrompt*>(&reason));

    if ((length < 1) || (static_cast<std::size_t>(length) > buffer.size())) {
        throw std::runtime_error{"Failed to obtain master password"};
    }

    return factory::Secret(buffer.Bytes().substr(0u, static_cast<std::size_t>(length)), true);
}

auto Key::randomize(std::size_t size) const noexcept(false) -> std::optional<base::Secret>
{
    auto out = factory::Secret(size);

    if (out.size() != size) { return std::nullopt; }

    if ((0u < size) && (false == api_.Crypto().Util().RandomizeMemory(out.data(), size))) {
        return std::nullopt;
    }

    return out;
}

auto Key::serialize(const Data& data, protobuf::SymmetricKey& output) const noexcept(false) -> bool
{
    if (false == static_cast<bool>(data.encrypted_key_)) {
        throw std::runtime_error{"encrypted key missing"};
    }

    if (data.key_size_ > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error{"key too large"};
    }

    output.set_version(version_);
    output.set_type(translate(type_));
    output.set_size(static_cast<std::uint32_t>(data.key_size_));

    if (false == data.salt_.empty()) { output.set_salt(data.salt_); }

    output.set_operations(data.operations_);
    output.set_difficulty(data.difficulty_);
    output.set_parallel(data.parallel_);
    *output.mutable_key() = *data.encrypted_key_;

    return protobuf::syntax::check(util::LogError(), output);
}

auto Key::unlock(Data& data, const PasswordPrompt& reason) const noexcept(false) -> const base::Secret&
{
    if (data.plaintext_key_.has_value() && (0u < data.plaintext_key_->size())) {
        return *data.plaintext_key_;
    }

    try {
        if (false == static_cast<bool>(data.encrypted_key_)) {
            throw std::runtime_error{"encrypted key missing"};
        }

        const auto& encrypted = *data.encrypted_key_;

        if (encrypted.data().empty()) { throw std::runtime_error{"empty key"}; }

        auto& plaintext = data.plaintext_key_.emplace(factory::Secret(encrypted.data().size()));

        if (plaintext.size() != encrypted.data().size()) {
            throw std::runtime_error{"failed to allocate space for plaintext"};
        }

        const auto password = encrypted_password(data.salt_, protobuf::translate(encrypted.mode()), reason);

        if (false == engine_.Decrypt(encrypted, as_bytes(password), password.size(),
                                     static_cast<std::uint8_t*>(plaintext.data()))) {
            throw std::runtime_error{"unable to decrypt key"};
        }

        return plaintext;
    } catch (...) {
        data.plaintext_key_.reset();

        throw;
    }
}

Key::~Key() = default;
} // namespace kessal::crypto::symmetric::implementation

namespace kessal::factory
{
namespace
{
auto blank(util::alloc::Default alloc) noexcept -> crypto::symmetric::KeyPrivate*
{
    // Running out of memory for a blank key leaves nothing to hand back.
    return util::pmr::construct<crypto::symmetric::KeyPrivate>(alloc);
}

auto failed(std::string_view reason, util::alloc::Default alloc,
            const std::source_location& location = std::source_location::current()) noexcept
    -> crypto::symmetric::KeyPrivate*
{
    util::LogError()(location)(reason).Flush();

    return blank(alloc);
}

using ReturnType = crypto::symmetric::implementation::Key;
using Deleted = std::unique_ptr<ReturnType, util::pmr::Deleter>;
} // namespace

auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                  crypto::symmetric::Algorithm mode, const PasswordPrompt& reason,
                  util::alloc::Default alloc) noexcept -> crypto::symmetric::KeyPrivate*
{
    try {
        auto out = Deleted{util::pmr::construct<ReturnType>(alloc, api, engine)};

        if (crypto::symmetric::Algorithm::Error == mode) { mode = engine.DefaultMode(); }

        if (false == out->Derive(mode, reason)) { return failed("failed to derive key", alloc); }

        return out.release();
    } catch (const std::exception& e) {
        return failed(e.what(), alloc);
    }
}

auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine,
                  const protobuf::SymmetricKey& serialized, util::alloc::Default alloc) noexcept
    -> crypto::symmetric::KeyPrivate*
{
    try {
        if (false == protobuf::syntax::check(util::LogError(), serialized)) {
            return failed("invalid serialized key", alloc);
        }

        return util::pmr::construct<ReturnType>(alloc, api, engine, serialized);
    } catch (const std::exception& e) {
        return failed(e.what(), alloc);
    }
}

auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine, const base::Secret& seed,
                  std::uint64_t operations, std::uint64_t difficulty, std::size_t size,
                  crypto::symmetric::Source type, util::alloc::Default alloc) noexcept
    -> crypto::symmetric::KeyPrivate*
{
    try {
        const auto salt_size = engine.SaltSize(type);

        if (0u == salt_size) { return failed("failed to create salt", alloc); }

        const auto salt = std::string(salt_size, '\0');

        return util::pmr::construct<ReturnType>(alloc, api, engine, seed, salt, size, operations, difficulty,
                                                std::uint64_t{0}, type);
    } catch (const std::exception& e) {
        return failed(e.what(), alloc);
    }
}

auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine, const base::Secret& seed,
                  std::string_view salt, std::uint64_t operations, std::uint64_t difficulty,
                  std::uint64_t parallel, std::size_t size, crypto::symmetric::Source type,
                  util::alloc::Default alloc) noexcept -> crypto::symmetric::KeyPrivate*
{
    using Imp = crypto::symmetric::implementation::Key;

    try {
        if (0u == operations) { operations = Imp::password_operations_; }
        if (0u == difficulty) { difficulty = Imp::password_difficulty_; }
        if (0u == parallel) { parallel = Imp::password_parallel_; }

        return util::pmr::construct<ReturnType>(alloc, api, engine, seed, salt, size, operations, difficulty,
                                                parallel, type);
    } catch (const std::exception& e) {
        return failed(e.what(), alloc);
    }
}

auto SymmetricKey(const api::Session& api, const crypto::SymmetricProvider& engine, const base::Secret& raw,
                  const PasswordPrompt& reason, util::alloc::Default alloc) noexcept
    -> crypto::symmetric::KeyPrivate*
{
    try {
        auto out = Deleted{util::pmr::construct<ReturnType>(alloc, api, engine)};

        if (false == out->SetRawKey(raw, reason)) { return failed("failed to encrypt key", alloc); }

        return out.release();
    } catch (const std::exception& e) {
        return failed(e.what(), alloc);
    }
}
} // namespace kessal::factory
