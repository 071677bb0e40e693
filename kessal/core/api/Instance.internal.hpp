#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "kessal/util/AsyncMonitor.hpp"

namespace kessal::api
{
class Network;
class Options;
namespace internal
{
class Context;
} // namespace internal
} // namespace kessal::api

namespace kessal::util
{
class Logger;
class PasswordCaller;
class ShutdownSender;
} // namespace kessal::util

namespace kessal::instance
{
/// One queued request of the instance thread.
struct Task
{
    enum class Op
    {
        Start,
        Stop,
        FinalStop
    };

    Op op_;
    const api::Options* options_;
    util::PasswordCaller* caller_;
    const util::Logger* logger_;
};
} // namespace kessal::instance

namespace kessal
{
/// The process's one library instance: a thread of its own ("vq_event_loop") runs every start and stop, one
/// at a time, in the order asked; it owns the network services, the global shutdown sender and the library
/// context while the library runs. Callers on any thread wait for their request's outcome; a request made
/// while an equal one is pending shares its outcome.
class Instance
{
public:
    using ContextPointer = std::shared_ptr<api::internal::Context>;

    [[nodiscard]] static auto get() noexcept -> Instance&;

    /// The running context, empty while the library does not run.
    [[nodiscard]] auto Context() const noexcept -> ContextPointer;
    /// Queues a start and waits for it: the context, or the start's failure rethrown.
    auto Start(const util::Logger& logger, const api::Options& options,
               util::PasswordCaller* caller) noexcept(false) -> std::weak_ptr<api::internal::Context>;
    /// Queues a stop; the future is ready once it has run.
    auto Stop(const util::Logger& logger) noexcept -> std::shared_future<void>;

    Instance(const Instance&) = delete;
    Instance(Instance&&) = delete;
    auto operator=(const Instance&) -> Instance& = delete;
    auto operator=(Instance&&) -> Instance& = delete;

    /// Stops a running library and ends the thread.
    ~Instance();

private:
    util::AsyncMonitor context_monitor_;
    std::unique_ptr<api::Network> network_;
    std::unique_ptr<util::ShutdownSender> shutdown_sender_;
    std::atomic<ContextPointer> context_;
    bool start_pending_;
    std::promise<std::weak_ptr<api::internal::Context>> start_promise_;
    std::shared_future<std::weak_ptr<api::internal::Context>> start_future_;
    bool stop_pending_;
    std::promise<void> stop_promise_;
    std::shared_future<void> stop_future_;
    std::mutex lock_;
    std::condition_variable cv_;
    std::deque<instance::Task> tasks_;
    std::thread thread_;

    auto run() noexcept -> void;
    auto start_vq(const instance::Task& task) noexcept -> void;
    auto stop_vq() noexcept -> void;
    /// Takes down what a start built; with `shutdown` the context is shut down first.
    auto tear_down(ContextPointer context, bool shutdown) noexcept -> void;

    Instance() noexcept;
};
} // namespace kessal
