#include "kessal/api/ContextPrivate.hpp"

#include <atomic>
#include <limits>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Context.factory.hpp"
#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Factory.factory.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/FactoryPrivate.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/PeriodicPrivate.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/crypto/Encode.internal.hpp"
#include "kessal/api/eventloop/Processor.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/core/NullCallback.hpp"
#include "kessal/core/Thread.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/rpc/Processor.factory.hpp"
#include "kessal/rpc/Processor.hpp"
#include "kessal/rpc/Processor.internal.hpp"
#include "kessal/util/AsyncMonitor.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/PasswordCallback.hpp"
#include "kessal/util/ShutdownSender.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "kessal/util/log/Buffer.hpp"
#include "kessal/util/log/EventLoop.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::factory
{
auto Context(util::AsyncMonitor& monitor, const api::Network& network, const util::ShutdownSender& sender,
             const api::Options& options, util::PasswordCaller* caller) noexcept(false)
    -> std::shared_ptr<api::internal::Context>
{
    // The context hands the network to itself at Init; the network outlives it.
    return std::make_shared<api::ContextPrivate>(monitor, const_cast<api::Network&>(network), sender, options,
                                                 caller);
}
} // namespace kessal::factory

namespace kessal::api
{
namespace
{
auto default_caller(util::PasswordCallback* callback) noexcept(false) -> std::unique_ptr<util::PasswordCaller>
{
    auto out = std::make_unique<util::PasswordCaller>();
    out->SetCallback(callback);

    return out;
}
} // namespace

ContextPrivate::ContextPrivate(util::AsyncMonitor& monitor, api::Network& network,
                               const util::ShutdownSender& sender, const api::Options& options,
                               util::PasswordCaller* caller) noexcept(false)
    : monitor_(std::function<void()>{[&monitor] { monitor.Stop(); }})
    , running_(true)
    , options_(options)
    , network_(network)
    , shutdown_sender_(sender)
    , home_(options_.Home())
    , null_callback_(kessal::Factory::NullCallback())
    , default_caller_(default_caller(null_callback_.get()))
    , external_caller_((nullptr == caller) ? default_caller_.get() : caller)
    , profile_id_()
    , periodic_()
    , paths_(factory::Paths(home_))
    , settings_lock_()
    , settings_()
    , crypto_()
    , loops_lock_()
    , loops_closed_(false)
    , loops_()
    , lock_()
    , signal_lock_()
    , signals_()
    , sessions_lock_()
    , sessions_(network_.ZeroMQ().Context().Internal(), {})
    , rpc_()
    , self_(this)
    , me_()
{
    if ((nullptr == null_callback_) || (nullptr == default_caller_) || (nullptr == external_caller_) ||
        (false == external_caller_->HaveCallback())) {
        util::assertion_failure();
    }

    monitor.Start();
}

auto ContextPrivate::Cancel(TaskID task) const -> bool
{
    if (nullptr == periodic_) { util::assertion_failure(); }

    return periodic_->Cancel(task);
}

auto ContextPrivate::Reschedule(TaskID task, std::chrono::seconds interval) const -> bool
{
    if (nullptr == periodic_) { util::assertion_failure(); }

    return periodic_->Reschedule(task, interval);
}

auto ContextPrivate::Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID
{
    if (nullptr == periodic_) { util::assertion_failure(); }

    return periodic_->Schedule(interval, task);
}

auto ContextPrivate::Schedule(std::chrono::seconds interval, const PeriodicTask& task,
                              std::chrono::seconds last) const -> TaskID
{
    if (nullptr == periodic_) { util::assertion_failure(); }

    return periodic_->Schedule(interval, task, last);
}

auto ContextPrivate::RunJob(Job&& job) const noexcept -> bool
{
    network_.Asio().Internal().RunJob(std::move(job));

    return true;
}

auto ContextPrivate::GetTimer() const noexcept -> Timer
{
    return network_.Asio().Internal().GetTimer();
}

auto ContextPrivate::ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context&
{
    return network_.ZeroMQ().Context().Internal();
}

auto ContextPrivate::Config(const std::filesystem::path& path) const noexcept -> api::Settings&
{
    auto lock = std::lock_guard{settings_lock_};

    if (auto i = settings_.find(path); settings_.end() != i) { return *i->second; }

    try {
        auto [i, added] =
            settings_.try_emplace(path, std::make_unique<api::Settings>(factory::Settings(paths_, path)));

        if (added) { return *i->second; }
    } catch (...) {}

    util::assertion_failure();
}

auto ContextPrivate::Crypto() const noexcept -> const api::Crypto&
{
    if (nullptr == crypto_) { util::assertion_failure(); }

    return *crypto_;
}

auto ContextPrivate::Factory() const noexcept -> const api::Factory&
{
    const auto* library = (nullptr == factory_) ? nullptr : factory_->Library();

    if (nullptr == library) { util::assertion_failure(); }

    return library->Self();
}

auto ContextPrivate::GetPasswordCaller() const noexcept -> util::PasswordCaller&
{
    return *external_caller_;
}

auto ContextPrivate::HandleSignals(std::function<void()>* callback) const noexcept -> void
{
    auto lock = std::unique_lock{signal_lock_};

    if (nullptr != callback) { signals_.callback_ = callback; }

    if (nullptr == signals_.thread_) {
        try {
            signals_.thread_ = std::make_unique<util::Signals>();
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())("unable to start the signal thread: ")(e.what())
                .Flush();
        }
    }
}

