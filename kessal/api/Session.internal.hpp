#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <source_location>
#include <string_view>

#include "kessal/api/Periodic.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Strategy.hpp"

class QObject;

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Context;
class Session;
class Settings;
namespace internal
{
class Paths;
} // namespace internal
} // namespace kessal::api

namespace kessal::api::session
{
class Client;
class Crypto;
class Endpoints;
class EventLoop;
class Factory;
class Network;
class Notary;
class Storage;
class Wallet;
namespace internal
{
class Client;
class Notary;
} // namespace internal
} // namespace kessal::api::session

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal
{
/// The session's password callback, in the form the cryptographic libraries use: fills up to `size` bytes of
/// `buffer` with the password and returns how many it wrote, below 1 on failure. `rwflag` is 0 when reading a
/// password; `userdata` points at the `kessal::PasswordPrompt` that asks.
using PasswordCallback = int (*)(char* buffer, int size, int rwflag, void* userdata);
} // namespace kessal

namespace kessal::api::internal
{
/// What a session offers the library's own code. An interface object without implementation ends the process
/// when asked for its crypto services, its factory, its storage, its wallet, its endpoint names, its options,
/// its ZeroMQ context, its network, its context, paths, settings, data folder or master key, and when asked
/// to be a client or a notary session; it has no instance number (the smallest int), no password callback,
/// no thread pool, no periodic jobs and a null timer, unlocks no secret, starts no event loop and has nothing
/// to stop.
class Session : virtual public api::session::Basic, virtual public api::Periodic
{
public:
    /// What GetSecret and MasterKey require the caller to hold: the session's master-key mutex (Lock).
    using MasterLock = std::lock_guard<std::mutex>;

    /// Makes the event loop that StartSessionEventLoop runs, with the session's public object and an
    /// allocation strategy.
    using EventLoopBuilder =
        std::function<std::shared_ptr<api::session::EventLoop>(const api::Session&, util::alloc::Strategy)>;

    auto Cancel(TaskID) const -> bool override { return false; }
    auto Reschedule(TaskID, std::chrono::seconds) const -> bool override { return false; }
    auto Schedule(std::chrono::seconds, const PeriodicTask&) const -> TaskID override { return -1; }
    auto Schedule(std::chrono::seconds, const PeriodicTask&, std::chrono::seconds) const -> TaskID override
    {
        return -1;
    }

    [[nodiscard]] auto Instance() const noexcept -> int override { return std::numeric_limits<int>::min(); }
    [[nodiscard]] auto Options() const noexcept -> const api::Options& override
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    auto RunJob(Job&&) const noexcept -> bool override { return false; }
    [[nodiscard]] auto GetTimer() const noexcept -> Timer override { return Timer{}; }
    [[nodiscard]] auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& override
    {
        util::broken_invariant("a session that offers this service overrides it");
    }

    /// The names of the session's in-process endpoints.
    [[nodiscard]] virtual auto Endpoints() const noexcept -> const api::session::Endpoints&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// Runs the loop that `builder` makes on a socket batch of its own until the session shuts down; false,
    /// with an error line, when it did not start.
    virtual auto StartSessionEventLoop(const EventLoopBuilder& /*builder*/,
                                       util::alloc::Strategy /*alloc*/) const noexcept -> bool
    {
        return false;
    }
    /// Publishes the session's shutdown notice and stops its network. The future is ready once the session
    /// has completed its shutdown.
    virtual auto Stop(util::alloc::Strategy /*alloc*/) noexcept -> std::future<void>
    {
        auto done = std::promise<void>{};
        done.set_value();

        return done.get_future();
    }
    [[nodiscard]] virtual auto Crypto() const noexcept -> const api::session::Crypto&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    [[nodiscard]] virtual auto Factory() const noexcept -> const api::session::Factory&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// The session's storage facade.
    [[nodiscard]] virtual auto Storage() const noexcept -> const api::session::Storage&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// The session's wallet of nyms, contracts and credentials.
    [[nodiscard]] virtual auto Wallet() const noexcept -> const api::session::Wallet&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// Null when no callback is installed.
    [[nodiscard]] virtual auto GetInternalPasswordCallback() const noexcept -> PasswordCallback
    {
        return nullptr;
    }
    /// The public facade of this session.
    [[nodiscard]] virtual auto Self() const noexcept -> const api::Session& = 0;

