#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Context.factory.hpp"
#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/EventLoop.hpp"
#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/eventloop/Processor.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/core/api/Instance.internal.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/AsyncMonitor.hpp"
#include "kessal/util/ShutdownSender.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "tests/kessal/TestContext.hpp"
#include "tests/kessal/api/ChildChecks.hpp"
#include "tests/kessal/api/eventloop/Recorder.hpp"
#include "tests/support/Eventually.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_eventloop_processor_tests
{
namespace zmq = kessal::network::zeromq;
using Loop = test::Recorder<kessal::api::EventLoop, kessal::api::Context>;
using Builder = kessal::api::eventloop::Processor::Builder;
using namespace std::chrono_literals;

auto tagged(std::uint16_t type, std::string_view body) -> zmq::Message
{
    auto out = zmq::tagged_message(&type, sizeof(type), true);
    out.AddFrame(body);

    return out;
}

auto builder_of(std::shared_ptr<Loop> loop) -> Builder
{
    return [loop](const kessal::api::Context&, kessal::util::alloc::Strategy) { return loop; };
}

using test::eventually;

TEST(ContextEventLoop, RunsWithTheFacadeUntilStoppedThenLetsTheContextGo)
{
    auto context = std::make_shared<test::Context>();
    auto loop = std::make_shared<Loop>();
    const auto* seen = static_cast<const kessal::api::Context*>(nullptr);
    const auto builder = [&](const kessal::api::Context& facade, kessal::util::alloc::Strategy) {
        seen = &facade;

        return loop;
    };
    auto processor = kessal::api::eventloop::Processor::Start(context, builder, {});
    ASSERT_NE(nullptr, processor);
    EXPECT_EQ(&context->Self(), seen);
    EXPECT_EQ("recording loop", processor->Description());
    // While it runs, the loop keeps the context alive.
    EXPECT_LT(1, context.use_count());

    ASSERT_TRUE(context->ZeroMQ().PushToEndpoint(loop->endpoint_, tagged(42, "first")));
    ASSERT_TRUE(context->ZeroMQ().PushToEndpoint(loop->endpoint_, tagged(43, "second")));
    ASSERT_TRUE(loop->WaitForMessages(2));
    EXPECT_FALSE(loop->Ended());

    // The context's notice does not end it: the context stops its loops itself, once its sessions are gone.
    EXPECT_FALSE(context->PublishShutdownUntil([&] { return processor->IsStopped(); }, 10));
    EXPECT_TRUE(processor->Stop());
    const auto expected = std::vector<std::string>{"preinit 1 0", "init", "message 4 42 first",
                                                   "message 4 43 second", "shutdown"};
    EXPECT_EQ(expected, loop->Calls());

    for (const auto* owner : loop->Owners()) {
        EXPECT_EQ(&context->Self(), owner);
    }

    EXPECT_TRUE(eventually([&] { return 1 == context.use_count(); }));
}

TEST(ContextEventLoop, StartFailuresAreLoggedAndHoldNothing)
{
    auto context = std::make_shared<test::Context>();
    auto refused = std::make_shared<Loop>();
    refused->preinit_result_ = false;
    const auto none = [](const kessal::api::Context&, kessal::util::alloc::Strategy) {
        return std::shared_ptr<kessal::api::EventLoop>{};
    };
    struct Case
    {
        std::shared_ptr<const kessal::api::internal::Context> context_;
        Builder builder_;
        std::string error_;
    };
    {
        const auto cases = std::vector<Case>{
            {nullptr, builder_of(std::make_shared<Loop>()), "context not initialized"},
            {context, Builder{}, "invalid builder"},
            {context, none, "failed to allocate event loop processor"},
            {context, builder_of(refused),
             "recording loop event loop initialization error: socket configuration failed"},
        };

        for (const auto& item : cases) {
            auto processor = std::shared_ptr<kessal::util::eventloop::Processor2>{};
            const auto errors = test::errors_of([&] {
                processor = kessal::api::eventloop::Processor::Start(item.context_, item.builder_, {});
            });
            EXPECT_EQ(nullptr, processor) << item.error_;
            EXPECT_NE(std::string::npos, errors.find(item.error_)) << errors;
        }
    }

    EXPECT_TRUE(eventually([&] { return 1 == context.use_count(); }));
}

using test::options_in;

// In a child process: a started library forbids core files for good, which later tests of this binary that
// start processes with core files allowed would inherit.
TEST(ContextEventLoop, TheLibraryRunsItsLoopsUntilItStops)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto run = [&] {
        const auto& context = kessal::start(options);
        const auto running = std::weak_ptr{kessal::Instance::get().Context()};
        auto loop = std::make_shared<Loop>();
        auto ok = context.StartContextEventLoop(builder_of(loop), {}) &&
                  context.ZeroMQ().PushToEndpoint(loop->endpoint_, tagged(7, "hello")) &&
                  loop->WaitForMessages(1);
        kessal::shutdown();
        const auto expected =
            std::vector<std::string>{"preinit 1 0", "init", "message 4 7 hello", "shutdown"};
        // Neither the loop nor the log printer kept the context.
        ok = ok && (expected == loop->Calls()) && running.expired();
        std::fprintf(stderr, "%s\n",
                     ok ? "loop ran until the library stopped" : "loop did not run as expected");
        std::fflush(stderr);
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "loop ran until the library stopped");
}

TEST(ContextEventLoop, AContextNotInitializedStartsNoLoop)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    auto monitor = kessal::util::AsyncMonitor{};
    auto network = kessal::api::Network{kessal::factory::NetworkAPI(options, 1u)};

    {
        auto sender = kessal::util::ShutdownSender{network, zmq::MakeDeterministicInproc("shutdown", -1, 1),
                                                   "test shutdown"};
        auto context = kessal::factory::Context(monitor, network, sender, options, nullptr);
        auto started = true;
        const auto errors = test::errors_of([&] {
            started = context->Self().StartContextEventLoop(builder_of(std::make_shared<Loop>()), {});
        });
        EXPECT_FALSE(started);
        EXPECT_NE(std::string::npos, errors.find("context not initialized")) << errors;
        context.reset();
        monitor.Wait();
    }

    network.Internal().Shutdown();
    network.Internal().Stop();
}
} // namespace api_eventloop_processor_tests
} // namespace