auto ContextPrivate::Network() const noexcept -> const api::Network&
{
    return network_;
}

auto ContextPrivate::ProfileId() const noexcept -> std::string
{
    try {
        return profile_id_.get();
    } catch (...) {
        util::assertion_failure();
    }
}

auto ContextPrivate::RPC() const noexcept -> const rpc::Processor&
{
    if (false == rpc_.has_value()) { util::assertion_failure(); }

    return *rpc_;
}

auto ContextPrivate::ShuttingDown() const noexcept -> bool
{
    return shutdown_sender_.Activated();
}

auto ContextPrivate::StartContextEventLoop(const EventLoopBuilder& builder,
                                           util::alloc::Strategy alloc) const noexcept -> bool
{
    auto context = [this] {
        auto lock = std::lock_guard{loops_lock_};

        // Once the loops are stopped, a new one would keep the context alive for good.
        return loops_closed_ ? std::shared_ptr<const internal::Context>{} : me_;
    }();

    if (nullptr == context) {
        util::LogError()(std::source_location::current())("context not initialized").Flush();

        return false;
    }

    auto processor = eventloop::Processor::Start(std::move(context), builder, alloc);

    if (nullptr == processor) { return false; }

    auto kept = false;

    {
        auto lock = std::lock_guard{loops_lock_};

        try {
            if (false == loops_closed_) {
                std::erase_if(loops_, [](const auto& loop) { return loop.expired(); });
                loops_.emplace_back(processor);
                kept = true;
            }
        } catch (...) {}
    }

    if (false == kept) {
        // A loop the context cannot stop at its shutdown does not run.
        processor->Stop();
        util::LogError()(std::source_location::current())("context not initialized").Flush();
    }

    return kept;
}

auto ContextPrivate::kessal_config() const noexcept -> api::Settings&
{
    return Config(paths_.KessalConfigFilePath());
}

auto ContextPrivate::Init(std::shared_ptr<internal::Context> self) noexcept(false) -> void
{
    if (this != self.get()) { util::assertion_failure(); }

    me_ = std::move(self);
    // The data folder is taken first: a refused start has started nothing it must wait for.
    init_pid();
    init_settings();
    init_rpc();
    init_log();
    periodic_ = std::make_unique<PeriodicPrivate>(network_.Asio().Internal().IOContext());
    init_crypto();
    init_factory();
    init_profile();
    configure_file_descriptor_limit(util::LogConsole());
    init_core_dump();
    network_.Internal().Init(me_);

    if (false == rpc_->Internal().Start(self_)) {
        util::LogError()(std::source_location::current())("the RPC processor did not start").Flush();
    }
}

auto ContextPrivate::init_rpc() noexcept(false) -> void
{
    auto alloc = util::alloc::Strategy{};
    auto* imp = factory::RPC(self_, alloc);

    if (nullptr == imp) { util::assertion_failure(); }

    rpc_.emplace(imp, alloc.result);
}

