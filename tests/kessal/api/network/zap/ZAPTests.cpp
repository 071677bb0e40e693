#include <gtest/gtest.h>
#include <zmq.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/network/ZAP.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/Command.hpp"

namespace
{
namespace api_network_zap_zap_tests
{
namespace zmq = kessal::network::zeromq;
using kessal::api::network::ZAPPolicy;
using zmq::socket::Type;
using namespace std::chrono_literals;

// The key pairs of libzmq's CURVE documentation.
constexpr auto server_secret_ = "JTKVSB%%)wK0E.X)V>+}o?pNmC{O&4W4b!Ni{Lh6";
constexpr auto server_public_ = "rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7";
constexpr auto client_secret_ = "D:)Q[IlAW!ahhC2ac:9*A}h:p?([4%wOTJ%JR%cs";
constexpr auto client_public_ = "Yne@$w-vo<fVvi]a<NY6T1ed:M$fCG*[IaLV{hID";

auto here() -> std::source_location
{
    return std::source_location::current();
}

auto receive(zmq::Socket& socket, std::chrono::milliseconds limit) -> std::optional<zmq::Message>
{
    auto item = ::zmq_pollitem_t{socket.Native(), 0, ZMQ_POLLIN, 0};

    if (1 != ::zmq_poll(&item, 1, static_cast<long>(limit.count()))) { return std::nullopt; }

    auto out = zmq::Message{};

    if (false == zmq::receive_to_message(std::cerr, socket.Native(), out, 0, here())) { return std::nullopt; }

    return out;
}

auto texts(const zmq::Message& message) -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};

    for (const auto& frame : message.Payload()) {
        out.emplace_back(frame.Bytes());
    }

    return out;
}

class ZAPHandler : public ::testing::Test
{
protected:
    std::shared_ptr<const zmq::internal::Context> context_{
        kessal::factory::ZMQContext(kessal::api::Options{}, 1)};
    std::optional<kessal::api::network::ZAP> zap_{std::in_place};

    // A CURVE server on loopback with the given ZAP domain; returns its resolved endpoint.
    auto server(zmq::Socket& socket, std::string_view domain) -> std::string
    {
        auto secret = std::string{};
        EXPECT_TRUE(zmq::Z85ToRaw(server_secret_, kessal::util::writer(secret)));
        EXPECT_TRUE(socket.EnableCurveServer(secret));
        EXPECT_TRUE(socket.SetZAPDomain(domain));
        EXPECT_TRUE(socket.Bind("tcp://127.0.0.1:*"));
        char endpoint[256]{};
        auto size = sizeof(endpoint);
        EXPECT_EQ(::zmq_getsockopt(socket.Native(), ZMQ_LAST_ENDPOINT, endpoint, &size), 0);

        return endpoint;
    }

    auto client(std::string_view endpoint) -> zmq::Socket
    {
        auto out = context_->MakeSocket(Type::Dealer);
        EXPECT_TRUE(out.EnableCurveClient(server_public_, client_public_, client_secret_));
        EXPECT_TRUE(out.Connect(endpoint));

        return out;
    }

    // Runs Debian's pyzmq client while this thread answers on the server; the client's output.
    auto python(zmq::Socket& server, const std::string& endpoint) -> test::Finished
    {
        auto run = std::async(std::launch::async, [endpoint] {
            return test::run({"/usr/bin/python3", ZAP_CURVE_CLIENT, endpoint, server_public_, client_public_,
                              client_secret_},
                             {}, 30s);
        });

        if (auto request = receive(server, 5s); request.has_value()) {
            // A ROUTER request has no delimiter: the routing frame stands alone.
            auto routed = zmq::Message{};
            routed.AddFrame(request->get()[0].Bytes());
            routed.AddFrame("pong");
            server.Internal().SendDeferred(std::move(routed), here(), false);
        }

        return run.get();
    }

    ZAPHandler() { EXPECT_TRUE(zap_->Start(*context_)); }

    ~ZAPHandler() override
    {
        zap_.reset();
        context_->Stop();
        auto watch = std::weak_ptr{context_};
        context_.reset();

        for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
            std::this_thread::sleep_for(10ms);
        }
    }
};

