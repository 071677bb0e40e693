#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Blockchain.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.internal.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "tests/support/session/Facade.hpp"
#include "tests/support/session/Seeds.hpp"

namespace test
{
/// The session factory of the test session: the library factory's value operations, answered for real.
class SessionFactory final : public kessal::api::session::internal::Factory
{
public:
    /// The key services of the session's crypto.
    [[nodiscard]] auto Asymmetric() const noexcept -> const kessal::api::crypto::Asymmetric& final;
    [[nodiscard]] auto Symmetric() const noexcept -> const kessal::api::crypto::Symmetric& final;
    [[nodiscard]] auto Data() const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto Data(const google::protobuf::MessageLite& record) const noexcept
        -> kessal::base::ByteArray final;
    [[nodiscard]] auto DataFromBytes(std::string_view bytes) const noexcept -> kessal::base::ByteArray final;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
        -> kessal::identifier::Generic final;
    [[nodiscard]] auto Secret(std::size_t size) const noexcept -> kessal::base::Secret final;
    [[nodiscard]] auto SecretFromBytes(std::string_view bytes) const noexcept -> kessal::base::Secret final;
    [[nodiscard]] auto SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                    kessal::crypto::symmetric::Algorithm mode,
                                    const kessal::PasswordPrompt& reason, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                    const kessal::protobuf::SymmetricKey& serialized,
                                    allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto
    SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const kessal::base::Secret& seed,
                 std::uint64_t operations, std::uint64_t difficulty, std::size_t size,
                 kessal::crypto::symmetric::Source type, allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto
    SymmetricKey(const kessal::crypto::SymmetricProvider& engine, const kessal::base::Secret& seed,
                 std::string_view salt, std::uint64_t operations, std::uint64_t difficulty,
                 std::uint64_t parallel, std::size_t size, kessal::crypto::symmetric::Source type,
                 allocator_type alloc) const noexcept -> kessal::crypto::symmetric::Key final;
    [[nodiscard]] auto SymmetricKey(const kessal::crypto::SymmetricProvider& engine,
                                    const kessal::base::Secret& raw, const kessal::PasswordPrompt& reason,
                                    allocator_type alloc) const noexcept
        -> kessal::crypto::symmetric::Key final;

    /// `api` is only stored: the session may still be under construction.
    explicit SessionFactory(const kessal::api::Session& api) noexcept;

private:
    const kessal::api::Session& api_;
};

/// A session's crypto services over a real library crypto facade, with the blank blockchain service and the
/// test seed manager.
class SessionCrypto final : public kessal::api::session::internal::Crypto
{
public:
    [[nodiscard]] auto BIP32() const noexcept -> const kessal::crypto::Bip32& final;
    [[nodiscard]] auto BIP39() const noexcept -> const kessal::crypto::Bip39& final;
    [[nodiscard]] auto Config() const noexcept -> const kessal::api::crypto::Config& final;
    [[nodiscard]] auto Encode() const noexcept -> const kessal::api::crypto::Encode& final;
    [[nodiscard]] auto Hash() const noexcept -> const kessal::api::crypto::Hash& final;
    [[nodiscard]] auto Internal() const noexcept -> const kessal::api::internal::Crypto& final;
    [[nodiscard]] auto Asymmetric() const noexcept -> const kessal::api::crypto::Asymmetric& final;
    [[nodiscard]] auto Seed() const noexcept -> const kessal::api::crypto::Seed& final;
    [[nodiscard]] auto Symmetric() const noexcept -> const kessal::api::crypto::Symmetric& final;
    [[nodiscard]] auto Util() const noexcept -> const kessal::api::crypto::Util& final;
    [[nodiscard]] auto Internal() noexcept -> kessal::api::internal::Crypto& final;