auto ContextPrivate::init_log() noexcept -> void
{
    auto& config = kessal_config().Internal();
    const auto section = vqx::String::Factory("logging");
    const auto key = vqx::String::Factory("log_level");
    auto level = static_cast<std::int64_t>(options_.LogLevel());
    auto changed = false;

    if (-2 >= level) {
        auto stored = std::int64_t{0};

        if (config.CheckSet_long(*section, *key, 0, stored, changed)) { level = stored; }
    } else {
        config.Set_long(*section, *key, level, changed);
    }

    config.Save();
    const auto clamped =
        std::clamp<std::int64_t>(level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    util::log::Buffer::SetVerbosity(static_cast<int>(clamped));
    const auto printer = [](const api::Context&, util::alloc::Strategy) -> std::shared_ptr<api::EventLoop> {
        return std::make_shared<util::log::EventLoop>();
    };

    if (false == StartContextEventLoop(printer, {})) {
        util::LogError()(std::source_location::current())("the log printer did not start").Flush();
    }
}

auto ContextPrivate::init_pid() noexcept(false) -> void
{
    lock_.reset();
    lock_.emplace(paths_.PIDFilePath());

    // The lock printed why it failed.
    if (false == lock_->IsHeld()) { throw std::runtime_error{lock_->Error()}; }
}

auto ContextPrivate::init_settings() const noexcept(false) -> void
{
    // The settings printed why; a file the user cannot read is the user's to fix, so nothing starts.
    if (auto why = kessal_config().Internal().Refusal(); false == why.empty()) {
        throw std::runtime_error{std::move(why)};
    }
}

auto ContextPrivate::init_crypto() noexcept -> void
{
    crypto_ = factory::CryptoAPI(kessal_config());

    if (nullptr == crypto_) { util::assertion_failure(); }

    paths_.Init(crypto_);
}

auto ContextPrivate::init_factory() noexcept -> void
{
    factory_ = factory::FactoryAPI(*crypto_);

    if (nullptr == factory_) { util::assertion_failure(); }

    crypto_->Init(factory_);
}

auto ContextPrivate::init_profile() noexcept -> void
{
    auto& config = kessal_config().Internal();
    const auto section = vqx::String::Factory("profile");
    const auto key = vqx::String::Factory("profile_id");
    auto stored = vqx::String::Factory();
    auto exists = false;

    try {
        if (config.Check_str(*section, *key, *stored, exists) && exists) {
            profile_id_.set_value(stored->Get());

            return;
        }

        const auto id = crypto_->Encode().InternalEncode().Nonce(20);
        auto changed = false;

        if (false == config.Set_str(*section, *key, *id, changed)) {
            util::LogError()(std::source_location::current())("unable to store the profile identifier")
                .Flush();
        }

        config.Save();
        profile_id_.set_value(id->Get());
    } catch (const std::exception& e) {
        util::broken_invariant_stream()(e.what()).Abort();
    }
}

auto ContextPrivate::Shutdown() noexcept -> void
{
    running_.store(false);

    if (nullptr != periodic_) { periodic_->Shutdown(); }

    {
        auto lock = std::unique_lock{signal_lock_};

        if (nullptr != signals_.callback_) {
            auto* callback = std::exchange(signals_.callback_, nullptr);

            if (*callback) { (*callback)(); }
        }
    }

    rpc_.reset();
    stop_sessions();
    factory_.reset();
    crypto_.reset();

    {
        auto lock = std::lock_guard{settings_lock_};

        for (auto& [path, settings] : settings_) {
            settings->Save();
        }

        settings_.clear();
    }

    // Last, so the printer still prints what the shutdown logged; no loop outlives the shutdown holding the
    // context.
    stop_loops();

    {
        auto lock = std::lock_guard{loops_lock_};
        me_.reset();
    }
}

auto ContextPrivate::stop_sessions() noexcept -> void
{
    auto stopping = [this] {
        auto lock = std::unique_lock{sessions_lock_};

        return sessions_.clear();
    }();

    // Waited for without the registry's lock: a stopping session may still look sessions up.
    try {
        stopping.wait(network_.ZeroMQ().Context().Internal(), {});
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("a session failed to shut down: ")(e.what())
            .Flush();
    } catch (...) {
        util::LogError()(std::source_location::current())("a session failed to shut down").Flush();
    }
}

auto ContextPrivate::stop_loops() noexcept -> void
{
    auto loops = [this] {
        auto lock = std::lock_guard{loops_lock_};
        loops_closed_ = true;

        return std::exchange(loops_, {});
    }();

    for (auto& weak : loops) {
        if (auto loop = weak.lock(); nullptr != loop) {
            if (false == loop->Stop()) {
                util::LogError()(std::source_location::current())(loop->Description())(
                    " did not stop in time")
                    .Flush();
            }
        }
    }
}

ContextPrivate::~ContextPrivate()
{
    me_.reset();

    {
        auto lock = std::unique_lock{signal_lock_};
        signals_.thread_.reset();
    }
}
} // namespace kessal::api