TEST_F(ZAPHandler, DefaultPolicyAnswersAndMalformedRequestsGetNone)
{
    auto asker = context_->MakeSocket(Type::Dealer);
    ASSERT_TRUE(asker.Connect("inproc://zeromq.zap.01"));
    const auto request = [&](std::vector<std::string> frames) {
        auto m = zmq::Message{};
        m.AddFrame();

        for (const auto& f : frames) {
            m.AddFrame(f);
        }

        EXPECT_TRUE(asker.Internal().SendDeferred(std::move(m), here(), false));
    };
    const auto good = std::vector<std::string>{"1.0", "7", "open", "127.0.0.1", "", "NULL"};

    testing::internal::CaptureStderr();
    request({"1.1", "1", "open", "127.0.0.1", "", "NULL"});
    request({"1.0", "2", "open", "127.0.0.1", ""});
    request(good);
    auto answer = receive(asker, 5s);
    const auto err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(texts(*answer), (std::vector<std::string>{"1.0", "7", "200", "", "", ""}));
    EXPECT_NE(err.find("invalid ZAP version"), std::string::npos) << err;
    EXPECT_NE(err.find("received invalid ZAP message"), std::string::npos) << err;

    zap_->SetDefaultPolicy(ZAPPolicy::Reject);
    request(good);
    answer = receive(asker, 5s);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(texts(*answer)[2], "400");
    EXPECT_FALSE(receive(asker, 200ms).has_value()); // one answer per well-formed request

    testing::internal::CaptureStderr();
    EXPECT_TRUE(zap_->RegisterDomain("d", "inproc://handler-d"));
    EXPECT_TRUE(zap_->RegisterDomain("d", "inproc://handler-d"));
    EXPECT_FALSE(zap_->RegisterDomain("d", "inproc://elsewhere"));
    EXPECT_FALSE(zap_->UnregisterDomain("never"));
    const auto lines = testing::internal::GetCapturedStderr();
    EXPECT_NE(lines.find("domain d already bound to inproc://handler-d"), std::string::npos) << lines;
    EXPECT_NE(lines.find("domain never not registered"), std::string::npos) << lines;
}

TEST_F(ZAPHandler, CurveClientAndServerTalkOverLoopback)
{
    auto socket = context_->MakeSocket(Type::Router);
    const auto endpoint = server(socket, "loopback");
    auto peer = client(endpoint);
    auto hello = zmq::Message{};
    hello.AddFrame("hello");
    ASSERT_TRUE(peer.Internal().SendDeferred(std::move(hello), here(), false));
    const auto received = receive(socket, 5s);
    ASSERT_TRUE(received.has_value());
    ASSERT_EQ(received->get().size(), 2u);
    EXPECT_EQ(received->get()[1].Bytes(), "hello");

    zap_->SetDefaultPolicy(ZAPPolicy::Reject);
    auto refused = client(endpoint);
    auto again = zmq::Message{};
    again.AddFrame("refused");
    refused.Internal().SendDeferred(std::move(again), here(), false);
    EXPECT_FALSE(receive(socket, 1s).has_value());
}

TEST_F(ZAPHandler, ARegisteredHandlerDecides)
{
    // A handler that refuses everything; the default policy would accept.
    auto handler = context_->MakeSocket(Type::Router);
    ASSERT_TRUE(handler.SetRoutingID("guarded"));
    ASSERT_TRUE(handler.Bind("inproc://zap-handler"));
    ASSERT_TRUE(zap_->RegisterDomain("guarded", "inproc://zap-handler"));
    auto answered = std::async(std::launch::async, [&] {
        auto count = 0;

        while (auto request = receive(handler, 3s)) {
            auto reply = zmq::reply_to_message(*request);
            const auto body = request->Payload();
            reply.AddFrame(body[0].Bytes());
            reply.AddFrame(body[1].Bytes());
            reply.AddFrame("400");
            reply.AddFrame("no");
            reply.AddFrame();
            reply.AddFrame();
            handler.Internal().SendDeferred(std::move(reply), here(), false);
            ++count;
        }

        return count;
    });
    auto socket = context_->MakeSocket(Type::Router);
    const auto endpoint = server(socket, "guarded");
    auto peer = client(endpoint);
    auto hello = zmq::Message{};
    hello.AddFrame("hello");
    peer.Internal().SendDeferred(std::move(hello), here(), false);
    EXPECT_FALSE(receive(socket, 1s).has_value());
    EXPECT_GE(answered.get(), 1);
}

