#include <gtest/gtest.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Dealer.hpp"
#include "kessal/network/zeromq/socket/Publish.hpp"
#include "kessal/network/zeromq/socket/Pull.hpp"
#include "kessal/network/zeromq/socket/Push.hpp"
#include "kessal/network/zeromq/socket/Request.hpp"
#include "kessal/network/zeromq/socket/Subscribe.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "tests/kessal/network/zeromq/Legacy.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace network_zeromq_socket_socket_obsolete_tests
{
using namespace test::legacy;
using zmq::socket::Direction;
using zmq::socket::SendStatus;

using LegacySocket = Fixture;

TEST_F(LegacySocket, PushDeliversToThePullCallbackInOrderOnThePullThread)
{
    auto inbox = Inbox{};
    const auto endpoint = zmq::MakeArbitraryInproc();
    auto pull = context_->PullSocket(*inbox.callback_, Direction::Bind, "legacy pull");
    auto push = context_->PushSocket(Direction::Connect);
    ASSERT_TRUE(pull->Start(endpoint));
    ASSERT_TRUE(push->Start(endpoint));

    for (const auto* text : {"one", "two", "three"}) {
        EXPECT_TRUE(push->Send(message({text, "tail"})));
    }

    EXPECT_EQ(inbox.wait(3u), (std::vector<std::string>{"one|tail", "two|tail", "three|tail"}));
    // Timeouts reach the libzmq socket at once.
    const auto option = [&](int name) {
        auto value = int{-2};
        auto size = sizeof(value);
        ::zmq_getsockopt(static_cast<void*>(*push), name, &value, &size);

        return value;
    };
    EXPECT_EQ(option(ZMQ_RCVTIMEO), 5000);
    EXPECT_EQ(option(ZMQ_SNDTIMEO), 0);
    ASSERT_TRUE(push->SetTimeouts(250ms, 5000ms, 4000ms));
    EXPECT_EQ(option(ZMQ_LINGER), 250);
    EXPECT_EQ(option(ZMQ_SNDTIMEO), 5000);
    EXPECT_EQ(option(ZMQ_RCVTIMEO), 4000);
    EXPECT_EQ(inbox.threads(), std::vector<std::string>(3u, "legacy pull"));
    // Closed sockets refuse to send; a second Close finds nothing left to close.
    EXPECT_TRUE(push->Close());
    EXPECT_FALSE(push->Close());
    EXPECT_FALSE(push->Send(message({"late"})));
}

TEST_F(LegacySocket, SubscriberTakesEveryFirstFrame)
{
    auto inbox = Inbox{};
    const auto endpoint = zmq::MakeArbitraryInproc();
    auto publish = context_->PublishSocket();
    auto subscribe = context_->SubscribeSocket(*inbox.callback_, "");
    ASSERT_TRUE(publish->Start(endpoint));
    ASSERT_TRUE(subscribe->Start(endpoint));

    // A subscription takes effect a little after the connect: publish until the first message arrives.
    for (auto i = 0; (i < 200) && inbox.wait(1u, 10ms).empty(); ++i) {
        publish->Send(message({"warm"}));
    }

    ASSERT_FALSE(inbox.wait(1u, 10ms).empty());
    const auto before = inbox.wait(0u).size();
    EXPECT_TRUE(publish->Send(message({std::string_view{"\0x", 2u}, "a"})));
    EXPECT_TRUE(publish->Send(message({"zzz", "b"})));
    const auto got = inbox.wait(before + 2u);
    ASSERT_EQ(got.size(), before + 2u);
    EXPECT_EQ(got[before], (std::string{"\0x|a", 4u}));
    EXPECT_EQ(got[before + 1u], "zzz|b");
    EXPECT_EQ(inbox.threads().back(), "Subscribe");
}

// Two dealers: one sends from several threads at once, the other answers from inside its callback.
TEST_F(LegacySocket, DealerSendsFromAnyThreadAndReceivesOnItsOwn)
{
    constexpr auto threads = 4;
    constexpr auto each = 50;
    auto answers = Inbox{};
    auto requests = Inbox{};
    const auto endpoint = zmq::MakeArbitraryInproc();
    // The socket is declared after its callback, so that it stops before the callback goes.
    auto server = std::atomic<zmq::socket::Dealer*>{nullptr};
    auto echo = zmq::ListenCallback::Factory([&](zmq::Message&& in) {
        requests.callback_->Process(zmq::Message{in});
        auto reply = zmq::Message{};
        reply.AddFrame(in.get()[0].Bytes());
        reply.AddFrame("ack");
        server.load()->Send(std::move(reply));
    });
    const auto owned = context_->DealerSocket(*echo, Direction::Bind, "srv");
    server = owned.get();
    auto client = context_->DealerSocket(*answers.callback_, Direction::Connect, "cli");
    ASSERT_TRUE(owned->Start(endpoint));
    ASSERT_TRUE(client->Start(endpoint));

    auto senders = std::vector<std::thread>{};

    for (auto t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            for (auto i = 0; i < each; ++i) {
                EXPECT_TRUE(client->Send(message({std::to_string(t) + ":" + std::to_string(i)})));
            }
        });
    }

    for (auto& sender : senders) {
        sender.join();
    }

    const auto received = requests.wait(threads * each);
    ASSERT_EQ(received.size(), std::size_t{threads * each});
    auto next = std::map<std::string, int>{};

    // Each sender's messages arrive once and in its order.
    for (const auto& item : received) {
        const auto colon = item.find(':');
        const auto sender = item.substr(0u, colon);
        EXPECT_EQ(std::stoi(item.substr(colon + 1u)), next[sender]++) << item;
    }

    EXPECT_EQ(answers.wait(threads * each).size(), std::size_t{threads * each});
    EXPECT_EQ(requests.threads().front(), "srv dealer");
    EXPECT_EQ(answers.threads().front(), "cli dealer");
    EXPECT_TRUE(client->Close());
    EXPECT_FALSE(client->Send(message({"late"})));
}

