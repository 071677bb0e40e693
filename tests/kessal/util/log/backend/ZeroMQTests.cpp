#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kessal/util/Logger.hpp"
#include "kessal/util/log/Backend.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace
{
namespace util_log_backend_zero_mq_tests
{
using kessal::util::log::Backend;
using kessal::util::log::backend::ZeroMQ;

struct Line
{
    std::thread::id thread;
    std::string text;
    int level;
    bool to_stderr;
};

// Stands in for the push loggers of the network layer: records what each thread's logger receives.
class Recorder final : public Backend
{
public:
    static inline std::mutex lock_{};
    static inline std::vector<Line> lines_{};
    static inline std::vector<std::weak_ptr<const Backend>> made_{};

    static auto Make(std::shared_ptr<const ZeroMQ::Context>) -> std::shared_ptr<const Backend>
    {
        auto out = std::make_shared<const Recorder>();
        auto guard = std::lock_guard{lock_};
        made_.emplace_back(out);

        return out;
    }

    auto Print(std::thread::id thread, std::string_view text, int level, bool to_stderr, bool) const noexcept
        -> void final
    {
        auto guard = std::lock_guard{lock_};
        lines_.push_back({thread, std::string{text}, level, to_stderr});
    }
};

// The registry only holds the context weakly and never looks inside it.
auto fake_context(const std::shared_ptr<int>& owner) -> std::shared_ptr<const ZeroMQ::Context>
{
    return {owner, reinterpret_cast<const ZeroMQ::Context*>(owner.get())};
}

class LogRegistry : public testing::Test
{
protected:
    void SetUp() override
    {
        Recorder::lines_.clear();
        Recorder::made_.clear();
        ZeroMQ::InstallPushLoggerFactory(&Recorder::Make);
    }
    void TearDown() override
    {
        ZeroMQ::Get().Register(nullptr);
        ZeroMQ::InstallPushLoggerFactory(nullptr);
    }
};

TEST_F(LogRegistry, WithoutAContextEveryFlushPrintsToTheConsole)
{
    auto& registry = ZeroMQ::Get();
    const auto first = registry.Thread();
    const auto weak = std::weak_ptr<const Backend>{first};

    EXPECT_NE(dynamic_cast<const kessal::util::log::backend::Console*>(first.get()), nullptr);
    EXPECT_NE(registry.Thread(), first); // a new sink each time, kept by nobody else

    testing::internal::CaptureStderr();
    kessal::util::LogError()("straight to the console").Flush();
    const auto err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("straight to the console"), std::string::npos);
    EXPECT_TRUE(Recorder::made_.empty());
}

TEST_F(LogRegistry, RegisteredContextGivesEachThreadItsOwnLoggerUntilUnregistered)
{
    auto owner = std::make_shared<int>(0);
    ZeroMQ::Get().Register(fake_context(owner));

    testing::internal::CaptureStderr();
    kessal::util::LogError()("one").Flush();
    kessal::util::LogConsole()("two").Flush();
    auto other = std::thread{[] { kessal::util::LogError()("three").Flush(); }};
    const auto other_id = other.get_id();
    other.join();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    {
        auto guard = std::lock_guard{Recorder::lock_};
        ASSERT_EQ(Recorder::lines_.size(), 3u);
        EXPECT_EQ(Recorder::lines_[0].text, "one");
        EXPECT_TRUE(Recorder::lines_[0].to_stderr);
        EXPECT_EQ(Recorder::lines_[1].text, "two");
        EXPECT_FALSE(Recorder::lines_[1].to_stderr);
        EXPECT_EQ(Recorder::lines_[1].thread, std::this_thread::get_id());
        EXPECT_EQ(Recorder::lines_[2].thread, other_id);
        ASSERT_EQ(Recorder::made_.size(), 2u); // one per thread, reused for later lines
        EXPECT_FALSE(Recorder::made_[0].expired());
        EXPECT_TRUE(Recorder::made_[1].expired()); // the thread ended and took its logger along
    }

    ZeroMQ::Get().Register(nullptr);
    EXPECT_TRUE(Recorder::made_[0].expired());

    testing::internal::CaptureStderr();
    kessal::util::LogError()("four").Flush();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("four"), std::string::npos);
    EXPECT_EQ(Recorder::lines_.size(), 3u);
}

TEST_F(LogRegistry, ContextThatEndsWithoutUnregisteringFallsBackToTheConsole)
{
    auto owner = std::make_shared<int>(0);
    ZeroMQ::Get().Register(fake_context(owner));
    kessal::util::LogError()("carried").Flush();
    owner.reset();

    // A thread without a logger now prints itself, and the stale loggers of the others are let go; a
    // thread that still holds one relies on that logger to notice the context is gone.
    testing::internal::CaptureStderr();
    std::thread{[] { kessal::util::LogError()("printed").Flush(); }}.join();
    const auto err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("printed"), std::string::npos);
    ASSERT_EQ(Recorder::lines_.size(), 1u);
    EXPECT_EQ(Recorder::lines_[0].text, "carried");
    ASSERT_EQ(Recorder::made_.size(), 1u);
    EXPECT_TRUE(Recorder::made_[0].expired());
}

TEST(LogRegistryDeathTest, ContextWithoutALogRoadEndsTheProcess)
{
    EXPECT_DEATH(
        {
            ZeroMQ::InstallPushLoggerFactory(nullptr);
            auto owner = std::make_shared<int>(0);
            ZeroMQ::Get().Register(fake_context(owner));
            kessal::util::LogError()("lost").Flush();
        },
        "no push logger factory is installed");
}
} // namespace util_log_backend_zero_mq_tests
} // namespace