    /// This session as a client session; ends the process ("not a client session") for any other.
    [[nodiscard]] virtual auto asClient() const noexcept -> const api::session::internal::Client&;
    [[nodiscard]] virtual auto asClientPublic() const noexcept -> const api::session::Client&;
    /// This session as a notary session; ends the process ("not a notary session") for any other.
    [[nodiscard]] virtual auto asNotary() const noexcept -> const api::session::internal::Notary&;
    [[nodiscard]] virtual auto asNotaryPublic() const noexcept -> const api::session::Notary&;
    /// The session's settings file.
    [[nodiscard]] virtual auto Config() const noexcept -> api::Settings&;
    /// The folder that holds the session's data.
    [[nodiscard]] virtual auto DataFolder() const noexcept -> const std::filesystem::path&;
    /// True when the data folder was new when the session was made.
    [[nodiscard]] virtual auto FirstTimeInit() const noexcept -> bool { return false; }
    /// Copies the decrypted master secret into `secret`: the cached copy when there is one, otherwise
    /// unlocking the master key first with the library's default password, then with a password asked for
    /// with `reason` (twice when `twice`) under the prompt key `key`. False, with an error line and nothing
    /// cached, when the key does not unlock or the secret does not decrypt. The caller holds Lock().
    [[nodiscard]] virtual auto GetSecret(const MasterLock& /*lock*/, base::Secret& /*secret*/,
                                         const PasswordPrompt& /*reason*/, bool /*twice*/,
                                         std::string_view /*key*/) const noexcept -> bool
    {
        return false;
    }
    /// The library context the session belongs to.
    [[nodiscard]] virtual auto Parent() const noexcept -> const api::Context&;
    /// The library's file and folder names.
    [[nodiscard]] virtual auto Paths() const noexcept -> const api::internal::Paths&;
    /// The mutex that guards the master key and its cached secret.
    [[nodiscard]] virtual auto Lock() const noexcept -> std::mutex&;
    /// The master key, made (and on first use stored, after asking for a new password) when not yet held.
    /// The caller holds Lock().
    [[nodiscard]] virtual auto MasterKey(const MasterLock& lock) const noexcept
        -> const kessal::crypto::symmetric::Key&;
    /// Told about every nym the session creates.
    virtual auto NewNym(const identifier::Nym& /*id*/) const noexcept -> void {}
    /// The session's network.
    [[nodiscard]] virtual auto Network() const noexcept -> const api::session::Network&;
    /// The host's Qt root object; null without one.
    [[nodiscard]] virtual auto QtRootObject() const noexcept -> QObject* { return nullptr; }
    /// Records how long an unlocked master secret may stay in use.
    virtual auto SetMasterKeyTimeout(const std::chrono::seconds& /*timeout*/) const noexcept -> void {}
    /// The session's own shared pointer; empty while no owner has handed it over.
    [[nodiscard]] virtual auto GetShared() const noexcept -> std::shared_ptr<const Session> { return {}; }

    /// The non-constant forms of the client and notary views; ending the process as above.
    [[nodiscard]] virtual auto asClient() noexcept -> api::session::internal::Client&;
    [[nodiscard]] virtual auto asClientPublic() noexcept -> api::session::Client&;
    [[nodiscard]] virtual auto asNotary() noexcept -> api::session::internal::Notary&;
    [[nodiscard]] virtual auto asNotaryPublic() noexcept -> api::session::Notary&;
    /// Part of the session's final teardown: drops its wallet, then its storage-side services.
    virtual auto cleanup() noexcept -> void {}

    virtual ~Session() = default;

protected:
    Session() noexcept = default;
    Session(const Session&) = delete;
    Session(Session&&) = delete;
    auto operator=(const Session&) -> Session& = delete;
    auto operator=(Session&&) -> Session& = delete;
};
} // namespace kessal::api::internal
