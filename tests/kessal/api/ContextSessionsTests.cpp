#include <gtest/gtest.h>
#include <zmq.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/api/Context.factory.hpp"
#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/api/session/Endpoints.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/AsyncMonitor.hpp"
#include "kessal/util/ShutdownSender.hpp"
#include "tests/kessal/api/ChildChecks.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_context_sessions_tests
{
namespace zmq = kessal::network::zeromq;
using namespace std::chrono_literals;

using test::options_in;

using test::Checks;

template <typename F>
auto throws_out_of_range(F&& call) -> bool
{
    try {
        call();
    } catch (const std::out_of_range&) {
        return true;
    } catch (...) {}

    return false;
}

// The frames of the next message on `socket`; empty after five seconds.
auto receive(zmq::Socket& socket) -> std::vector<std::string>
{
    auto item = ::zmq_pollitem_t{socket.Native(), 0, ZMQ_POLLIN, 0};
    auto out = std::vector<std::string>{};

    if (1 != ::zmq_poll(&item, 1, 5000)) { return out; }

    auto more = 1;

    while (0 != more) {
        auto frame = ::zmq_msg_t{};
        ::zmq_msg_init(&frame);

        if (0 > ::zmq_msg_recv(&frame, socket.Native(), 0)) {
            ::zmq_msg_close(&frame);

            return {};
        }

        out.emplace_back(static_cast<const char*>(::zmq_msg_data(&frame)), ::zmq_msg_size(&frame));
        more = ::zmq_msg_more(&frame);
        ::zmq_msg_close(&frame);
    }

    return out;
}

auto announcement(std::int32_t index, std::string_view taskComplete) -> std::vector<std::string>
{
    const auto type = std::uint16_t{65471};

    return {std::string{}, std::string{reinterpret_cast<const char*>(&type), sizeof(type)},
            std::string{reinterpret_cast<const char*>(&index), sizeof(index)}, std::string{taskComplete}};
}

// In child processes: a started library forbids core files for good, and a process starts it only once.
TEST(ContextSessions, NewSessionsAreNumberedAnnouncedAndFoundAgain)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto run = [&] {
        auto check = Checks{};
        const auto& context = kessal::start(options);
        auto subscriber = context.ZeroMQ().MakeSocket(zmq::socket::Type::Subscribe);
        check(subscriber.Internal().ClearSubscriptions(std::source_location::current()), "subscribe");
        check(subscriber.Connect(kessal::api::session::internal::Endpoints::SessionStarted()), "connect");

        // Far past the end: the next index, 0, with the instance number 0.
        const auto& first = context.StartClientSession(options, 5);
        check(0 == first.Internal().Instance(), "first instance");
        check(announcement(0, first.Internal().Endpoints().TaskComplete()) == receive(subscriber),
              "first announcement");
        // A new session runs on the context's options merged with the ones it was given.
        auto extra = kessal::api::Options{};
        extra.AddBlockchainSyncServer("tcp://127.0.0.1:1");
        const auto& second = context.StartClientSession(extra, 5);
        check(2 == second.Internal().Instance(), "second instance");
        check(1u == second.Internal().Options().RemoteBlockchainSyncServers().size(), "merged options");
        check(second.Internal().Options().TestMode(), "context options kept");
        check(2u == context.ClientSessionCount(), "count");
        check(announcement(1, second.Internal().Endpoints().TaskComplete()) == receive(subscriber),
              "second announcement");

        // Existing sessions come back as they are, whatever the options; a negative index is the first.
        check(&first == &context.StartClientSession(extra, 0), "existing index");
        check(first.Internal().Options().RemoteBlockchainSyncServers().empty(), "options untouched");
        check(&first == &context.StartClientSession(-3), "negative index");
        check(&second == &context.ClientSession(1), "look-up");
        check(2u == context.ClientSessionCount(), "no session added");
        check(throws_out_of_range([&] { (void)context.ClientSession(2); }), "index past the end");
        check(throws_out_of_range([&] { (void)context.ClientSession(-1); }), "negative look-up");
        check(throws_out_of_range([&] { (void)context.NotarySession(0); }), "notary look-up");
        check(0u == context.NotarySessionCount(), "notary count");

        try {
            (void)context.StartNotarySession(0);
            check(false, "notary session refused");
        } catch (const std::runtime_error&) {}

        const auto begin = std::chrono::steady_clock::now();
        subscriber = zmq::Socket{};
        kessal::shutdown();
        check(std::chrono::steady_clock::now() - begin < 5s, "shutdown within 5 s");
        check.Exit();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "all checks passed");
}

TEST(ContextSessions, AFolderOnlyAtItsLegacyPlaceIsMovedIntoPlaceAndIsNotNew)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto run = [&] {
        auto check = Checks{};
        const auto& context = kessal::start(options);
        const auto& paths = context.Internal().Paths();
        const auto legacy = paths.ClientDataFolder(0, true);
        const auto folder = paths.ClientDataFolder(0, false);
        check(legacy != folder, "the first session has a legacy place");
        std::filesystem::create_directories(legacy);
        std::ofstream{legacy / "marker"} << "kept";

        const auto& session = context.StartClientSession(0);
        check(std::filesystem::exists(folder / "marker"), "moved");
        check(false == std::filesystem::exists(legacy), "legacy place emptied");
        check(false == session.Internal().FirstTimeInit(), "not new");
        kessal::shutdown();
        check.Exit();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "all checks passed");
}

TEST(ContextSessions, AContextWithoutSessionsFindsNoneAndRunsNoNotary)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    auto monitor = kessal::util::AsyncMonitor{};
    auto network = kessal::api::Network{kessal::factory::NetworkAPI(options, 1u)};

    {
        auto sender = kessal::util::ShutdownSender{network, zmq::MakeDeterministicInproc("shutdown", -1, 1),
                                                   "test shutdown"};
        auto context = kessal::factory::Context(monitor, network, sender, options, nullptr);
        const auto& facade = context->Self();
        EXPECT_THROW((void)facade.ClientSession(0), std::out_of_range);
        EXPECT_THROW((void)facade.NotarySession(0), std::out_of_range);
        EXPECT_EQ(0u, facade.ClientSessionCount());
        EXPECT_EQ(0u, facade.NotarySessionCount());
        EXPECT_THROW((void)facade.StartNotarySession(options, 0), std::runtime_error);
        context.reset();
        monitor.Wait();
    }

    network.Internal().Shutdown();
    network.Internal().Stop();
}
} // namespace api_context_sessions_tests
} // namespace
