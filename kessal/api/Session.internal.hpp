#pragma once

#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <source_location>

#include "kessal/api/session/Basic.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::session
{
class Crypto;
class Endpoints;
class EventLoop;
class Factory;
class Storage;
class Wallet;
} // namespace kessal::api::session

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
/// when asked for its crypto services, its factory, its storage, its wallet, its endpoint names, its options
/// or its ZeroMQ context; it has no instance number (the smallest int), no password callback, no thread pool
/// and a null timer, starts no event loop and has nothing to stop.
class Session : virtual public api::session::Basic
{
public:
    /// Makes the event loop that StartSessionEventLoop runs, with the session's public object and an
    /// allocation strategy.
    using EventLoopBuilder =
        std::function<std::shared_ptr<api::session::EventLoop>(const api::Session&, util::alloc::Strategy)>;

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

    virtual ~Session() = default;

protected:
    Session() noexcept = default;
    Session(const Session&) = delete;
    Session(Session&&) = delete;
    auto operator=(const Session&) -> Session& = delete;
    auto operator=(Session&&) -> Session& = delete;
};
} // namespace kessal::api::internal
