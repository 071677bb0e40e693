#include "kessal/crypto/asymmetric/Key.imp.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Symmetric.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/VQSignatureMetadata.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/crypto/symmetric/Key.internal.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::crypto::asymmetric::implementation
{
namespace
{
using util::log_error;

auto copy_ciphertext(const protobuf::Ciphertext* source) -> Key::EncryptedKey
{
    if (nullptr == source) { return {}; }

    return std::make_unique<const protobuf::Ciphertext>(*source);
}

// The version of a stored record, which came from outside: refused by exception rather than by the
// invariant check, so that the kind factories answer a blank key instead of the process ending.
auto record_version(const protobuf::AsymmetricKey& serialized) noexcept(false) -> std::uint32_t
{
    if (0u == serialized.version()) { throw std::runtime_error{"Invalid key version"}; }

    return serialized.version();
}

// A stored record that says it has a private key must carry it.
auto require_encrypted(Key::EncryptedExtractor source) -> Key::EncryptedExtractor
{
    return [source = std::move(source)](base::Data& pubkey, base::Secret& plaintext) -> Key::EncryptedKey {
        auto out = source ? source(pubkey, plaintext) : Key::EncryptedKey{};

        if (false == bool(out)) { throw std::runtime_error{"Missing encrypted private key"}; }

        return out;
    };
}
} // namespace

// The source's private state, read at once under its lock.
struct Key::Snapshot
{
    bool has_private_;
    base::Secret plaintext_;
    EncryptedKey encrypted_;
};

Key::Key(const api::Session& api, const crypto::AsymmetricProvider& engine, asymmetric::Algorithm keyType,
         asymmetric::Role role, bool hasPublic, bool hasPrivate, std::uint32_t version,
         base::ByteArray&& pubkey, EncryptedExtractor getEncrypted, PlaintextExtractor getPlaintext,
         allocator_type alloc) noexcept(false)
    : KeyPrivate(alloc)
    , api_(api)
    , version_(version)
    , type_(keyType)
    , role_(role)
    , key_(std::move(pubkey))
    , plaintext_key_(getPlaintext ? getPlaintext() : api_.Factory().Secret(0))
    , lock_()
    , encrypted_key_((hasPrivate && getEncrypted) ? getEncrypted(key_, plaintext_key_) : EncryptedKey{})
    , provider_(engine)
    , has_public_(hasPublic)
    , metadata_(std::make_unique<VQSignatureMetadata>(api_))
    , has_private_(hasPrivate)
{
    check_invariants();
}

Key::Key(const api::Session& api, const crypto::AsymmetricProvider& engine, asymmetric::Algorithm keyType,
         asymmetric::Role role, std::uint32_t version, EncryptedExtractor getEncrypted,
         allocator_type alloc) noexcept(false)
    : Key(api, engine, keyType, role, true, true, version, api.Factory().Data(), std::move(getEncrypted), {},
          alloc)
{}

Key::Key(const api::Session& api, const crypto::AsymmetricProvider& engine,
         const protobuf::AsymmetricKey& serializedKey, EncryptedExtractor getEncrypted,
         allocator_type alloc) noexcept(false)
    : Key(api, engine, protobuf::translate(serializedKey.type()), protobuf::translate(serializedKey.role()),
          true, protobuf::KEYMODE_PRIVATE == serializedKey.mode(), record_version(serializedKey),
          serializedKey.has_key() ? api.Factory().DataFromBytes(serializedKey.key()) : api.Factory().Data(),
          require_encrypted(std::move(getEncrypted)), {}, alloc)
{}

Key::Key(const Key& rhs, allocator_type alloc) noexcept(false)
    : Key(rhs, rhs.snapshot(), alloc)
{}

Key::Key(const Key& rhs, Snapshot&& snapshot, allocator_type alloc) noexcept(false)
    : Key(
          rhs.api_, rhs.provider_, rhs.type_, rhs.role_, rhs.has_public_, snapshot.has_private_, rhs.version_,
          base::ByteArray{rhs.key_},
          [&](base::Data&, base::Secret&) { return std::move(snapshot.encrypted_); },
          [&] { return std::move(snapshot.plaintext_); }, alloc)
{}

Key::Key(const Key& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false)
    : Key(rhs.api_, rhs.provider_, rhs.type_, rhs.role_, true, false, rhs.version_,
          rhs.api_.Factory().DataFromBytes(newPublic), {}, {}, alloc)
{}

Key::Key(const Key& rhs, base::ByteArray&& newPublic, base::Secret&& newSecretKey,
         allocator_type alloc) noexcept(false)
    : Key(
          rhs.api_, rhs.provider_, rhs.type_, rhs.role_, false == newPublic.empty(),
          false == newSecretKey.empty(), rhs.version_, std::move(newPublic), {},
          [&] { return std::move(newSecretKey); }, alloc)
{}

auto Key::snapshot() const noexcept(false) -> Snapshot
{
    auto lock = Lock{lock_};

    return Snapshot{has_private_, plaintext_key_, copy_ciphertext(encrypted_key_.get())};
}

auto Key::check_invariants() const noexcept -> void
{
    const auto have_private = bool(encrypted_key_) || (false == plaintext_key_.empty());

    if ((0u == version_) || (nullptr == metadata_) || (has_private_ && (false == have_private))) {
        util::broken_invariant("the key has a version, metadata and the private key it claims");
    }
}

auto Key::asPublic(allocator_type alloc) const noexcept -> asymmetric::Key
{
    auto* const copy = clone(alloc);

    if (nullptr == copy) {
        log_error("failed to erase private data");

        return asymmetric::Key{alloc};
    }

    auto out = asymmetric::Key{copy};

    if (false == out.ErasePrivateData()) {
        log_error("failed to erase private data");

        return asymmetric::Key{alloc};
    }

    return out;
}

auto Key::CalculateHash(crypto::HashType type, const PasswordPrompt& reason) const noexcept -> base::ByteArray
{
    auto output = api_.Factory().Data();
    auto hasher = api_.Crypto().Hash().HasherBasic(type, util::alloc::Default{util::alloc::System()});
    const auto hashed = [&] {
        auto lock = Lock{lock_};
        auto preimage = key_.Bytes();

        if (has_private(lock)) {
            preimage = private_key(lock, reason);

            // A private key that cannot be unlocked is a failure, not an empty input.
            if (preimage.empty()) { return false; }
        }

        return hasher(preimage, output.WriteInto());
    }();

    if (false == hashed) {
        log_error("Failed to calculate hash");

        return api_.Factory().Data();
    }

    return output;
}

auto Key::CalculateID(identifier::Generic& output) const noexcept -> bool
{
    if (false == has_public_) {
        log_error("Missing public key");

        return false;
    }

    output = api_.Factory().IdentifierFromPreimage(key_.Bytes(), output.get_allocator());

    return false == output.empty();
}

auto Key::create_key(symmetric::Key& sessionKey, const crypto::AsymmetricProvider& provider,
                     const crypto::Parameters& options, asymmetric::Role role, Writer&& publicKey,
                     Writer&& privateKey, const base::Secret& plaintext, Writer&& params,
                     const PasswordPrompt& reason) noexcept(false) -> EncryptedKey
{
    if (false == provider.RandomKeypair(std::move(privateKey), std::move(publicKey), role, options,
                                        std::move(params))) {
        throw std::runtime_error{"Failed to generate key"};
    }

    auto out = std::make_unique<protobuf::Ciphertext>();

    if (false == sessionKey.Internal().Encrypt(plaintext.Bytes(), *out, reason, true, {})) {
        log_error("Failed to encrypt key");

        throw std::runtime_error{"Failed to encrypt key"};
    }

    return out;
}

auto Key::encrypt_key(std::string_view plaintext, bool attach, symmetric::Key& sessionKey,
                      const PasswordPrompt& reason) noexcept -> EncryptedKey
{
    try {
        auto out = std::make_unique<protobuf::Ciphertext>();

        if (sessionKey.Internal().Encrypt(plaintext, *out, reason, attach, {})) { return out; }
    } catch (...) {}

    log_error("Failed to encrypt key");

    return {};
}

auto Key::ErasePrivateData() noexcept -> bool
{
    auto lock = Lock{lock_};
    erase_private_data(lock);

    return true;
}

auto Key::erase_private_data(const Lock&) -> void
{
    plaintext_key_.clear();
    encrypted_key_.reset();
    has_private_ = false;
}

auto Key::GetMetadata() const noexcept -> const VQSignatureMetadata*
{
    return metadata_.get();
}

auto Key::decrypt(const Lock&, const protobuf::Ciphertext& ciphertext, base::Secret& output,
                  const PasswordPrompt& reason, const char* failure) const noexcept(false) -> void
{
    if (nullptr == encrypted_key_) { throw std::runtime_error{"Missing encrypted private key"}; }

    // The session key lives only for this call; its few objects fit on the stack.
    auto buffer = std::array<std::byte, 512>{};
    auto arena =
        std::pmr::monotonic_buffer_resource{buffer.data(), buffer.size(), std::pmr::get_default_resource()};
    const auto sessionKey = api_.Crypto().Symmetric().InternalSymmetric().Key(
        encrypted_key_->key(), symmetric::Algorithm::ChaCha20Poly1305, util::alloc::Default{&arena});

    if (false == sessionKey.IsValid()) { throw std::runtime_error{"Failed to extract session key"}; }

    if (false ==
        sessionKey.Internal().Decrypt(ciphertext, output.WriteInto(base::Secret::Mode::Binary), reason)) {
        // Nothing of a failed attempt stays: a later try may succeed.
        output.clear();

        throw std::runtime_error{failure};
    }
}

auto Key::get_private_key(const Lock& lock, const PasswordPrompt& reason) const noexcept(false)
    -> base::Secret&
{
    if (false == plaintext_key_.empty()) { return plaintext_key_; }

    if (nullptr == encrypted_key_) { throw std::runtime_error{"Missing encrypted private key"}; }

    decrypt(lock, *encrypted_key_, plaintext_key_, reason, "Failed to decrypt private key");

    return plaintext_key_;
}

auto Key::HasCapability(identity::NymCapability capability) const noexcept -> bool
{
    return static_cast<std::uint8_t>(capability) <= 3u;
}

auto Key::has_private(const Lock&) const noexcept -> bool
{
    return has_private_;
}

auto Key::HasPrivate() const noexcept -> bool
{
    auto lock = Lock{lock_};

    return has_private(lock);
}

auto Key::IsValid() const noexcept -> bool
{
    return has_public_ || HasPrivate();
}

auto Key::operator==(const protobuf::AsymmetricKey& rhs) const noexcept -> bool
{
    auto mine = protobuf::AsymmetricKey{};

    {
        auto lock = Lock{lock_};

        if (false == serialize(lock, mine)) { return false; }
    }

    // The library factory's record encoding; the session factory adds nothing to it.
    const auto& factory = static_cast<const api::Factory&>(api_.Factory()).Internal();
    const auto lhsBytes = factory.Data(mine);
    const auto rhsBytes = factory.Data(rhs);

    return lhsBytes.Bytes() == rhsBytes.Bytes();
}

auto Key::Path() const noexcept -> std::string
{
    log_error("Incorrect key type.");

    return {};
}

auto Key::Path(protobuf::HDPath&) const noexcept -> bool
{
    log_error("Incorrect key type.");

    return false;
}

auto Key::PreferredHash() const noexcept -> crypto::HashType
{
    return crypto::HashType::Blake2b256;
}

auto Key::private_key(const Lock& lock, const PasswordPrompt& reason) const noexcept -> std::string_view
{
    try {
        return get_private_key(lock, reason).Bytes();
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto Key::PrivateKey(const PasswordPrompt& reason) const noexcept -> std::string_view
{
    auto lock = Lock{lock_};

    return private_key(lock, reason);
}

auto Key::PublicKey() const noexcept -> std::string_view
{
    return key_.Bytes();
}

auto Key::Serialize(protobuf::AsymmetricKey& output) const noexcept -> bool
{
    auto lock = Lock{lock_};

    return serialize(lock, output);
}

auto Key::serialize(const Lock&, protobuf::AsymmetricKey& output) const noexcept -> bool
{
    output.set_version(version_);
    output.set_type(translate(type_));
    output.set_mode(has_private_ ? protobuf::KEYMODE_PRIVATE : protobuf::KEYMODE_PUBLIC);
    output.set_role(translate(role_));
    output.set_key(std::string{key_.Bytes()});

    if (has_private_ && encrypted_key_) { *output.mutable_encryptedkey() = *encrypted_key_; }

    return true;
}

Key::~Key() = default;
} // namespace kessal::crypto::asymmetric::implementation