// What a socket's monitor reports: the event and its value (for a failed authentication, the ZAP status).
class Monitor
{
public:
    using Event = std::pair<std::uint16_t, std::uint32_t>;
    using Events = std::vector<Event>;

    // Collects events until `done` holds for all seen so far or the time runs out; returns them all.
    auto until(const std::function<bool(const Events&)>& done, std::chrono::milliseconds limit) -> Events
    {
        const auto end = std::chrono::steady_clock::now() + limit;

        while ((false == done(events_)) && (std::chrono::steady_clock::now() < end)) {
            if (auto message = receive(pair_, 50ms); message.has_value()) {
                const auto frame = message->get()[0].Bytes();

                if (frame.size() < 6u) { continue; }

                auto event = std::uint16_t{};
                auto value = std::uint32_t{};
                std::memcpy(&event, frame.data(), sizeof(event));
                std::memcpy(&value, frame.data() + sizeof(event), sizeof(value));
                events_.emplace_back(event, value);
            }
        }

        return events_;
    }

    Monitor(const zmq::internal::Context& context, zmq::Socket& socket, const std::string& endpoint)
        : pair_(context.MakeSocket(Type::Pair))
    {
        EXPECT_EQ(::zmq_socket_monitor(socket.Native(), endpoint.c_str(), ZMQ_EVENT_ALL), 0);
        EXPECT_TRUE(pair_.Connect(endpoint));
    }

private:
    zmq::Socket pair_;
    Events events_{};
};

auto count(const Monitor::Events& events, std::uint16_t event) -> std::size_t
{
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return event == e.first; }));
}

auto has(const Monitor::Events& events, std::uint16_t event, std::uint32_t value) -> bool
{
    return events.end() != std::find(events.begin(), events.end(), Monitor::Event{event, value});
}

