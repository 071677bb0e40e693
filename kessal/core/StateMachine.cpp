#include "kessal/core/StateMachine.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/util/Logger.hpp"

namespace kessal::internal
{
StateMachine::StateMachine(Callback callback) noexcept(false)
    : lock_()
    , callback_(std::move(callback))
    , stopped_(false)
    , stopping_(false)
    , running_(false)
    , worker_()
    , shutdown_promise_()
    , shutdown_(shutdown_promise_.get_future().share())
    , run_promise_()
    , run_(run_promise_.get_future().share())
{
    if (false == static_cast<bool>(callback_)) {
        throw std::invalid_argument{"empty state machine callback"};
    }
}

auto StateMachine::execute() noexcept -> void
{
    try {
        while (callback_() && (false == stopping_.load())) {}
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("state machine callback: ")(e.what()).Flush();
    } catch (...) {
        util::LogError()(std::source_location::current())("state machine callback failed").Flush();
    }

    auto lock = Lock{lock_};
    running_.store(false);

    try {
        run_promise_.set_value();
    } catch (...) {}

    if (stopping_.load() && (false == stopped_.exchange(true))) {
        try {
            shutdown_promise_.set_value();
        } catch (...) {}
    }
}

auto StateMachine::make_wait_promise(const Lock&, bool fulfil) const noexcept(false)
    -> std::shared_future<void>
{
    run_promise_ = std::promise<void>{};
    run_ = run_promise_.get_future().share();

    if (fulfil) { run_promise_.set_value(); }

    return run_;
}

auto StateMachine::Stop() noexcept -> std::shared_future<void>
{
    auto lock = Lock{lock_};

    if (false == stopped_.load()) {
        stopping_.store(true);

        if ((false == running_.load()) && (false == stopped_.exchange(true))) {
            try {
                shutdown_promise_.set_value();
            } catch (...) {}
        }
    }

    return shutdown_;
}

auto StateMachine::Trigger() noexcept -> bool
{
    auto lock = Lock{lock_};

    return trigger(lock);
}

auto StateMachine::trigger(const Lock& lock) noexcept -> bool
{
    if (stopping_.load()) { return false; }

    if (running_.exchange(true)) { return true; }

    try {
        if (worker_.joinable()) { worker_.join(); }

        static_cast<void>(make_wait_promise(lock, false));
        worker_ = std::thread{&StateMachine::execute, this};

        return true;
    } catch (const std::exception& e) {
        // No worker runs: the machine is idle again and whoever waits for this run is released.
        running_.store(false);

        try {
            run_promise_.set_value();
        } catch (...) {}

        util::LogError()(std::source_location::current())("failed to start state machine: ")(e.what())
            .Flush();

        return false;
    }
}

auto StateMachine::Wait() const noexcept -> std::shared_future<void>
{
    auto lock = Lock{lock_};

    try {
        if (running_.load()) { return run_; }

        return make_wait_promise(lock, true);
    } catch (...) {
        return run_;
    }
}

StateMachine::~StateMachine()
{
    static_cast<void>(Stop());

    if (worker_.joinable()) { worker_.join(); }
}
} // namespace kessal::internal
