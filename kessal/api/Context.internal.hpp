#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/api/Periodic.hpp"
#include "kessal/api/session/Basic.hpp"

namespace kessal::api
{
class Context;
class Crypto;
class EventLoop;
class Factory;
class Network;
class Settings;
namespace internal
{
class Paths;
} // namespace internal
} // namespace kessal::api

namespace kessal::api::session
{
class Client;
class Notary;
} // namespace kessal::api::session
namespace kessal::rpc
{
class Processor;
} // namespace kessal::rpc

namespace kessal::util
{
class PasswordCaller;
} // namespace kessal::util

namespace kessal::api::internal
{
/// What the library's own code may ask of the library context. Its own bodies are the answers of a context
/// without implementation: no instance number (the smallest int), the null network and ZeroMQ context, a
/// null timer, jobs refused, the null RPC processor; asking it for options, crypto services, paths, settings
/// or the profile ends the process. Any thread.
class Context : virtual public api::session::Basic, virtual public api::Periodic
{
public:
    /// Makes the loop that StartContextEventLoop runs, with the context's facade and an allocation strategy.
    using EventLoopBuilder =
        std::function<std::shared_ptr<api::EventLoop>(const api::Context&, util::alloc::Strategy)>;

    /// The job limit every thread pool is sized from: all 32 bits set until SetMaxJobs runs.
    [[nodiscard]] static auto MaxJobs() noexcept -> std::uint32_t;
    /// Takes the limit from the options ("max_jobs"; 0 leaves the hardware thread count).
    static auto SetMaxJobs(const api::Options& options) noexcept -> void;

    auto Cancel(TaskID) const -> bool override { return false; }
    auto Reschedule(TaskID, std::chrono::seconds) const -> bool override { return false; }
    auto Schedule(std::chrono::seconds, const PeriodicTask&) const -> TaskID override { return -1; }
    auto Schedule(std::chrono::seconds, const PeriodicTask&, std::chrono::seconds) const -> TaskID override
    {
        return -1;
    }

    [[nodiscard]] auto Instance() const noexcept -> int override;
    [[nodiscard]] auto Options() const noexcept -> const api::Options& override;
    auto RunJob(Job&& job) const noexcept -> bool override;
    [[nodiscard]] auto GetTimer() const noexcept -> Timer override;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& override;

    /// The client session at `index`; std::out_of_range when there is none (no context has any).
    [[nodiscard]] virtual auto ClientSession(int index) const noexcept(false) -> const api::session::Client&;
    [[nodiscard]] virtual auto ClientSessionCount() const noexcept -> std::size_t { return 0; }
    /// The notary session at `index`; std::out_of_range when there is none (no context has any).
    [[nodiscard]] virtual auto NotarySession(int index) const noexcept(false) -> const api::session::Notary&;
    [[nodiscard]] virtual auto NotarySessionCount() const noexcept -> std::size_t { return 0; }
    /// The client session at `instance`, clamped to the sessions there are; one past the last (or any index
    /// beyond) starts a new session with the context's options merged with `args`. An existing session is
    /// returned as it is: `args` are then not read. Ends the process when the context is not running.
    virtual auto StartClientSession(const api::Options& args, int instance) const noexcept(false)
        -> const api::session::Client&;
    /// StartClientSession with no options of its own.
    virtual auto StartClientSession(int instance) const noexcept(false) -> const api::session::Client&;
    /// StartClientSession, then, when `words` is not empty, imports the BIP-39 phrase `words` with
    /// `passphrase` into the session's seeds.
    virtual auto StartClientSession(const api::Options& args, int instance, std::string_view words,
                                    std::string_view passphrase) const noexcept(false)
        -> const api::session::Client&;
    /// Starts a notary session; throws when the library cannot run one.
    virtual auto StartNotarySession(const api::Options& args, int instance) const noexcept(false)
        -> const api::session::Notary&;
    /// StartNotarySession with no options of its own.
    virtual auto StartNotarySession(int instance) const noexcept(false) -> const api::session::Notary&;
    /// The settings file at `path`, loaded once and shared by every caller for the context's life.
    [[nodiscard]] virtual auto Config(const std::filesystem::path& path) const noexcept -> api::Settings&;
    [[nodiscard]] virtual auto Crypto() const noexcept -> const api::Crypto&;
    /// The library's object factory, made once the crypto services exist.
    [[nodiscard]] virtual auto Factory() const noexcept -> const api::Factory&;
    [[nodiscard]] virtual auto GetPasswordCaller() const noexcept -> util::PasswordCaller&;
    /// Starts the signal thread once; `callback`, when given, runs once when the context shuts down. The
    /// callback must outlive the context.
    virtual auto HandleSignals(std::function<void()>* /*callback*/) const noexcept -> void {}
    [[nodiscard]] virtual auto Network() const noexcept -> const api::Network&;
    [[nodiscard]] virtual auto Paths() const noexcept -> const internal::Paths&;
    /// Runs the loop that `builder` makes on a socket batch of its own until the context shuts down; false,
    /// with an error line, when it did not start.
    virtual auto StartContextEventLoop(const EventLoopBuilder& /*builder*/,
                                       util::alloc::Strategy /*alloc*/) const noexcept -> bool
    {
        return false;
    }
    /// The RPC processor the context made at Init; the null processor by default.
    [[nodiscard]] virtual auto RPC() const noexcept -> const rpc::Processor&;
    /// Waits until the profile identifier is known.
    [[nodiscard]] virtual auto ProfileId() const noexcept -> std::string;
    /// The public facade.
    [[nodiscard]] virtual auto Self() const noexcept -> const api::Context&;
    /// True once the library has begun to shut down.
    [[nodiscard]] virtual auto ShuttingDown() const noexcept -> bool { return false; }

    /// Called once by the start task, with the pointer the factory returned.
    virtual auto Init(std::shared_ptr<Context> /*self*/) noexcept(false) -> void {}
    /// Called once by the stop task.
    virtual auto Shutdown() noexcept -> void {}

    Context(const Context&) = delete;
    Context(Context&&) = delete;
    auto operator=(const Context&) -> Context& = delete;
    auto operator=(Context&&) -> Context& = delete;

    ~Context() override = default;

protected:
    Context() = default;
};
} // namespace kessal::api::internal
