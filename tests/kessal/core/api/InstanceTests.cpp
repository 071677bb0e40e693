#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "kessal/api/Context.factory.hpp"
#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Factory.hpp"
#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/core/api/Instance.internal.hpp"
#include "kessal/core/api/TerminateHandler.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/rpc/Processor.hpp"
#include "kessal/util/AsyncMonitor.hpp"
#include "kessal/util/ShutdownSender.hpp"
#include "tests/kessal/api/ChildChecks.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace core_api_instance_tests
{
using namespace std::literals;

using test::options_in;

auto elapsed_since(std::chrono::steady_clock::time_point begin) -> std::chrono::steady_clock::duration
{
    return std::chrono::steady_clock::now() - begin;
}

TEST(Instance, SecondStartIsRefusedAndLeavesTheRunningLibraryAlone)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto& context = kessal::start(options);
    // Held weakly: the stop waits until the context is gone.
    const auto running = std::weak_ptr{kessal::Instance::get().Context()};
    ASSERT_FALSE(running.expired());
    EXPECT_EQ(&running.lock()->Self(), &context);
    EXPECT_EQ(-1, context.Instance());
    EXPECT_FALSE(context.ProfileId().empty());
    // The context holds an RPC processor of its own.
    EXPECT_NE(&kessal::rpc::Processor::Null(), &context.RPC());
    // The factory exists once started, and text it makes reads back through it.
    const auto id = context.Factory().IdentifierFromRandom();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id, context.Factory().IdentifierFromBase58(id.asBase58(context.Crypto())));

    try {
        [[maybe_unused]] const auto& again = kessal::start(options);
        ADD_FAILURE() << "a second start succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Context is already initialized", e.what());
    }

    EXPECT_EQ(running.lock(), kessal::Instance::get().Context());
    EXPECT_FALSE(context.Internal().ShuttingDown());
    kessal::shutdown();
    EXPECT_EQ(nullptr, kessal::Instance::get().Context());
    EXPECT_TRUE(running.expired());
    // Nothing runs any more: a further stop returns at once.
    kessal::shutdown();
}

TEST(Instance, ShutdownRightAfterStartFinishesInTime)
{
    const auto dir = test::TempDir{};
    const auto begin = std::chrono::steady_clock::now();
    [[maybe_unused]] const auto& context = kessal::start(options_in(dir));
    kessal::shutdown();
    EXPECT_LT(elapsed_since(begin), 5s);

    // A new start after a completed stop builds everything afresh, on the same folder.
    const auto& again = kessal::start(options_in(dir));
    EXPECT_FALSE(again.ProfileId().empty());
    kessal::shutdown();
}

TEST(Instance, ContextBuiltAndDestroyedWithoutInitFinishesInTime)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto begin = std::chrono::steady_clock::now();

    // Dropped as built, and shut down before it ever ran.
    for (const auto shutdown : {false, true}) {
        SCOPED_TRACE(shutdown ? "shut down first" : "dropped");
        auto monitor = kessal::util::AsyncMonitor{};
        auto network = kessal::api::Network{kessal::factory::NetworkAPI(options, 1u)};
        auto sender = kessal::util::ShutdownSender{
            network, kessal::network::zeromq::MakeDeterministicInproc("shutdown", -1, 1), "test shutdown"};
        auto context = kessal::factory::Context(monitor, network, sender, options, nullptr);
        ASSERT_NE(nullptr, context);
        EXPECT_EQ(-1, context->Instance());
        EXPECT_FALSE(context->ShuttingDown());

        if (shutdown) { context->Shutdown(); }

        context.reset();
        // The context has let its owner go.
        monitor.Wait();
        network.Internal().Shutdown();
        network.Internal().Stop();
    }

    EXPECT_LT(elapsed_since(begin), 5s);
}

// What ends the process reports why, with a stack trace, and exits with status 1.
TEST(TerminateHandler, FailuresEndTheProcessWithAReport)
{
    EXPECT_EXIT(
        {
            kessal::init_terminate_handler();
            // Escapes a thread of its own, as an error no caller catches does.
            std::thread{[] { throw std::runtime_error{"disk on fire"}; }}.join();
        },
        ::testing::ExitedWithCode(1), R"(\) application terminated due to disk on fire.* 0# )");
    EXPECT_EXIT(
        {
            kessal::init_terminate_handler();
            std::thread{[] { throw 42; }}.join();
        },
        ::testing::ExitedWithCode(1), "application terminated due to unknown exception type");
    EXPECT_EXIT(
        {
            kessal::init_terminate_handler();
            std::terminate();
        },
        ::testing::ExitedWithCode(1), "application terminated due to unknown failure");
    EXPECT_EXIT(
        {
            kessal::init_terminate_handler();
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(1), "application terminated due to SIGSEGV");
    EXPECT_EXIT(
        {
            kessal::init_terminate_handler();
            std::raise(SIGBUS);
        },
        ::testing::ExitedWithCode(1), "application terminated due to SIGBUS");
}
} // namespace core_api_instance_tests
} // namespace