namespace kessal::api::internal
{
namespace
{
auto job_limit() noexcept -> std::atomic<std::uint32_t>&
{
    static auto out = std::atomic<std::uint32_t>{std::numeric_limits<std::uint32_t>::max()};

    return out;
}

[[noreturn]] auto no_context() noexcept -> void
{
    util::broken_invariant_stream()("a library context was asked for a service it lacks").Abort();
}
} // namespace

auto Context::MaxJobs() noexcept -> std::uint32_t
{
    return job_limit().load();
}

auto Context::SetMaxJobs(const api::Options& options) noexcept -> void
{
    const auto requested = options.MaxJobs();
    SetJobCap((0 < requested) ? static_cast<std::uint32_t>(requested) : 0u);
    job_limit().store(kessal::MaxJobs());
}

auto Context::Instance() const noexcept -> int
{
    return std::numeric_limits<int>::min();
}

auto Context::Options() const noexcept -> const api::Options&
{
    no_context();
}

auto Context::RunJob(Job&&) const noexcept -> bool
{
    return false;
}

auto Context::GetTimer() const noexcept -> Timer
{
    return Timer{};
}

auto Context::ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context&
{
    return kessal::network::zeromq::Context::Null().Internal();
}

auto Context::Config(const std::filesystem::path&) const noexcept -> api::Settings&
{
    no_context();
}

auto Context::Crypto() const noexcept -> const api::Crypto&
{
    no_context();
}

auto Context::Factory() const noexcept -> const api::Factory&
{
    no_context();
}

auto Context::GetPasswordCaller() const noexcept -> util::PasswordCaller&
{
    no_context();
}

auto Context::Network() const noexcept -> const api::Network&
{
    return api::Network::Null();
}

auto Context::Paths() const noexcept -> const internal::Paths&
{
    no_context();
}

auto Context::ProfileId() const noexcept -> std::string
{
    no_context();
}

auto Context::RPC() const noexcept -> const rpc::Processor&
{
    return rpc::Processor::Null();
}

auto Context::Self() const noexcept -> const api::Context&
{
    no_context();
}
} // namespace kessal::api::internal

namespace kessal::api
{
Context::Context(const internal::Context* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::assertion_failure(); }
}

auto Context::Crypto() const noexcept -> const api::Crypto&
{
    return imp_->Crypto();
}

auto Context::Factory() const noexcept -> const api::Factory&
{
    return imp_->Factory();
}

auto Context::Network() const noexcept -> const api::Network&
{
    return imp_->Network();
}

auto Context::ProfileId() const noexcept -> std::string
{
    return imp_->ProfileId();
}

auto Context::RPC() const noexcept -> const rpc::Processor&
{
    return imp_->RPC();
}

auto Context::StartContextEventLoop(
    const std::function<std::shared_ptr<api::EventLoop>(const Context&, util::alloc::Strategy)>& builder,
    util::alloc::Strategy alloc) const noexcept -> bool
{
    return imp_->StartContextEventLoop(builder, alloc);
}

auto Context::Instance() const noexcept -> int
{
    return imp_->Instance();
}

auto Context::Options() const noexcept -> const api::Options&
{
    return imp_->Options();
}

auto Context::RunJob(Job&& job) const noexcept -> bool
{
    return imp_->RunJob(std::move(job));
}

auto Context::GetTimer() const noexcept -> Timer
{
    return imp_->GetTimer();
}

auto Context::ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context&
{
    return imp_->ZeroMQ();
}
} // namespace kessal::api
