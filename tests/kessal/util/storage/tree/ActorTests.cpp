#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/storage/tree/Actor.hpp"
#include "tests/kessal/TestBasic.hpp"

namespace
{
namespace util_storage_tree_actor_tests
{
namespace zmq = kessal::network::zeromq;
namespace tree = kessal::util::storage::tree;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

auto now() -> kessal::util::Time
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Storage whose collection steps answer from a script and note when they were called.
class Scripted final : public tree::Collectable
{
public:
    struct Event
    {
        std::string what_;
        Clock::time_point when_;
    };

    auto GCStatus() const noexcept -> tree::GCParams final
    {
        auto lock = std::lock_guard{lock_};

        return status_;
    }
    auto StartGC() const noexcept -> std::optional<tree::GCParams> final
    {
        auto lock = std::lock_guard{lock_};
        note("start");

        if (next(starts_)) {
            status_.running_ = true;

            return status_;
        }

        return std::nullopt;
    }
    auto DoGC(const tree::GCParams& params) const noexcept -> bool final
    {
        auto lock = std::lock_guard{lock_};
        EXPECT_TRUE(params.running_);
        const auto ok = next(collections_);
        note(ok ? "collected" : "collection failed");

        return ok;
    }
    auto FinishGC(bool success) const noexcept -> void final
    {
        auto lock = std::lock_guard{lock_};
        status_.running_ = false;

        if (success) { status_.last_ = now(); }

        note(success ? "finish" : "finish failed");
    }

    /// Waits until `count` events of that kind happened.
    auto wait_for(const std::string& what, std::size_t count) const -> bool
    {
        auto lock = std::unique_lock{lock_};

        return cv_.wait_for(lock, 20s, [&] { return times(events_, what).size() >= count; });
    }
    auto events() const -> std::vector<Event>
    {
        auto lock = std::lock_guard{lock_};

        return events_;
    }
    /// A copy of the list is read, as the collector's thread may still be adding to it.
    auto times(const std::string& what) const -> std::vector<Clock::time_point>
    {
        return times(events(), what);
    }

    Scripted(tree::GCParams status, std::deque<bool> starts, std::deque<bool> collections)
        : status_(std::move(status))
        , starts_(std::move(starts))
        , collections_(std::move(collections))
    {}

private:
    mutable std::mutex lock_{};
    mutable std::condition_variable cv_{};
    mutable tree::GCParams status_;
    mutable std::deque<bool> starts_;
    mutable std::deque<bool> collections_;
    mutable std::vector<Event> events_{};

    static auto times(const std::vector<Event>& events, const std::string& what)
        -> std::vector<Clock::time_point>
    {
        auto out = std::vector<Clock::time_point>{};

        for (const auto& event : events) {
            if (event.what_ == what) { out.emplace_back(event.when_); }
        }

        return out;
    }
    static auto next(std::deque<bool>& script) -> bool
    {
        if (script.empty()) { return true; }

        const auto out = script.front();
        script.pop_front();

        return out;
    }
    auto note(std::string what) const -> void
    {
        events_.push_back({std::move(what), Clock::now()});
        cv_.notify_all();
    }
};

// A session that has begun to shut down before its collector starts.
class Closing final : public kessal::api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return basic_.Instance(); }
    auto Options() const noexcept -> const kessal::api::Options& final { return basic_.Options(); }
    auto RunJob(Job&& job) const noexcept -> bool final { return basic_.RunJob(std::move(job)); }
    auto GetTimer() const noexcept -> kessal::Timer final { return basic_.GetTimer(); }
    auto ZeroMQ() const noexcept -> const zmq::internal::Context& final { return basic_.ZeroMQ(); }
    auto ShuttingDown() const noexcept -> bool final { return true; }

    explicit Closing(const test::Basic& basic)
        : basic_(basic)
    {}

private:
    const test::Basic& basic_;
};

class StorageCollector : public ::testing::Test
{
protected:
    std::shared_ptr<test::Basic> basic_{std::make_shared<test::Basic>()};
    const std::string shutdown_{zmq::MakeArbitraryInproc()};
    zmq::Socket publisher_{basic_->ZeroMQ().MakeSocket(zmq::socket::Type::Publish)};