TEST_F(LegacySocket, RequestGetsItsReplyOrTimesOut)
{
    const auto endpoint = zmq::MakeArbitraryInproc();
    // The socket is declared after its callback, so that it stops before the callback goes.
    auto server = std::atomic<zmq::socket::Dealer*>{nullptr};
    auto answer = std::atomic<bool>{true};
    auto echo = zmq::ListenCallback::Factory([&](zmq::Message&& in) {
        // A request arrives as [][body]: the reply keeps the delimiter.
        if (false == answer) { return; }

        auto reply = zmq::Message{};
        reply.AddFrame();
        reply.AddFrame(std::string{in.Payload()[0].Bytes()} + "!");
        server.load()->Send(std::move(reply));
    });
    const auto owned = context_->DealerSocket(*echo, Direction::Bind, "srv");
    server = owned.get();
    ASSERT_TRUE(owned->Start(endpoint));
    auto request = context_->RequestSocket();
    ASSERT_TRUE(request->Start(endpoint));

    auto [status, reply] = request->Send(message({"ping"}));
    ASSERT_EQ(status, SendStatus::Received);
    ASSERT_EQ(reply.Payload().size(), 1u);
    EXPECT_EQ(reply.Payload()[0].Bytes(), "ping!");

    // Nobody answers the next request: it gives up after the receive timeout with an empty reply.
    answer = false;
    auto silent = request->clone();
    ASSERT_TRUE(silent->SetTimeouts(0ms, 0ms, 300ms));
    ASSERT_TRUE(silent->Start(endpoint));
    const auto start = std::chrono::steady_clock::now();
    auto [late, nothing] = silent->Send(message({"anyone?"}));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(late, SendStatus::Timeout);
    EXPECT_EQ(nothing.get().size(), 0u);
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 3s);
}

