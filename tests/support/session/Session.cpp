#include "tests/support/session/Session.hpp"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "kessal/api/crypto/Asymmetric.factory.hpp"
#include "kessal/api/crypto/Blockchain.internal.hpp"
#include "kessal/api/crypto/Symmetric.factory.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/core/PasswordPromptPrivate.hpp"
#include "kessal/crypto/symmetric/Key.factory.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace test
{
auto SessionFactory::Asymmetric() const noexcept -> const kessal::api::crypto::Asymmetric&
{
    return api_.Crypto().Asymmetric();
}

auto SessionFactory::Symmetric() const noexcept -> const kessal::api::crypto::Symmetric&
{
    return api_.Crypto().Symmetric();
}

auto SessionFactory::Data() const noexcept -> kessal::base::ByteArray
{
    return {};
}

auto SessionFactory::Data(const google::protobuf::MessageLite& record) const noexcept
    -> kessal::base::ByteArray
{
    auto bytes = std::string{};

    if (false == record.SerializeToString(&bytes)) { return {}; }

    return kessal::base::ByteArray{bytes};
}

auto SessionFactory::DataFromBytes(std::string_view bytes) const noexcept -> kessal::base::ByteArray
{
    return kessal::base::ByteArray{bytes};
}

auto SessionFactory::IdentifierFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(preimage, alloc);
}

auto SessionFactory::Secret(std::size_t size) const noexcept -> kessal::base::Secret
{
    return kessal::factory::Secret(size);
}

auto SessionFactory::SecretFromBytes(std::string_view bytes) const noexcept -> kessal::base::Secret
{
    return kessal::factory::Secret(bytes, true);
}

SessionFactory::SessionFactory(const kessal::api::Session& api) noexcept
    : api_(api)
{}

auto SessionFactory::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  kessal::crypto::symmetric::Algorithm mode,
                                  const kessal::PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{kessal::factory::SymmetricKey(api_, engine, mode, reason, alloc)};
}

auto SessionFactory::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  const kessal::protobuf::SymmetricKey& serialized,
                                  allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{kessal::factory::SymmetricKey(api_, engine, serialized, alloc)};
}

auto SessionFactory::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  const kessal::base::Secret& seed, std::uint64_t operations,
                                  std::uint64_t difficulty, std::size_t size,
                                  kessal::crypto::symmetric::Source type, allocator_type alloc) const noexcept
    -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{
        kessal::factory::SymmetricKey(api_, engine, seed, operations, difficulty, size, type, alloc)};
}

auto SessionFactory::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  const kessal::base::Secret& seed, std::string_view salt,
                                  std::uint64_t operations, std::uint64_t difficulty, std::uint64_t parallel,
                                  std::size_t size, kessal::crypto::symmetric::Source type,
                                  allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{kessal::factory::SymmetricKey(
        api_, engine, seed, salt, operations, difficulty, parallel, size, type, alloc)};
}

auto SessionFactory::SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                  const kessal::base::Secret& raw, const kessal::PasswordPrompt& reason,
                                  allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key
{
    return kessal::crypto::symmetric::Key{kessal::factory::SymmetricKey(api_, engine, raw, reason, alloc)};
}

SessionCrypto::SessionCrypto(kessal::api::internal::Crypto& library,
                             const kessal::api::internal::Session& session) noexcept
    : blockchain_(kessal::api::crypto::internal::Blockchain::Null())
    , library_(library)
    , symmetric_(kessal::factory::Symmetric(session))
    , asymmetric_(kessal::factory::AsymmetricAPI(session))
    , seeds_(session)
{}

auto SessionCrypto::Init(const kessal::api::crypto::Blockchain& blockchain) noexcept -> void
{
    kessal::api::crypto::internal::Blockchain::Init(blockchain_, blockchain);
}

auto SessionCrypto::PrepareShutdown() noexcept -> void
{
    kessal::api::crypto::internal::Blockchain::Shutdown(blockchain_);
}

auto SessionCrypto::AsymmetricProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
    -> const kessal::crypto::AsymmetricProvider&
{
    return library_.AsymmetricProvider(type);
}

auto SessionCrypto::EllipticProvider(kessal::crypto::asymmetric::Algorithm type) const noexcept
    -> const kessal::crypto::EcdsaProvider&
{
    return library_.EllipticProvider(type);
}

auto SessionCrypto::Libsecp256k1() const noexcept -> const kessal::crypto::Secp256k1&
{
    return library_.Libsecp256k1();
}

auto SessionCrypto::Libsodium() const noexcept -> const kessal::crypto::library::Sodium&
{
    return library_.Libsodium();
}

auto SessionCrypto::OpenSSL() const noexcept -> const kessal::crypto::library::OpenSSL&
{
    return library_.OpenSSL();
}

auto SessionCrypto::SymmetricProvider(kessal::crypto::symmetric::Algorithm mode) const noexcept
    -> const kessal::crypto::SymmetricProvider&
{
    return library_.SymmetricProvider(mode);
}

auto SessionCrypto::SymmetricProvider(kessal::crypto::symmetric::Source type) const noexcept
    -> const kessal::crypto::SymmetricProvider&
{
    return library_.SymmetricProvider(type);
}

auto SessionCrypto::hasLibsecp256k1() const noexcept -> bool
{
    return library_.hasLibsecp256k1();
}

