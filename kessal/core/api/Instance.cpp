#include "kessal/core/api/Instance.hpp"

#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Context.factory.hpp"
#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/core/Thread.hpp"
#include "kessal/core/api/Instance.internal.hpp"
#include "kessal/crypto/library/OpenSSL.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/ShutdownSender.hpp"
#include "kessal/util/Signals.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace kessal
{
auto start(const util::Logger& logger, const api::Options& options, util::PasswordCaller* caller)
    -> const api::Context&
{
    auto& instance = Instance::get();
    const auto before = instance.Context();
    auto context = instance.Start(logger, options, caller).lock();

    if (nullptr == context) { throw std::runtime_error{"startup interrupted"}; }

    if (before == context) { throw std::runtime_error{"Context is already initialized"}; }

    return context->Self();
}

auto start(const api::Options& options, util::PasswordCaller* caller) -> const api::Context&
{
    return start(util::LogInsane(), options, caller);
}

auto shutdown() noexcept -> void
{
    Instance::get().Stop(util::LogInsane()).wait();
}

Instance::Instance() noexcept
    : context_monitor_()
    , network_()
    , shutdown_sender_()
    , context_()
    , start_pending_(false)
    , start_promise_()
    , start_future_()
    , stop_pending_(false)
    , stop_promise_()
    , stop_future_()
    , lock_()
    , cv_()
    , tasks_()
    , thread_([this] { run(); })
{}

auto Instance::get() noexcept -> Instance&
{
    static auto instance = Instance{};

    return instance;
}

auto Instance::Context() const noexcept -> ContextPointer
{
    return context_.load();
}

auto Instance::Start(const util::Logger& logger, const api::Options& options,
                     util::PasswordCaller* caller) noexcept(false) -> std::weak_ptr<api::internal::Context>
{
    util::log::backend::Console::log_stdout_.store(options.LogStdOut());
    auto lock = std::unique_lock{lock_};
    logger(std::source_location::current())("queueing start command").Flush();

    if (false == start_pending_) {
        start_pending_ = true;
        start_promise_ = {};
        start_future_ = start_promise_.get_future().share();
        tasks_.push_back({instance::Task::Op::Start, &options, caller, &logger});
        cv_.notify_all();
    }

    auto future = start_future_;
    lock.unlock();

    return future.get();
}

auto Instance::Stop(const util::Logger& logger) noexcept -> std::shared_future<void>
{
    auto lock = std::unique_lock{lock_};
    logger(std::source_location::current())("queueing shutdown command").Flush();

    if (false == stop_pending_) {
        stop_pending_ = true;
        stop_promise_ = {};
        stop_future_ = stop_promise_.get_future().share();
        tasks_.push_back({instance::Task::Op::Stop, nullptr, nullptr, &logger});
        cv_.notify_all();
    }

    return stop_future_;
}

auto Instance::run() noexcept -> void
{
    util::Signals::Block();
    SetThisThreadsName("vq_event_loop");
    auto lock = std::unique_lock{lock_};

    while (true) {
        cv_.wait(lock, [this] { return false == tasks_.empty(); });

        while (false == tasks_.empty()) {
            const auto task = tasks_.front();

            if (nullptr == task.logger_) { util::broken_invariant("every task carries a logger"); }

            switch (task.op_) {
            case instance::Task::Op::Start: {
                start_vq(task);
            } break;
            case instance::Task::Op::Stop: {
                stop_vq();
            } break;
            case instance::Task::Op::FinalStop: {
                stop_vq();
                (*task.logger_)(std::source_location::current())("exiting event loop thread").Flush();
                tasks_.pop_front();

                return;
            }
            default: {
                util::broken_invariant_stream()("invalid task type").Abort();
            }
            }

            tasks_.pop_front();
        }
    }
}

auto Instance::start_vq(const instance::Task& task) noexcept -> void
{
    if (auto existing = context_.load(); nullptr != existing) {
        if (start_pending_) {
            start_promise_.set_value(existing);
            start_pending_ = false;
        }

        return;
    }

    util::LogConsole()("initializing libkessal context").Flush();
    auto context = ContextPointer{};

    try {
        const auto& options = *task.options_;
        crypto::library::OpenSSL::InitOpenSSL();
        api::internal::Context::SetMaxJobs(options);
        network_ = std::make_unique<api::Network>(factory::NetworkAPI(options));
        shutdown_sender_.reset();
        shutdown_sender_ = std::make_unique<util::ShutdownSender>(
            *network_, kessal::network::zeromq::MakeDeterministicInproc("shutdown", -1, 1),
            "global shutdown");
        context = factory::Context(context_monitor_, *network_, *shutdown_sender_, options, task.caller_);
        context->Init(context);
        network_->Internal().Start();
        context_.store(context);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("libkessal did not start: ")(e.what()).Flush();
        tear_down(std::move(context), true);

        if (start_pending_) {
            start_promise_.set_exception(std::current_exception());
            start_pending_ = false;
        }

        return;
    }

    util::LogConsole()("libkessal ready").Flush();

    if (start_pending_) {
        start_promise_.set_value(context);
        start_pending_ = false;
    }
}

auto Instance::stop_vq() noexcept -> void
{
    if (auto context = context_.exchange(nullptr); nullptr != context) {
        // Unregistered first: the line then goes straight to the console. Queued on this thread's push
        // socket instead, it could be dropped when the registry lets go of that socket.
        util::log::backend::ZeroMQ::Get().Register(nullptr);
        util::LogConsole()("terminating libkessal context").Flush();

        if (nullptr == shutdown_sender_) {
            util::broken_invariant("the shutdown sender exists while a context runs");
        }

        shutdown_sender_->Activate();
        tear_down(std::move(context), true);
    }

    if (stop_pending_) {
        stop_promise_.set_value();
        stop_pending_ = false;
    }
}

auto Instance::tear_down(ContextPointer context, bool shutdown) noexcept -> void
{
    if (shutdown && (nullptr != context)) { context->Shutdown(); }

    if (nullptr != network_) { network_->Internal().Shutdown(); }

    if (nullptr != context) {
        context.reset();
        context_monitor_.Wait();
    }

    shutdown_sender_.reset();

    if (nullptr != network_) {
        network_->Internal().Stop();
        network_.reset();
    }
}

Instance::~Instance()
{
    {
        auto lock = std::unique_lock{lock_};
        tasks_.push_back({instance::Task::Op::FinalStop, nullptr, nullptr, &util::LogInsane()});
        cv_.notify_all();
    }

    thread_.join();
}
} // namespace kessal