TEST_F(LegacySocket, QueuedEndpointsAndTasksRunOnTheReceivingThread)
{
    auto inbox = Inbox{};
    const auto first = zmq::MakeArbitraryInproc();
    const auto second = zmq::MakeArbitraryInproc();
    auto pull = context_->PullSocket(*inbox.callback_, Direction::Bind, "queued");
    pull->StartAsync(first);
    pull->StartAsync(second);
    // A task from this thread waits for the receiving thread, which binds the queued endpoints first.
    ASSERT_TRUE(pull->SetTimeouts(0ms, 0ms, 1000ms));
    ASSERT_TRUE(pull->SetZAPDomain("queued"));
    auto push = context_->PushSocket(Direction::Connect);
    ASSERT_TRUE(push->Start(first));
    ASSERT_TRUE(push->Start(second));

    for (auto i = 0; i < 4; ++i) {
        EXPECT_TRUE(push->Send(message({std::to_string(i)})));
    }

    EXPECT_EQ(inbox.wait(4u).size(), 4u);
    EXPECT_TRUE(pull->Close());
    // Configuring a closed socket fails without waiting for the thread that has gone.
    EXPECT_FALSE(pull->SetZAPDomain("closed"));
    EXPECT_FALSE(pull->Start(first));
}

TEST_F(LegacySocket, RefusedEndpointIsReportedAndTheSocketKeepsWorking)
{
    auto inbox = Inbox{};
    const auto endpoint = zmq::MakeArbitraryInproc();
    auto push = context_->PushSocket(Direction::Bind);
    auto refused = true;
    const auto errors = test::errors_of([&] { refused = push->Start("nonsense://nowhere"); });
    EXPECT_FALSE(refused);
    EXPECT_NE(errors.find("nonsense://nowhere: "), std::string::npos) << errors;
    ASSERT_TRUE(push->Start(endpoint));
    auto pull = context_->PullSocket(*inbox.callback_, Direction::Connect, "after");
    ASSERT_TRUE(pull->Start(endpoint));
    EXPECT_TRUE(push->Send(message({"still here"})));
    EXPECT_EQ(inbox.wait(1u), std::vector<std::string>{"still here"});
}

TEST_F(LegacySocket, CloseReleasesEveryBoundEndpoint)
{
    const auto endpoint = zmq::MakeArbitraryInproc();
    const auto wildcard = std::string{"tcp://127.0.0.1:*"};
    // A pull socket without a callback has no thread: its tasks run on the caller.
    auto first = context_->PullSocket(Direction::Bind, "unused");
    ASSERT_TRUE(first->Start(endpoint));
    ASSERT_TRUE(first->Start(wildcard));
    auto publish = context_->PublishSocket();
    ASSERT_TRUE(publish->Start(wildcard));
    char bound[256]{};
    auto size = sizeof(bound);
    ASSERT_EQ(::zmq_getsockopt(static_cast<void*>(*publish), ZMQ_LAST_ENDPOINT, bound, &size), 0);
    auto second = first->clone();
    EXPECT_FALSE(second->Start(endpoint));
    EXPECT_TRUE(first->Close());
    EXPECT_EQ(static_cast<void*>(*first), nullptr);
    EXPECT_TRUE(second->Start(endpoint));
    // The port a wildcard chose is given back too, once libzmq's I/O thread has closed the listener.
    EXPECT_TRUE(publish->Close());
    auto third = context_->PublishSocket();
    auto rebound = false;

    for (auto i = 0; (i < 100) && (false == rebound); ++i) {
        test::errors_of([&] { rebound = third->Start(bound); });

        if (false == rebound) { std::this_thread::sleep_for(10ms); }
    }

    EXPECT_TRUE(rebound);
}

TEST(LegacySocketDeathTest, NullContextMakesNone)
{
    kessal::util::log::backend::Console::SetFatalDelay(std::chrono::microseconds{0});
    const auto& null = zmq::Context::Null().Internal();

    EXPECT_DEATH(static_cast<void>(null.PushSocket(Direction::Connect)),
                 "the null context cannot make sockets");
    EXPECT_DEATH(static_cast<void>(null.SubscribeSocket(*Inbox{}.callback_, "x")),
                 "the null context cannot make sockets");
}
} // namespace network_zeromq_socket_socket_obsolete_tests
} // namespace