auto SessionCrypto::hasOpenSSL() const noexcept -> bool
{
    return library_.hasOpenSSL();
}

auto SessionCrypto::hasSodium() const noexcept -> bool
{
    return library_.hasSodium();
}

auto SessionCrypto::Init(const std::shared_ptr<const kessal::api::internal::Factory>& factory) noexcept
    -> void
{
    library_.Init(factory);
}

auto SessionCrypto::Seed() const noexcept -> const kessal::api::crypto::Seed&
{
    return seeds_;
}

auto SessionCrypto::BIP32() const noexcept -> const kessal::crypto::Bip32&
{
    return library_.BIP32();
}

auto SessionCrypto::BIP39() const noexcept -> const kessal::crypto::Bip39&
{
    return library_.BIP39();
}

auto SessionCrypto::Config() const noexcept -> const kessal::api::crypto::Config&
{
    return library_.Config();
}

auto SessionCrypto::Encode() const noexcept -> const kessal::api::crypto::Encode&
{
    return library_.Encode();
}

auto SessionCrypto::Hash() const noexcept -> const kessal::api::crypto::Hash&
{
    return library_.Hash();
}

auto SessionCrypto::Internal() const noexcept -> const kessal::api::internal::Crypto&
{
    return library_;
}

auto SessionCrypto::Internal() noexcept -> kessal::api::internal::Crypto&
{
    return library_;
}

auto SessionCrypto::Asymmetric() const noexcept -> const kessal::api::crypto::Asymmetric&
{
    return *asymmetric_;
}

auto SessionCrypto::Symmetric() const noexcept -> const kessal::api::crypto::Symmetric&
{
    return *symmetric_;
}

auto SessionCrypto::Util() const noexcept -> const kessal::api::crypto::Util&
{
    return library_.Util();
}

Session::Session()
    : facade_()
    , factory_(std::make_shared<SessionFactory>(self_))
    , factory_handle_(factory_.get())
    , crypto_(facade_.Crypto(), *this)
    , self_(this)
    , lock_()
    , callback_(false)
    , password_()
    , count_(0)
    , storage_()
    , wallet_(nullptr)
{
    crypto_.Internal().Init(factory_);
}

auto Session::Seeds() const noexcept -> const test::Seeds&
{
    return dynamic_cast<const test::Seeds&>(crypto_.Seed());
}

auto Session::Wallet() const noexcept -> const kessal::api::session::Wallet&
{
    if (nullptr == wallet_) { kessal::util::broken_invariant("the test session was given a wallet"); }

    return *wallet_;
}

auto Session::GetInternalPasswordCallback() const noexcept -> kessal::PasswordCallback
{
    auto lock = std::lock_guard{lock_};

    return callback_ ? &Session::callback : nullptr;
}

auto Session::Prompt(std::string_view reason, std::string_view password) const -> kessal::PasswordPrompt
{
    auto out = kessal::PasswordPrompt{kessal::util::pmr::construct<kessal::PasswordPromptPrivate>(
        std::pmr::get_default_resource(), self_, reason)};

    if (false == password.empty()) { out.Internal().SetPassword(kessal::factory::Secret(password, false)); }

    return out;
}

auto Session::SetCallbackPassword(const std::string& password) -> void
{
    auto lock = std::lock_guard{lock_};
    callback_ = true;
    password_ = password;
}

auto Session::RefuseCallback() -> void
{
    auto lock = std::lock_guard{lock_};
    callback_ = true;
    password_.clear();
}

auto Session::CallbackCount() const noexcept -> int
{
    auto lock = std::lock_guard{lock_};

    return count_;
}

auto Session::callback(char* buffer, int size, int, void* userdata) -> int
{
    if ((nullptr == buffer) || (nullptr == userdata) || (size < 1)) { return 0; }

    const auto& prompt = *static_cast<const kessal::PasswordPrompt*>(userdata);
    const auto* session = dynamic_cast<const Session*>(&prompt.Internal().API().Internal());

    if (nullptr == session) { return 0; }

    auto lock = std::lock_guard{session->lock_};
    ++session->count_;
    const auto count = std::min<std::size_t>(session->password_.size(), static_cast<std::size_t>(size));
    std::memcpy(buffer, session->password_.data(), count);

    return static_cast<int>(count);
}

Session::~Session() = default;

SessionStorage::SessionStorage() noexcept
    : lock_()
    , seeds_()
    , fail_(false)
{}

auto SessionStorage::FailStores(bool fail) noexcept -> void
{
    auto lock = std::lock_guard{lock_};
    fail_ = fail;
}

auto SessionStorage::Load(const kessal::identifier::HDSeed& id, kessal::protobuf::Seed& output) const noexcept
    -> bool
{
    auto lock = std::lock_guard{lock_};
    const auto i = seeds_.find(id.Bytes());

    return (seeds_.end() != i) && output.ParseFromString(i->second);
}

auto SessionStorage::Store(const kessal::identifier::HDSeed& id,
                           const kessal::protobuf::Seed& record) const noexcept -> bool
{
    try {
        auto lock = std::lock_guard{lock_};

        if (fail_) { return false; }

        auto bytes = std::string{};

        if (false == record.SerializeToString(&bytes)) { return false; }

        seeds_.insert_or_assign(std::string{id.Bytes()}, std::move(bytes));

        return true;
    } catch (...) {
        return false;
    }
}
} // namespace test
