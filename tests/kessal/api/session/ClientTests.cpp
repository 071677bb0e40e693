#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Factory.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/session/Client.factory.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/api/session/Client.internal.hpp"
#include "kessal/api/session/client/EventLoop.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "tests/kessal/api/ChildChecks.hpp"
#include "tests/kessal/api/eventloop/Recorder.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_session_client_tests
{
namespace zmq = kessal::network::zeromq;
using Loop = test::Recorder<kessal::api::session::client::EventLoop, kessal::api::session::Client>;
using namespace std::chrono_literals;

using test::options_in;

using test::Checks;

// A client session built beside the context's own, with an instance number the context never gives out, on
// the library's crypto facade as the context hands it to its sessions.
auto make_session(const kessal::api::Context& context, const std::atomic<bool>& running,
                  const kessal::api::Options& options)
    -> std::shared_ptr<kessal::api::session::internal::Client>
{
    const auto& paths = context.Internal().Paths();

    return kessal::factory::ClientSession(
        context, running, options, context.Internal().Config(paths.ClientConfigFilePath(9)),
        const_cast<kessal::api::Crypto&>(context.Crypto()), paths.ClientDataFolder(9), 19, true, {});
}

// In child processes: a started library forbids core files for good, and a process starts it only once.
TEST(ClientSession, SharedClientWaitsUntilTheSessionHasStarted)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto run = [&] {
        auto check = Checks{};
        const auto& context = kessal::start(options);
        const auto running = std::atomic<bool>{true};
        auto session = make_session(context, running, options);
        check(nullptr != session, "built");
        auto shared = std::async(std::launch::async, [&] { return session->SharedClient(); });
        check(std::future_status::timeout == shared.wait_for(300ms), "waits before the start");
        session->Init();
        auto alloc = kessal::util::alloc::Strategy{};
        session->Start(session, alloc);
        check(std::future_status::ready == shared.wait_for(5s), "released by the start");
        check(session == shared.get(), "the session itself");
        check(&session->asClientPublic() == &session->SharedClient()->asClientPublic(), "one facade");
        auto done = session->Stop({});
        session.reset();
        check(std::future_status::ready == done.wait_for(5s), "shutdown completes once let go");
        kessal::shutdown();
        check.Exit();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "all checks passed");
}

TEST(ClientSession, ContextLocksAreOnePerNymAndNotary)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto run = [&] {
        auto check = Checks{};
        const auto& context = kessal::start(options);
        const auto& client = context.StartClientSession(options, 0).InternalClient();
        const auto& factory = context.Factory();
        const auto alice = factory.NymIDFromPreimage("alice");
        const auto bob = factory.NymIDFromPreimage("bob");
        const auto notary = factory.NotaryIDFromHash(std::string(32, 'n'));
        const auto other = factory.NotaryIDFromHash(std::string(32, 'o'));
        auto& lock = client.Lock(alice, notary);
        check(&lock == &client.Lock(alice, notary), "same pair, same mutex");
        check(&lock != &client.Lock(alice, other), "another notary, another mutex");
        check(&lock != &client.Lock(bob, notary), "another nym, another mutex");
        // Recursive: the holder may take it again.
        {
            auto outer = std::lock_guard{lock};
            auto inner = std::lock_guard{client.Lock(alice, notary)};
        }
        kessal::shutdown();
        check.Exit();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "all checks passed");
}

TEST(ClientSession, EventLoopsRunWithTheFacadeUntilTheSessionStops)
{
    const auto dir = test::TempDir{};
    const auto options = options_in(dir);
    const auto run = [&] {
        auto check = Checks{};
        const auto& context = kessal::start(options);
        const auto& client = context.StartClientSession(options, 0);
        auto loop = std::make_shared<Loop>();
        const auto builder = [&](const kessal::api::session::Client&, kessal::util::alloc::Strategy) {
            return loop;
        };
        check(client.StartClientEventLoop(builder, {}), "started");
        const auto type = std::uint16_t{7};
        auto message = zmq::tagged_message(&type, sizeof(type), true);
        message.AddFrame(std::string_view{"hello"});
        check(context.ZeroMQ().PushToEndpoint(loop->endpoint_, std::move(message)), "pushed");
        check(loop->WaitForMessages(1), "arrived");

        for (const auto* owner : loop->Owners()) {
            check(&client == owner, "the facade");
        }

        check(false == client.StartClientEventLoop({}, {}), "an empty builder is refused");
        kessal::shutdown();
        check(loop->Ended(), "ended with the session");
        check.Exit();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "all checks passed");
}
} // namespace api_session_client_tests
} // namespace
