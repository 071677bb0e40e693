#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "kessal/api/Periodic.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/util/alloc/Strategy.hpp"

class QObject;

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Crypto;
class Endpoints;
class EventLoop;
class Factory;
class Network;
class Storage;
class Wallet;
} // namespace kessal::api::session

namespace kessal::api
{
/// A session: the facade that services and hosts hold. Forwards to the session's implementation, which owns
/// it and outlives every reference to it.
class Session
{
public:
    using Job = session::Basic::Job;

    /// The session's periodic jobs, which are the library context's.
    auto Cancel(TaskID task) const -> bool;
    auto Reschedule(TaskID task, std::chrono::seconds interval) const -> bool;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID;
    auto Schedule(std::chrono::seconds interval, const PeriodicTask& task, std::chrono::seconds last) const
        -> TaskID;

    [[nodiscard]] auto Crypto() const noexcept -> const session::Crypto&;
    [[nodiscard]] auto DataFolder() const noexcept -> const std::filesystem::path&;
    [[nodiscard]] auto Endpoints() const noexcept -> const session::Endpoints&;
    [[nodiscard]] auto Factory() const noexcept -> const session::Factory&;
    [[nodiscard]] auto Instance() const noexcept -> int;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Session&;
    [[nodiscard]] auto Network() const noexcept -> const session::Network&;
    [[nodiscard]] auto Options() const noexcept -> const api::Options&;
    [[nodiscard]] auto QtRootObject() const noexcept -> QObject*;
    /// On the thread pool; false when the job could not be queued.
    auto RunJob(Job&& job) const noexcept -> bool;
    /// Records how long an unlocked master secret may stay in use.
    auto SetMasterKeyTimeout(const std::chrono::seconds& timeout) const noexcept -> void;
    /// Runs the loop that `builder` makes, with this facade, until the session shuts down; false, with an
    /// error line, when it did not start.
    auto StartSessionEventLoop(
        const std::function<std::shared_ptr<session::EventLoop>(const Session&, util::alloc::Strategy)>&
            builder,
        util::alloc::Strategy alloc) const noexcept -> bool;
    [[nodiscard]] auto Storage() const noexcept -> const session::Storage&;
    [[nodiscard]] auto Wallet() const noexcept -> const session::Wallet&;

    /// A null implementation is a broken invariant.
    explicit Session(const internal::Session* imp) noexcept;
    Session(const Session&) = delete;
    Session(Session&&) = delete;
    auto operator=(const Session&) -> Session& = delete;
    auto operator=(Session&&) -> Session& = delete;

    virtual ~Session();

private:
    const internal::Session* imp_;
};
} // namespace kessal::api