TEST_F(ZAPHandler, AnUnreachableHandlerIsATemporaryFailureTheClientOutlasts)
{
    ASSERT_TRUE(zap_->RegisterDomain("absent", "inproc://nobody-here"));
    auto socket = context_->MakeSocket(Type::Router);
    // A server gives up on a stalled handshake after this long; the client then tries again.
    const auto handshake = int{200};
    ASSERT_EQ(::zmq_setsockopt(socket.Native(), ZMQ_HANDSHAKE_IVL, &handshake, sizeof(handshake)), 0);
    auto serverEvents = Monitor{*context_, socket, "inproc://monitor-temporary-server"};
    const auto endpoint = server(socket, "absent");
    testing::internal::CaptureStderr();
    auto peer = context_->MakeSocket(Type::Dealer);
    auto clientEvents = Monitor{*context_, peer, "inproc://monitor-temporary-client"};
    ASSERT_TRUE(peer.EnableCurveClient(server_public_, client_public_, client_secret_));
    ASSERT_TRUE(peer.Connect(endpoint));
    auto ping = zmq::Message{};
    ping.AddFrame("ping");
    ASSERT_TRUE(peer.Internal().SendDeferred(std::move(ping), here(), false));

    // The handler cannot be reached, so the answer is "300": a temporary error. Unlike a refusal, the client
    // is not told it was turned away: its handshake is dropped and it connects again, more than once.
    const auto answered =
        serverEvents.until([](const auto& e) { return has(e, ZMQ_EVENT_HANDSHAKE_FAILED_AUTH, 300u); }, 10s);
    EXPECT_TRUE(has(answered, ZMQ_EVENT_HANDSHAKE_FAILED_AUTH, 300u));
    const auto retried = clientEvents.until(
        [](const auto& e) {
            return (count(e, ZMQ_EVENT_DISCONNECTED) >= 2u) && (count(e, ZMQ_EVENT_CONNECTED) >= 3u);
        },
        20s);
    EXPECT_GE(count(retried, ZMQ_EVENT_DISCONNECTED), 2u);
    EXPECT_GE(count(retried, ZMQ_EVENT_CONNECTED), 3u);
    EXPECT_EQ(count(retried, ZMQ_EVENT_HANDSHAKE_FAILED_AUTH), 0u);
    EXPECT_EQ(count(retried, ZMQ_EVENT_HANDSHAKE_SUCCEEDED), 0u);
    EXPECT_FALSE(receive(socket, 0ms).has_value());
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("failed to transmit ZAP request to endpoint inproc://nobody-here for domain absent"),
              std::string::npos)
        << err;

    // Once the domain has no handler any more, the default policy admits the client at its next attempt, and
    // the message it queued at the start arrives.
    ASSERT_TRUE(zap_->UnregisterDomain("absent"));
    const auto received = receive(socket, 20s);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->get().back().Bytes(), "ping");
    const auto admitted =
        clientEvents.until([](const auto& e) { return 0u < count(e, ZMQ_EVENT_HANDSHAKE_SUCCEEDED); }, 10s);
    EXPECT_EQ(count(admitted, ZMQ_EVENT_HANDSHAKE_SUCCEEDED), 1u);
    EXPECT_EQ(count(admitted, ZMQ_EVENT_HANDSHAKE_FAILED_AUTH), 0u);

    // A refusal is final, and the client hears it: "400".
    zap_->SetDefaultPolicy(ZAPPolicy::Reject);
    auto refused = context_->MakeSocket(Type::Dealer);
    auto refusedEvents = Monitor{*context_, refused, "inproc://monitor-refused-client"};
    ASSERT_TRUE(refused.EnableCurveClient(server_public_, client_public_, client_secret_));
    ASSERT_TRUE(refused.Connect(endpoint));
    const auto told =
        refusedEvents.until([](const auto& e) { return has(e, ZMQ_EVENT_HANDSHAKE_FAILED_AUTH, 400u); }, 10s);
    EXPECT_TRUE(has(told, ZMQ_EVENT_HANDSHAKE_FAILED_AUTH, 400u));
}

class ZAPHandlerPeer : public ZAPHandler
{};

TEST_F(ZAPHandlerPeer, PythonClientsAreAdmittedOrRefused)
{
    auto socket = context_->MakeSocket(Type::Router);
    const auto endpoint = server(socket, "python");
    const auto admitted = python(socket, endpoint);
    EXPECT_EQ(admitted.status_, 0) << admitted.output_;
    EXPECT_EQ(admitted.output_, "reply pong\n");

    zap_->SetDefaultPolicy(ZAPPolicy::Reject);
    const auto refused = python(socket, endpoint);
    EXPECT_EQ(refused.status_, 1) << refused.output_;
    EXPECT_EQ(refused.output_, "timeout\n");
}

TEST(ZeroMQFacade, StartsTheZAPHandlerAndStopsInOrder)
{
    auto facade = kessal::api::network::ZeroMQ{kessal::api::Options{}, 1};
    facade.Start();
    const auto& context = facade.Context().Internal();
    auto asker = context.MakeSocket(Type::Dealer);
    ASSERT_TRUE(asker.Connect("inproc://zeromq.zap.01"));
    auto request = zmq::Message{};
    request.AddFrame();

    for (const auto* frame : {"1.0", "1", "any", "127.0.0.1", "", "NULL"}) {
        request.AddFrame(frame);
    }

    ASSERT_TRUE(asker.Internal().SendDeferred(std::move(request), here(), false));
    const auto answer = receive(asker, 5s);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(texts(*answer)[2], "200");
    asker.Internal().Close();

    auto watch = std::weak_ptr{facade.Context().Shared()};
    facade.Shutdown();
    facade.Stop();
    facade.Stop();
    EXPECT_EQ(&facade.Context(), &zmq::Context::Null());

    for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_TRUE(watch.expired());
}
} // namespace api_network_zap_zap_tests
} // namespace
