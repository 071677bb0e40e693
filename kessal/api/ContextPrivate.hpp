#pragma once

#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/context/Sessions.hpp"
#include "kessal/api/context/SignalHandler.hpp"
#include "kessal/rpc/Processor.hpp"
#include "kessal/util/DeferredConstruction.hpp"
#include "kessal/util/PasswordCaller.hpp"
#include "kessal/util/ScopeGuard.hpp"

namespace kessal::api
{
class PeriodicPrivate;
namespace internal
{
class Crypto;
class Factory;
} // namespace internal
} // namespace kessal::api

namespace kessal::util
{
class AsyncMonitor;
class Logger;
class PasswordCallback;
class ShutdownSender;
namespace eventloop
{
class Processor2;
} // namespace eventloop
} // namespace kessal::util

namespace kessal::api
{
/// The root object of a running library: its options, settings files, data-folder lock, crypto services,
/// profile, periodic jobs, event loops (the log printer among them), signal thread and sessions. Built by the
/// start task once the network services exist; initialised once, shut down once, then destroyed when its last
/// holder lets go.
class ContextPrivate final : public internal::Context
{
public:
    /// Raises the open-file soft limit towards `target`, halving the attempt after each refusal; with
    /// `stopAtFirst` false a success below the hard limit is followed by one try at the hard limit. Progress
    /// goes to `logger`, failures to the error stream; start-up goes on whatever happens.
    static auto set_rlimit(const util::Logger& logger, rlim_t target, bool stopAtFirst) noexcept -> void;

    auto Cancel(TaskID task) const -> bool final;
    auto Reschedule(TaskID task, std::chrono::seconds interval) const -> bool final;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID final;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task, std::chrono::seconds last) const
        -> TaskID final;

    [[nodiscard]] auto Instance() const noexcept -> int final { return -1; }
    [[nodiscard]] auto Options() const noexcept -> const api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final;
    [[nodiscard]] auto GetTimer() const noexcept -> Timer final;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& final;

    [[nodiscard]] auto ClientSession(int index) const noexcept(false) -> const api::session::Client& final;
    [[nodiscard]] auto ClientSessionCount() const noexcept -> std::size_t final;
    [[nodiscard]] auto NotarySession(int index) const noexcept(false) -> const api::session::Notary& final;
    [[nodiscard]] auto NotarySessionCount() const noexcept -> std::size_t final;
    auto StartClientSession(const api::Options& args, int instance) const noexcept(false)
        -> const api::session::Client& final;
    auto StartClientSession(int instance) const noexcept(false) -> const api::session::Client& final;
    auto StartClientSession(const api::Options& args, int instance, std::string_view words,
                            std::string_view passphrase) const noexcept(false)
        -> const api::session::Client& final;
    auto StartNotarySession(const api::Options& args, int instance) const noexcept(false)
        -> const api::session::Notary& final;
    auto StartNotarySession(int instance) const noexcept(false) -> const api::session::Notary& final;
    [[nodiscard]] auto Config(const std::filesystem::path& path) const noexcept -> api::Settings& final;
    [[nodiscard]] auto Crypto() const noexcept -> const api::Crypto& final;
    [[nodiscard]] auto Factory() const noexcept -> const api::Factory& final;
    [[nodiscard]] auto GetPasswordCaller() const noexcept -> util::PasswordCaller& final;
    auto HandleSignals(std::function<void()>* callback) const noexcept -> void final;
    [[nodiscard]] auto Network() const noexcept -> const api::Network& final;
    [[nodiscard]] auto Paths() const noexcept -> const internal::Paths& final { return paths_; }
    [[nodiscard]] auto ProfileId() const noexcept -> std::string final;
    [[nodiscard]] auto RPC() const noexcept -> const rpc::Processor& final;
    [[nodiscard]] auto Self() const noexcept -> const api::Context& final { return self_; }
    [[nodiscard]] auto ShuttingDown() const noexcept -> bool final;
    auto StartContextEventLoop(const EventLoopBuilder& builder, util::alloc::Strategy alloc) const noexcept
        -> bool final;

    /// Throws when the library cannot run on its data folder (another process holds it); the caller then
    /// shuts the context down and reports the error.
    auto Init(std::shared_ptr<internal::Context> self) noexcept(false) -> void final;
    auto Shutdown() noexcept -> void final;

    ContextPrivate(util::AsyncMonitor& monitor, api::Network& network, const util::ShutdownSender& sender,
                   const api::Options& options, util::PasswordCaller* caller) noexcept(false);
    ContextPrivate(const ContextPrivate&) = delete;
    ContextPrivate(ContextPrivate&&) = delete;
    auto operator=(const ContextPrivate&) -> ContextPrivate& = delete;
    auto operator=(ContextPrivate&&) -> ContextPrivate& = delete;

    ~ContextPrivate() final;

private:
    using SettingsMap = std::map<std::filesystem::path, std::unique_ptr<api::Settings>>;

    // Runs last: the owner may go on once everything else is gone.
    util::ScopeGuard<std::function<void()>> monitor_;
    std::atomic<bool> running_;
    const api::Options options_;
    api::Network& network_;
    const util::ShutdownSender& shutdown_sender_;
    const std::filesystem::path home_;
    const std::unique_ptr<util::PasswordCallback> null_callback_;
    const std::unique_ptr<util::PasswordCaller> default_caller_;
    util::PasswordCaller* const external_caller_;
    util::DeferredConstruction<std::string> profile_id_;
    std::unique_ptr<PeriodicPrivate> periodic_;
    internal::Paths paths_;
    mutable std::mutex settings_lock_;
    mutable SettingsMap settings_;
    std::shared_ptr<internal::Crypto> crypto_;
    std::shared_ptr<internal::Factory> factory_;
    mutable std::mutex loops_lock_;
    // Set once the loops are stopped at shutdown; no loop starts afterwards.
    bool loops_closed_;
    // Each loop keeps itself and the context alive until it stops.
    mutable std::vector<std::weak_ptr<util::eventloop::Processor2>> loops_;
    std::optional<internal::Paths::Lock> lock_;
    mutable std::shared_mutex signal_lock_;
    mutable context::SignalHandler signals_;
    mutable std::shared_mutex sessions_lock_;
    mutable context::Sessions sessions_;
    std::optional<rpc::Processor> rpc_;
    const api::Context self_;
    std::shared_ptr<internal::Context> me_;

    auto init_crypto() noexcept -> void;
    auto init_factory() noexcept -> void;
    auto init_log() noexcept -> void;
    auto init_pid() noexcept(false) -> void;
    auto init_settings() const noexcept(false) -> void;
    auto init_profile() noexcept -> void;
    auto init_rpc() noexcept(false) -> void;
    auto kessal_config() const noexcept -> api::Settings&;
    auto stop_loops() noexcept -> void;
    auto stop_sessions() noexcept -> void;

    /// Moves a client session's data folder from its legacy location to `folder` when only the legacy one
    /// exists.
    static auto check_paths(const std::filesystem::path& folder, const std::filesystem::path& legacy) noexcept
        -> void;
    /// Raises the open-file limit towards 1048576.
    static auto configure_file_descriptor_limit(const util::Logger& logger) noexcept -> void;
    /// Sets the core-file limit to 0; the process ends when it cannot.
    static auto init_core_dump() noexcept -> void;
};
} // namespace kessal::api
