#include <gtest/gtest.h>
#include <zmq.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "tests/kessal/TestBasic.hpp"
#include "tests/support/Eventually.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace network_zeromq_actor_tests
{
namespace zmq = kessal::network::zeromq;
using zmq::socket::Direction;
using zmq::socket::Type;
using namespace std::chrono_literals;

auto here()
{
    return std::source_location::current();
}

auto tagged(std::uint16_t type, std::string_view body = {}) -> zmq::Message
{
    auto out = zmq::tagged_message(&type, sizeof(type), true);

    if (false == body.empty()) { out.AddFrame(body); }

    return out;
}

auto body(const zmq::Message& message) -> std::string
{
    const auto payload = message.Payload();

    return (1u < payload.size()) ? std::string{payload[1].Bytes()} : std::string{};
}

using test::eventually;

auto receive(zmq::Socket& socket, std::chrono::milliseconds wait) -> std::optional<zmq::Message>
{
    auto item = ::zmq_pollitem_t{socket.Native(), 0, ZMQ_POLLIN, 0};

    if (1 != ::zmq_poll(&item, 1, static_cast<long>(wait.count()))) { return std::nullopt; }

    auto out = zmq::Message{};

    if (false == zmq::receive_to_message(std::cerr, socket.Native(), out, 0, here())) { return std::nullopt; }

    return out;
}

// What the processor saw: "index:type:body".
struct Seen
{
    std::mutex lock_{};
    std::vector<std::string> items_{};

    auto add(std::string item) -> void
    {
        auto guard = std::lock_guard{lock_};
        items_.emplace_back(std::move(item));
    }
    auto get() -> std::vector<std::string>
    {
        auto guard = std::lock_guard{lock_};

        return items_;
    }
};

class GenericActor : public ::testing::Test
{
protected:
    test::Basic api_{};
    std::optional<zmq::Context> context_{std::in_place, api_.Shared()};
    const std::string pull_{zmq::MakeArbitraryInproc()};
    const std::string dealer_{zmq::MakeArbitraryInproc()};
    const std::string extra_{zmq::MakeArbitraryInproc()};
    zmq::Socket router_{api_.ZeroMQ().MakeSocket(Type::Router)};
    zmq::Socket extra_peer_{api_.ZeroMQ().MakeSocket(Type::Pull)};
    Seen seen_{};
    std::atomic<int> shutdowns_{0};

    GenericActor()
    {
        EXPECT_TRUE(router_.Bind(dealer_));
        EXPECT_TRUE(extra_peer_.Bind(extra_));
    }

    ~GenericActor() override
    {
        router_.Internal().Close();
        extra_peer_.Internal().Close();
        context_.reset();
        api_.Stop();
    }

    auto start(zmq::ActorStartup startup, zmq::ActorProcessor processor) -> zmq::BatchID
    {
        return context_->StartEventLoop(
            api_, "generic", std::move(startup), [this] { ++shutdowns_; }, std::move(processor), {}, {},
            {{pull_, Direction::Bind}}, {{dealer_, Direction::Connect}},
            {{Type::Push, zmq::socket::Policy::Internal, {{extra_, Direction::Connect}}}}, {}, {});
    }

    auto send(zmq::Message&& message) -> void
    {
        ASSERT_TRUE(context_->PushToEndpoint(pull_, std::move(message)));
    }

    auto running(zmq::BatchID batch) -> bool
    {
        return std::string::npos != api_.ZeroMQ().ActiveBatches().find("ID: " + std::to_string(batch) + ",");
    }
};

TEST_F(GenericActor, EmptyFunctionsStartAndStopCleanly)
{
    const auto batch = context_->StartEventLoop(api_, "empty", {}, {}, {}, {}, {}, {{pull_, Direction::Bind}},
                                                {}, {}, {}, {});
    ASSERT_NE(batch, zmq::internal::Context::invalid_batch_);
    EXPECT_TRUE(running(batch));
    send(tagged(5, "ignored"));
    send(tagged(0));
    EXPECT_TRUE(eventually([&] { return false == running(batch); }));
}

TEST_F(GenericActor, AnswersLeaveByTheirSocketIndex)
{
    const auto batch = start({}, [this](std::uint64_t index, std::uint16_t type, zmq::Message&& message,
                                        const kessal::util::alloc::Strategy&) {
        seen_.add(std::to_string(index) + ":" + std::to_string(type) + ":" + body(message));
        auto out = zmq::ActorOutput{};

        if (1u == type) {
            out.emplace_back(3u, std::vector<zmq::Message>{});
            out.back().second.emplace_back(tagged(2, "again"));
            out.emplace_back(2u, std::vector<zmq::Message>{});
            out.back().second.emplace_back(tagged(7, "m1"));
            out.back().second.emplace_back(tagged(7, "m2"));
            out.emplace_back(4u, std::vector<zmq::Message>{});
            out.back().second.emplace_back(tagged(8, "extra"));
        }

        return out;
    });
    ASSERT_NE(batch, zmq::internal::Context::invalid_batch_);
    send(tagged(1, "go"));

    for (const auto* expected : {"m1", "m2"}) {
        const auto got = receive(router_, 5s);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(body(*got), expected);
    }

    const auto extra = receive(extra_peer_, 5s);
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(body(*extra), "extra");
    EXPECT_TRUE(eventually([&] { return 2u == seen_.get().size(); }));
    EXPECT_EQ(seen_.get(), (std::vector<std::string>{"1:1:go", "3:2:again"}));

    send(tagged(0));
    EXPECT_TRUE(eventually([&] { return false == running(batch); }));
    EXPECT_EQ(shutdowns_.load(), 1);
    // Nobody reads the endpoint any more; whether the push is taken does not matter.
    context_->PushToEndpoint(pull_, tagged(1, "late"));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(seen_.get().size(), 2u);
}

TEST_F(GenericActor, AnswerToAReceiveOnlySocketIsLoggedAndTheActorGoesOn)
{
    const auto batch = start({}, [this](std::uint64_t index, std::uint16_t type, zmq::Message&& message,
                                        const kessal::util::alloc::Strategy&) {
        seen_.add(std::to_string(index) + ":" + std::to_string(type) + ":" + body(message));
        auto out = zmq::ActorOutput{};

        if (1u == type) {
            out.emplace_back(0u, std::vector<zmq::Message>{});
            out.back().second.emplace_back(tagged(2));
        } else if (3u == type) {
            out.emplace_back(9u, std::vector<zmq::Message>{});
            out.back().second.emplace_back(tagged(2));
        }

        return out;
    });
    const auto log = test::logged([&] {
        send(tagged(1, "bad"));
        send(tagged(3, "beyond"));
        send(tagged(4, "next"));
        EXPECT_TRUE(eventually([&] { return 3u == seen_.get().size(); }));
    });
    EXPECT_NE(log.find("instance 7 generic: exception unable to send message via receive-only socket"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("instance 7 generic: exception invalid extra socket index"), std::string::npos) << log;
    EXPECT_TRUE(running(batch));
    send(tagged(0));
    EXPECT_TRUE(eventually([&] { return false == running(batch); }));
}

TEST_F(GenericActor, StartupAskingToStopRunsTheShutdownFunction)
{
    auto started = std::atomic<int>{0};
    const auto batch = start(
        [&](const kessal::util::alloc::Strategy&) {
            ++started;

            return true;
        },
        {});
    ASSERT_NE(batch, zmq::internal::Context::invalid_batch_);
    EXPECT_TRUE(eventually([&] { return false == running(batch); }));
    EXPECT_EQ(started.load(), 1);
    EXPECT_EQ(shutdowns_.load(), 1);
}

// A CurveZMQ key pair: Z85 texts and the raw secret.
struct Keys
{
    std::string public_{};
    std::string secret_{};
    std::string raw_secret_{};
};

auto make_keys() -> Keys
{
    char pub[41]{};
    char sec[41]{};
    EXPECT_EQ(::zmq_curve_keypair(pub, sec), 0);
    auto raw = std::string(32u, '\0');
    EXPECT_NE(::zmq_z85_decode(reinterpret_cast<std::uint8_t*>(raw.data()), sec), nullptr);

    return {std::string{pub, 40u}, std::string{sec, 40u}, std::move(raw)};
}

auto last_endpoint(zmq::Socket& socket) -> std::string
{
    char text[256]{};
    auto size = sizeof(text);
    EXPECT_EQ(::zmq_getsockopt(socket.Native(), ZMQ_LAST_ENDPOINT, text, &size), 0);

    return text;
}

TEST_F(GenericActor, CurveSocketsFollowThePlainExtrasAndFaceOutside)
{
    const auto peerServer = make_keys(); // the far end of the actor's CurveZMQ client socket
    const auto actorClient = make_keys();
    const auto actorServer = make_keys();
    const auto peerClient = make_keys(); // the far end of the actor's CurveZMQ server socket
    auto toClient = api_.ZeroMQ().MakeSocket(Type::Dealer);
    ASSERT_TRUE(toClient.EnableCurveServer(peerServer.raw_secret_));
    ASSERT_TRUE(toClient.Bind("tcp://127.0.0.1:*"));
    auto toServer = api_.ZeroMQ().MakeSocket(Type::Dealer);
    ASSERT_TRUE(toServer.EnableCurveClient(actorServer.public_, peerClient.public_, peerClient.secret_));
    ASSERT_TRUE(toServer.Bind("tcp://127.0.0.1:*"));

    const auto batch = context_->StartEventLoop(
        api_, "curve", {}, [this] { ++shutdowns_; },
        [this](std::uint64_t index, std::uint16_t type, zmq::Message&& message,
               const kessal::util::alloc::Strategy&) {
            seen_.add(std::to_string(index) + ":" + std::to_string(type) + ":" + body(message));
            auto out = zmq::ActorOutput{};

            if (4u < index) {
                out.emplace_back(index, std::vector<zmq::Message>{});
                out.back().second.emplace_back(tagged(8, "echo " + body(message)));
            }

            return out;
        },
        {}, {}, {{pull_, Direction::Bind}}, {},
        {{Type::Push, zmq::socket::Policy::Internal, {{extra_, Direction::Connect}}}},
        {{Type::Dealer,
          actorClient.secret_,
          actorClient.public_,
          peerServer.public_,
          {},
          {{last_endpoint(toClient), Direction::Connect}}}},
        {{Type::Dealer, actorServer.raw_secret_, {}, {}, {{last_endpoint(toServer), Direction::Connect}}}});
    ASSERT_NE(batch, zmq::internal::Context::invalid_batch_);

    // Messages before init are dropped: the first one waits for the actor to answer on its own queue.
    EXPECT_TRUE(eventually([&] {
        send(tagged(9, "ready?"));

        return false == seen_.get().empty();
    }));

    // The client socket is extra socket 1 (index 5), the server socket extra socket 2 (index 6); both are
    // external, so a shutdown from either is refused and the actor goes on.
    // A bound socket can send once the actor's end has connected and finished the handshake.
    ASSERT_TRUE(
        eventually([&] { return zmq::send_from_message(tagged(0), toClient.Native(), ZMQ_DONTWAIT); }));
    ASSERT_TRUE(
        eventually([&] { return zmq::send_from_message(tagged(0), toServer.Native(), ZMQ_DONTWAIT); }));
    ASSERT_TRUE(zmq::send_from_message(tagged(7, "to client"), toClient.Native(), 0));
    ASSERT_TRUE(zmq::send_from_message(tagged(7, "to server"), toServer.Native(), 0));

    const auto fromClient = receive(toClient, 10s);
    ASSERT_TRUE(fromClient.has_value());
    EXPECT_EQ(body(*fromClient), "echo to client");
    const auto fromServer = receive(toServer, 10s);
    ASSERT_TRUE(fromServer.has_value());
    EXPECT_EQ(body(*fromServer), "echo to server");

    auto seen = seen_.get();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "5:7:to client"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "6:7:to server"), seen.end());
    EXPECT_TRUE(running(batch));
    EXPECT_EQ(shutdowns_.load(), 0);

    send(tagged(0));
    EXPECT_TRUE(eventually([&] { return false == running(batch); }));
    EXPECT_EQ(shutdowns_.load(), 1);
    toClient.Internal().Close();
    toServer.Internal().Close();
}

TEST(NullContext, RefusesToStartAnActor)
{
    auto api = test::Basic{};
    EXPECT_EQ(zmq::Context::Null().StartEventLoop(api, "none", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}),
              zmq::internal::Context::invalid_batch_);
    EXPECT_FALSE(zmq::Context::Null().PushToEndpoint("inproc://anything", zmq::Message{}));
    api.Stop();
}
} // namespace network_zeromq_actor_tests
} // namespace
