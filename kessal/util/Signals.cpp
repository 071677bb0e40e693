#include "kessal/util/Signals.hpp"

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <source_location>
#include <thread>

#include "kessal/core/Thread.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Mutex.hpp"

namespace kessal::util
{
namespace
{
// Faults are reported by the crash handlers of the thread that caused them; blocking them makes the kernel
// end the process without a report.
constexpr int fault_signals_[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

auto wait_set() noexcept -> sigset_t
{
    auto out = sigset_t{};
    ::sigfillset(&out);

    for (const auto n : fault_signals_) {
        ::sigdelset(&out, n);
    }

    return out;
}

auto build_handlers() noexcept -> std::map<int, Signals::Handler>
{
    auto out = std::map<int, Signals::Handler>{};

    for (auto n = 1; n < 32; ++n) {
        switch (n) {
        case SIGINT:
        case SIGQUIT:
        case SIGTERM:
        case SIGHUP: {
            out.emplace(n, [] { return Signals::Shutdown(); });
        } break;
        default: {
            out.emplace(n, [] { return false; });
        }
        }
    }

    return out;
}

struct Completion
{
    Mutex lock_{};
    ConditionVariable cv_{};
    bool done_ KESSAL_GUARDED_BY(lock_){false};
};

auto completion() noexcept -> Completion&
{
    static auto out = Completion{};

    return out;
}
} // namespace

struct Signals::State
{
    std::atomic<bool> running_{true};
};

Signals::Signals() noexcept(false)
    : state_(std::make_shared<State>())
{
    auto thread = std::thread{[state = state_] {
        SetThisThreadsName("signals");
        const auto set = wait_set();

        while (state->running_.load()) {
            auto n = 0;

            if (0 != ::sigwait(&set, &n)) {
                LogError()(std::source_location::current())("ERROR: Invalid signal received.").Flush();

                continue;
            }

            // The owner went away while this thread waited.
            if (false == state->running_.load()) { break; }

            if (Process(n)) { break; }
        }
    }};
    thread.detach();
}

auto Signals::Block() noexcept -> void
{
    const auto set = wait_set();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

auto Signals::Handlers() noexcept -> const std::map<int, Handler>&
{
    static const auto out = build_handlers();

    return out;
}

auto Signals::Process(int n) noexcept -> bool
{
    const auto& handlers = Handlers();

    if (auto i = handlers.find(n); handlers.end() != i) { return i->second(); }

    LogError()(std::source_location::current())("Unhandled signal ")(n)(" received.").Flush();

    return false;
}

auto Signals::Shutdown() noexcept -> bool
{
    std::cout << "shutting down kessal due to terminate signal" << std::endl;
    kessal::shutdown();
    std::cout << "kessal cleanup complete" << std::endl;
    auto& done = completion();

    // Notified under the lock: the waiter returns from main once it sees done_, and the condition variable is
    // destroyed with the other statics; a notification still running on this thread would then use it.
    auto lock = Lock{done.lock_};
    done.done_ = true;
    done.cv_.notify_all();

    return true;
}

auto Signals::WaitForShutdown() noexcept -> void
{
    auto& done = completion();
    auto lock = Lock{done.lock_};

    while (false == done.done_) {
        done.cv_.wait(lock);
    }
}

Signals::~Signals()
{
    state_->running_.store(false);
}
} // namespace kessal::util
