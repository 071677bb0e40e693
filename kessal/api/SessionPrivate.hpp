#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "kessal/api/Session.internal.hpp"
#include "kessal/api/session/Network.hpp"
#include "kessal/api/session/base/Scheduler.hpp"
#include "kessal/api/session/base/Storage.hpp"
#include "kessal/api/session/base/ZMQ.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/util/ShutdownSender.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api
{
class Context;
class Crypto;
class Settings;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::protobuf
{
class Ciphertext;
} // namespace kessal::protobuf

namespace kessal::util
{
class PasswordCaller;
} // namespace kessal::util

namespace kessal::api
{
/// What every session, client or notary, shares: its endpoint names, periodic jobs (the context's), settings,
/// options, data folder, storage, crypto services, factory and wallet, its network and shutdown notice, and
/// the master key with the password prompts that unlock it. The session classes build on it: they make the
/// wallet and the services of their kind, and say what the session is (Self, GetShared).
class SessionPrivate : virtual public internal::Session,
                       public session::base::ZMQ,
                       public session::base::Scheduler,
                       public session::base::Storage
{
public:
    /// Makes the session's factory for the session it is handed.
    using FactoryBuilder =
        std::function<std::unique_ptr<session::internal::Factory>(const internal::Session& session)>;

    /// The password callback the crypto libraries call: `userdata` is the PasswordPrompt that asks, whose
    /// session unlocks its master secret (asking twice when `rwflag` is 1). Copies at most `size` bytes of
    /// the secret into `buffer` and returns how many; 0, with an error line, on failure.
    static auto internal_password_cb(char* buffer, int size, int rwflag, void* userdata) -> int;

    auto Cancel(TaskID task) const -> bool override;
    auto Reschedule(TaskID task, std::chrono::seconds interval) const -> bool override;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID override;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task, std::chrono::seconds last) const
        -> TaskID override;

    [[nodiscard]] auto Instance() const noexcept -> int override { return instance_; }
    [[nodiscard]] auto Options() const noexcept -> const api::Options& override { return options_; }
    /// On the context's thread pool.
    auto RunJob(Job&& job) const noexcept -> bool override;
    [[nodiscard]] auto GetTimer() const noexcept -> Timer override;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& override;
    /// True once Stop has published the session's shutdown notice.
    [[nodiscard]] auto ShuttingDown() const noexcept -> bool override;

    [[nodiscard]] auto Config() const noexcept -> api::Settings& override { return config_; }
    [[nodiscard]] auto Crypto() const noexcept -> const api::session::Crypto& override;
    [[nodiscard]] auto DataFolder() const noexcept -> const std::filesystem::path& override
    {
        return data_folder_;
    }
    [[nodiscard]] auto Endpoints() const noexcept -> const api::session::Endpoints& override;
    [[nodiscard]] auto Factory() const noexcept -> const api::session::Factory& override { return factory_; }
    [[nodiscard]] auto FirstTimeInit() const noexcept -> bool override { return new_folder_; }
    [[nodiscard]] auto GetInternalPasswordCallback() const noexcept -> PasswordCallback override
    {
        return &internal_password_cb;
    }
    [[nodiscard]] auto GetSecret(const MasterLock& lock, base::Secret& secret, const PasswordPrompt& reason,
                                 bool twice, std::string_view key) const noexcept -> bool override;
    [[nodiscard]] auto Parent() const noexcept -> const api::Context& override { return parent_; }
    [[nodiscard]] auto Paths() const noexcept -> const api::internal::Paths& override;
    [[nodiscard]] auto Lock() const noexcept -> std::mutex& override { return master_key_lock_; }
    [[nodiscard]] auto MasterKey(const MasterLock& lock) const noexcept
        -> const kessal::crypto::symmetric::Key& override;
    [[nodiscard]] auto Network() const noexcept -> const api::session::Network& override { return network_; }
    [[nodiscard]] auto QtRootObject() const noexcept -> QObject* override;
    auto SetMasterKeyTimeout(const std::chrono::seconds& timeout) const noexcept -> void override;
    auto StartSessionEventLoop(const EventLoopBuilder& builder, util::alloc::Strategy alloc) const noexcept
        -> bool override;
    /// Publishes the shutdown notice and stops the session's chains; the future is ready once the session
    /// class has called shutdown_complete.
    auto Stop(util::alloc::Strategy alloc) noexcept -> std::future<void> override;
    /// Ends the process when the storage facade is gone.
    [[nodiscard]] auto Storage() const noexcept -> const api::session::Storage& override;
    /// Ends the process until the session class has filled the wallet slot.
    [[nodiscard]] auto Wallet() const noexcept -> const api::session::Wallet& override;
    /// Drops the wallet, then the seed manager and the session factory.
    auto cleanup() noexcept -> void override;

    SessionPrivate(const SessionPrivate&) = delete;
    SessionPrivate(SessionPrivate&&) = delete;
    auto operator=(const SessionPrivate&) -> SessionPrivate& = delete;
    auto operator=(SessionPrivate&&) -> SessionPrivate& = delete;

    ~SessionPrivate() override;

protected:
    api::session::Network network_;
    util::ShutdownSender shutdown_sender_;

private:
    const std::unique_ptr<protobuf::Ciphertext> encrypted_secret_;
    mutable std::mutex master_key_lock_;
    mutable std::optional<base::Secret> master_secret_;
    mutable std::optional<kessal::crypto::symmetric::Key> master_key_;
    // Recorded for whoever expires the cached secret; nothing expires it yet.
    mutable std::chrono::seconds password_duration_;
    mutable std::chrono::system_clock::time_point last_activity_;

protected:
    /// Set by `start`: what waits for a started session waits on it.
    std::promise<void> started_promise_;
    const std::shared_future<void> started_;

private:
    // Every Stop gets a future of its own; all are made ready together.
    std::mutex shutdown_lock_;
    std::vector<std::promise<void>> shutdown_waiting_;
    bool shutdown_complete_;

protected:
    /// `parent` and `running` (the library's running flag), `crypto` (the library's crypto facade) and
    /// `settings` (the session's settings file) must outlive the session. `dataFolder` holds the session's
    /// data, `newFolder` says whether it was new; `blockchain` gives the session working blockchain services
    /// (a client session) rather than blank ones. `factory` makes the session factory for this session.
    /// Throws when the session's network cannot be built.
    SessionPrivate(const api::Context& parent, const std::atomic<bool>& running, api::Options&& options,
                   api::Crypto& crypto, api::Settings& settings, const std::filesystem::path& dataFolder,
                   int instance, bool blockchain, bool newFolder, const FactoryBuilder& factory,
                   util::alloc::Strategy alloc) noexcept(false);

    /// Marks the session started and starts its storage (the collector) for `self`, which must be this
    /// session; a null `self` ends the process.
    auto start(std::shared_ptr<const internal::Session> self) noexcept -> void;
    /// Makes the future Stop returned ready.
    auto shutdown_complete() noexcept -> void;

private:
    auto make_master_key(const MasterLock& lock) const noexcept -> kessal::crypto::symmetric::Key;
};
} // namespace kessal::api
