#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kessal/core/StateMachine.hpp"

namespace
{
namespace core_state_machine_tests
{
using namespace std::chrono_literals;

/// The callback under the machine: answers from a script, counts its calls and can be held inside a call.
class Probe
{
public:
    auto call() -> bool
    {
        auto lock = std::unique_lock{lock_};
        ++calls_;
        inside_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return false == hold_; });
        inside_ = false;
        const auto out = answers_.empty() ? false : answers_.front();

        if (false == answers_.empty()) { answers_.pop_front(); }

        return out;
    }
    auto calls() -> int
    {
        auto lock = std::unique_lock{lock_};

        return calls_;
    }
    auto hold(bool value) -> void
    {
        auto lock = std::unique_lock{lock_};
        hold_ = value;
        changed_.notify_all();
    }
    /// Waits until a call is held inside the callback.
    auto wait_inside() -> bool
    {
        auto lock = std::unique_lock{lock_};

        return changed_.wait_for(lock, 5s, [this] { return inside_; });
    }

    explicit Probe(std::deque<bool> answers)
        : answers_(std::move(answers))
    {}

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<bool> answers_;
    int calls_{};
    bool hold_{};
    bool inside_{};
};

auto ready(const std::shared_future<void>& future, std::chrono::milliseconds wait = 0ms) -> bool
{
    return std::future_status::ready == future.wait_for(wait);
}

enum class Step
{
    Trigger,        // Trigger() answers true
    TriggerRefused, // Trigger() answers false
    Hold,           // the next call stays inside the callback
    Inside,         // a call is inside the callback
    Release,        // the held call returns
    RunEnds,        // the future Wait() gave before this step becomes ready
    WaitReady,      // Wait() is ready at once
    Stop,           // Stop() is not ready yet
    StopReady,      // Stop() is ready at once
    Stopped,        // the future of the last Stop() becomes ready
};

struct Case
{
    const char* name;
    std::deque<bool> answers;
    std::vector<Step> steps;
    int calls;
};

TEST(StateMachine, Transitions)
{
    using enum Step;
    const auto cases = std::vector<Case>{
        {"waiting before any trigger", {}, {WaitReady}, 0},
        {"a run lasts while the callback asks", {true, true, false}, {Trigger, RunEnds}, 3},
        {"a trigger during a run queues nothing",
         {false},
         {Hold, Trigger, Inside, Trigger, Release, RunEnds},
         1},
        {"a later trigger starts a new run", {false, false}, {Trigger, RunEnds, Trigger, RunEnds}, 2},
        {"a stop while idle", {}, {StopReady, TriggerRefused}, 0},
        {"a stop during a run ends it after the current call",
         {true, true},
         {Hold, Trigger, Inside, Stop, Release, Stopped, TriggerRefused},
         1},
    };

    for (const auto& test : cases) {
        auto probe = Probe{test.answers};
        auto machine = std::optional<kessal::internal::StateMachine>{};
        machine.emplace([&] { return probe.call(); });
        auto run = std::shared_future<void>{};
        auto stopped = std::shared_future<void>{};

        for (const auto step : test.steps) {
            switch (step) {
            case Trigger: {
                EXPECT_TRUE(machine->Trigger()) << test.name;
                run = machine->Wait();
            } break;
            case TriggerRefused:
                EXPECT_FALSE(machine->Trigger()) << test.name;
                break;
            case Hold:
                probe.hold(true);
                break;
            case Inside:
                EXPECT_TRUE(probe.wait_inside()) << test.name;
                break;
            case Release:
                probe.hold(false);
                break;
            case RunEnds:
                EXPECT_TRUE(ready(run, 5000ms)) << test.name;
                break;
            case WaitReady:
                EXPECT_TRUE(ready(machine->Wait())) << test.name;
                break;
            case Stop: {
                stopped = machine->Stop();
                EXPECT_FALSE(ready(stopped)) << test.name;
            } break;
            case StopReady:
                EXPECT_TRUE(ready(machine->Stop())) << test.name;
                break;
            case Stopped:
                EXPECT_TRUE(ready(stopped, 5000ms)) << test.name;
                break;
            }
        }

        machine.reset();
        EXPECT_EQ(probe.calls(), test.calls) << test.name;
    }
}

TEST(StateMachine, DestructionWaitsForTheRunningCall)
{
    auto probe = Probe{{true, true}};
    auto machine = std::make_unique<kessal::internal::StateMachine>([&] { return probe.call(); });
    probe.hold(true);
    ASSERT_TRUE(machine->Trigger());
    ASSERT_TRUE(probe.wait_inside());
    auto released = std::atomic<bool>{false};
    // The destroying thread reports whether the call had been let go when destruction returned.
    auto destroyed = std::async(std::launch::async, [&] {
        machine.reset();

        return released.load();
    });
    EXPECT_EQ(std::future_status::timeout, destroyed.wait_for(50ms));
    released = true;
    probe.hold(false);
    EXPECT_TRUE(destroyed.get());
    EXPECT_EQ(probe.calls(), 1);
}
} // namespace core_state_machine_tests
} // namespace