    /// Publishes the shutdown notice until the collector lets the storage go.
    auto stop(std::shared_ptr<Scripted>& storage) -> bool
    {
        auto watch = std::weak_ptr<Scripted>{storage};
        storage.reset();
        const auto type = std::uint16_t{0};

        for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
            (void)publisher_.Internal().SendDeferred(zmq::tagged_message(&type, sizeof(type), true),
                                                     std::source_location::current(), false);
            std::this_thread::sleep_for(10ms);
        }

        return watch.expired();
    }

    auto SetUp() -> void override { ASSERT_TRUE(publisher_.Bind(shutdown_)); }
    auto TearDown() -> void override
    {
        publisher_.Internal().Close();
        basic_->Stop();
    }
};

TEST_F(StorageCollector, RetriesAStartAndBacksOffAfterFailedCollections)
{
    // Due at once; the first start fails, then three collections fail before one succeeds.
    auto storage = std::make_shared<Scripted>(tree::GCParams{}, std::deque<bool>{false},
                                              std::deque<bool>{false, false, false, true});
    tree::Actor::Start(basic_, storage, shutdown_, tree::Schedule{500ms, 100ms, 150ms});

    ASSERT_TRUE(storage->wait_for("start", 6));
    const auto events = storage->events();
    const auto starts = storage->times("start");
    ASSERT_TRUE(stop(storage));

    auto order = std::vector<std::string>{};

    for (const auto& event : events) {
        order.emplace_back(event.what_);
    }

    const auto expected = std::vector<std::string>{
        "start",         "start", "collection failed", "finish failed", "start", "collection failed",
        "finish failed", "start", "collection failed", "finish failed", "start", "collected",
        "finish",        "start"};
    ASSERT_GE(order.size(), expected.size());
    order.resize(expected.size());
    EXPECT_EQ(order, expected);

    // The retry after a start that failed, the back-off doubling from 150 ms up to the interval, then the
    // interval after the successful collection.
    const auto gaps = std::vector<std::chrono::milliseconds>{100ms, 150ms, 300ms, 500ms, 500ms};
    const auto slack = 10ms;

    for (auto i = std::size_t{0}; i < gaps.size(); ++i) {
        const auto gap =
            std::chrono::duration_cast<std::chrono::milliseconds>(starts.at(i + 1u) - starts.at(i));
        EXPECT_GE(gap, gaps[i] - slack) << "before start " << i + 1u;
    }
}

TEST_F(StorageCollector, AStaleRunningFlagIsClearedAtStart)
{
    auto running = tree::GCParams{};
    running.running_ = true;
    running.last_ = now();
    auto storage = std::make_shared<Scripted>(running, std::deque<bool>{}, std::deque<bool>{});
    tree::Actor::Start(basic_, storage, shutdown_, tree::Schedule{10s});

    ASSERT_TRUE(storage->wait_for("finish failed", 1));
    EXPECT_FALSE(storage->GCStatus().running_);
    // The last collection was just now: the next one waits for the interval.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(storage->times("start").empty());
    EXPECT_EQ(storage->events().size(), 1u);
    EXPECT_TRUE(stop(storage));
}

TEST_F(StorageCollector, ASessionShuttingDownBeforeStartNeverCollects)
{
    auto storage = std::make_shared<Scripted>(tree::GCParams{}, std::deque<bool>{}, std::deque<bool>{});
    auto closing = std::make_shared<Closing>(*basic_);
    const auto watch = std::weak_ptr<Closing>{closing};
    tree::Actor::Start(std::move(closing), storage, shutdown_, tree::Schedule{100ms});

    // The collector stops by itself and lets the session go.
    for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
        std::this_thread::sleep_for(10ms);
    }

    ASSERT_TRUE(watch.expired());
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(storage->events().empty());
}

TEST(StorageCollectorSchedule, TheConfiguredIntervalIsAtLeastAMinute)
{
    using std::chrono::seconds;

    for (const auto& [configured, interval] :
         std::vector<std::pair<std::int64_t, seconds>>{{0, seconds{60}},
                                                       {60, seconds{60}},
                                                       {61, seconds{61}},
                                                       {3600, seconds{3600}},
                                                       {7200, seconds{7200}}}) {
        const auto schedule = tree::Schedule::FromInterval(configured);
        EXPECT_EQ(schedule.interval_, interval) << configured;
        EXPECT_EQ(schedule.retry_, seconds{10});
        EXPECT_EQ(schedule.backoff_, seconds{600});
    }
}
} // namespace util_storage_tree_actor_tests
} // namespace