    [[nodiscard]] auto Blockchain() const noexcept -> const kessal::api::crypto::Blockchain& final
    {
        return blockchain_;
    }
    [[nodiscard]] auto InternalSession() const noexcept -> const kessal::api::session::internal::Crypto& final
    {
        return *this;
    }
    [[nodiscard]] auto InternalSession() noexcept -> kessal::api::session::internal::Crypto& final
    {
        return *this;
    }
    auto Cleanup() noexcept -> void final {}
    auto Init(const kessal::api::crypto::Blockchain& blockchain) noexcept -> void final;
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
    auto Init(const std::shared_ptr<const kessal::api::internal::Factory>& factory) noexcept -> void final;

    /// `session` is only stored: it may still be under construction.
    SessionCrypto(kessal::api::internal::Crypto& library,
                  const kessal::api::internal::Session& session) noexcept;

private:
    kessal::api::crypto::Blockchain blockchain_;
    kessal::api::internal::Crypto& library_;
    std::unique_ptr<kessal::api::crypto::Symmetric> symmetric_;
    std::unique_ptr<kessal::api::crypto::Asymmetric> asymmetric_;
    Seeds seeds_;
};

/// The session's storage: records kept in memory, by identifier bytes, as their binary encoding.
class SessionStorage final : public kessal::api::session::internal::Storage
{
public:
    [[nodiscard]] auto Load(const kessal::identifier::HDSeed& id,
                            kessal::protobuf::Seed& output) const noexcept -> bool final;
    [[nodiscard]] auto Store(const kessal::identifier::HDSeed& id,
                             const kessal::protobuf::Seed& record) const noexcept -> bool final;

    /// Every later Store fails when `fail` is true.
    auto FailStores(bool fail) noexcept -> void;

    SessionStorage() noexcept;

private:
    mutable std::mutex lock_;
    mutable std::map<std::string, std::string, std::less<>> seeds_;
    bool fail_;
};

/// A session for tests of code that is handed one: a real crypto facade over a settings file in a temporary
/// folder, a factory of values, and a scripted password callback (none until `SetCallbackPassword`).
class Session final : public kessal::api::internal::Session
{
public:
    [[nodiscard]] auto Crypto() const noexcept -> const kessal::api::session::Crypto& final
    {
        return crypto_;
    }
    [[nodiscard]] auto Factory() const noexcept -> const kessal::api::session::Factory& final
    {
        return factory_handle_;
    }
    [[nodiscard]] auto GetInternalPasswordCallback() const noexcept -> kessal::PasswordCallback final;
    [[nodiscard]] auto Self() const noexcept -> const kessal::api::Session& final { return self_; }
    [[nodiscard]] auto Storage() const noexcept -> const kessal::api::session::Storage& final
    {
        return storage_;
    }
    /// The in-memory storage, for tests that inspect or break it.
    [[nodiscard]] auto Records() noexcept -> SessionStorage& { return storage_; }
    /// The seed manager, for tests that import seeds.
    [[nodiscard]] auto Seeds() const noexcept -> const test::Seeds&;
    /// The wallet the session hands out; a test that needs one installs it. Asking for it before is a broken
    /// invariant.
    [[nodiscard]] auto Wallet() const noexcept -> const kessal::api::session::Wallet& final;
    auto SetWallet(const kessal::api::session::Wallet* wallet) noexcept -> void { wallet_ = wallet; }

    /// A prompt of this session with `reason` and, when not empty, `password`.
    [[nodiscard]] auto Prompt(std::string_view reason, std::string_view password = {}) const
        -> kessal::PasswordPrompt;
    /// The password the callback answers from now on.
    auto SetCallbackPassword(const std::string& password) -> void;
    /// The callback refuses from now on (answers 0).
    auto RefuseCallback() -> void;
    /// How many times the callback was asked.
    [[nodiscard]] auto CallbackCount() const noexcept -> int;

    Session();
    ~Session() final;

private:
    test::Facade facade_;
    std::shared_ptr<SessionFactory> factory_;
    kessal::api::session::Factory factory_handle_;
    SessionCrypto crypto_;
    kessal::api::Session self_;
    mutable std::mutex lock_;
    bool callback_;
    std::string password_;
    mutable int count_;
    SessionStorage storage_;
    const kessal::api::session::Wallet* wallet_;

    static auto callback(char* buffer, int size, int rwflag, void* userdata) -> int;
};
} // namespace test
