#include "kessal/util/log/backend/ZeroMQ.hpp"

#include <atomic>
#include <map>
#include <memory_resource>
#include <utility>

#include "kessal/util/Guarded.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/log/backend/Console.hpp"

namespace kessal::util::log::backend
{
namespace
{
auto push_logger_factory() noexcept -> std::atomic<ZeroMQ::PushLoggerFactory>&
{
    static auto factory = std::atomic<ZeroMQ::PushLoggerFactory>{nullptr};

    return factory;
}
} // namespace

struct ZeroMQ::Record
{
    struct State
    {
        std::weak_ptr<const Context> context_{};
        std::pmr::map<std::thread::id, std::shared_ptr<const Backend>> loggers_{};
    };

    Guarded<State> state_{};
};

ZeroMQ::ZeroMQ() noexcept
    : record_(std::make_shared<Record>())
{}

ZeroMQ::~ZeroMQ() = default;

auto ZeroMQ::Get() noexcept -> ZeroMQ&
{
    // Never destroyed: threads still flush lines while the process exits.
    static auto* const registry = new ZeroMQ{};

    return *registry;
}

auto ZeroMQ::InstallPushLoggerFactory(PushLoggerFactory factory) noexcept -> void
{
    push_logger_factory().store(factory);
}

auto ZeroMQ::Print(std::thread::id thread, std::string_view text, int level, bool to_stderr,
                   bool terminate) const noexcept -> void
{
    Console::Get().Print(thread, text, level, to_stderr, terminate);
}

auto ZeroMQ::Register(std::shared_ptr<const Context> context) noexcept -> void
{
    auto released = decltype(Record::State::loggers_){};
    {
        auto state = record_->state_.lock();
        state->context_ = context;
        // Released after the lock: a push logger's last owner may be this call.
        released.swap(state->loggers_);
    }
}

auto ZeroMQ::Thread() noexcept -> std::shared_ptr<const Backend>
{
    // Erases this thread's push logger when the thread ends.
    struct Cleanup
    {
        const std::thread::id thread_;
        const std::shared_ptr<Record> record_;

        ~Cleanup()
        {
            auto released = std::shared_ptr<const Backend>{};
            auto state = record_->state_.lock();

            if (const auto i = state->loggers_.find(thread_); state->loggers_.end() != i) {
                released = std::move(i->second);
                state->loggers_.erase(i);
            }
        }
    };
    thread_local const auto cleanup = Cleanup{std::this_thread::get_id(), record_};

    auto state = record_->state_.lock();

    if (auto context = state->context_.lock(); nullptr != context) {
        auto& loggers = state->loggers_;

        if (const auto i = loggers.find(cleanup.thread_); loggers.end() != i) { return i->second; }

        auto logger = make_logger(std::move(context));
        loggers.emplace(cleanup.thread_, logger);

        return logger;
    }

    state->loggers_.clear();

    // Not kept anywhere: the caller holds it only weakly, so the next flush asks again.
    return std::make_shared<const Console>();
}

auto ZeroMQ::make_logger(std::shared_ptr<const Context> context) noexcept -> std::shared_ptr<const Backend>
{
    if (nullptr == context) {
        util::startup_failure("the log registry was asked for a logger without a context");
    }

    const auto factory = push_logger_factory().load();

    if (nullptr == factory) {
        // The log road of the network layer is not part of this program, yet a context registered.
        // Printing through the log streams here would come straight back to this registry.
        util::startup_failure(
            "a ZeroMQ context registered with the log registry but no push logger factory is installed");
    }

    auto logger = factory(std::move(context));

    if (nullptr == logger) { util::startup_failure("the push logger factory made no logger"); }

    return logger;
}
} // namespace kessal::util::log::backend
