#include <gtest/gtest.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Pipeline.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/Process.hpp"

namespace
{
namespace network_zeromq_pipeline_tests
{
namespace zmq = kessal::network::zeromq;
using zmq::socket::Direction;
using zmq::socket::Type;
using namespace std::chrono_literals;

// What reached a pipeline's callback: the receiving socket's id and the payload frames as text.
struct Received
{
    std::uint64_t socket_;
    std::vector<std::string> frames_;
};

struct Sink
{
    std::mutex lock_{};
    std::condition_variable cv_{};
    std::vector<Received> items_{};

    auto callback()
    {
        return [this](zmq::Message&& m) {
            auto item = Received{};
            item.socket_ = m.ExtractFront().as<std::uint64_t>();

            for (const auto& f : m.Payload()) {
                item.frames_.emplace_back(f.Bytes());
            }

            // Notified under the lock: a waiter that returns may free the sink as soon as it can lock.
            auto guard = std::lock_guard{lock_};
            items_.emplace_back(std::move(item));
            cv_.notify_all();
        };
    }

    auto wait(std::size_t count, std::chrono::seconds limit = 10s) -> std::vector<Received>
    {
        auto guard = std::unique_lock{lock_};
        cv_.wait_for(guard, limit, [&] { return items_.size() >= count; });

        return items_;
    }
};

auto text(std::vector<std::string> parts) -> zmq::Message
{
    auto out = zmq::Message{};

    for (const auto& part : parts) {
        out.AddFrame(part);
    }

    return out;
}

class ZMQPipeline : public ::testing::Test
{
protected:
    std::shared_ptr<const zmq::internal::Context> context_{
        kessal::factory::ZMQContext(kessal::api::Options{}, 1)};

    ~ZMQPipeline() override
    {
        context_->Stop();
        auto watch = std::weak_ptr{context_};
        context_.reset();

        for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
            std::this_thread::sleep_for(10ms);
        }

        EXPECT_TRUE(watch.expired());
    }
};

TEST_F(ZMQPipeline, PushAndSubscribeArriveWithTheReceivingSocketsId)
{
    auto sink = Sink{};
    auto publisher = context_->MakeSocket(Type::Publish);
    const auto endpoint = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(publisher.Bind(endpoint));
    auto pipeline = kessal::factory::Pipeline(*context_, sink.callback(), {{endpoint, Direction::Connect}},
                                              {}, {}, {}, "pipeline test");
    ASSERT_TRUE(pipeline.Push(text({"", "pushed"})));
    ASSERT_EQ(sink.wait(1).size(), 1u);

    // A subscription needs a moment to reach the publisher; publish until one arrives.
    for (auto i = 0; (i < 100) && (sink.wait(2, 0s).size() < 2u); ++i) {
        publisher.Internal().Send(text({"published"}), std::source_location::current(), true);
        std::this_thread::sleep_for(10ms);
    }

    const auto items = sink.wait(2);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].socket_, pipeline.ConnectionIDInternal());
    EXPECT_EQ(items[0].frames_, (std::vector<std::string>{"pushed"}));
    EXPECT_EQ(items[1].socket_, pipeline.ConnectionIDSubscribe());
    EXPECT_EQ(items[1].frames_, (std::vector<std::string>{"published"}));

    EXPECT_THROW([[maybe_unused]] auto& s = pipeline.Internal().ExtraSocket(0), std::out_of_range);
    EXPECT_EQ(pipeline.Internal().Sockets().size(), 4u);

    EXPECT_TRUE(pipeline.Close());
    EXPECT_FALSE(pipeline.Push(text({"late"})));
    EXPECT_FALSE(pipeline.Send(text({"late"})));
    EXPECT_TRUE(pipeline.Close());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(sink.wait(0).size(), items.size());
}

TEST_F(ZMQPipeline, SendLeavesThroughTheDealerUnchanged)
{
    auto sink = Sink{};
    auto peer = context_->MakeSocket(Type::Dealer);
    const auto endpoint = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(peer.Bind(endpoint));
    auto pipeline = kessal::factory::Pipeline(*context_, sink.callback(), {}, {},
                                              {{endpoint, Direction::Connect}}, {}, "send");
    ASSERT_TRUE(pipeline.Send(text({"a", "", "b"})));
    ::zmq_pollitem_t item{peer.Native(), 0, ZMQ_POLLIN, 0};
    ASSERT_EQ(::zmq_poll(&item, 1, 5000), 1);
    auto received = zmq::Message{};
    ASSERT_TRUE(
        zmq::receive_to_message(std::cerr, peer.Native(), received, 0, std::source_location::current()));
    EXPECT_EQ(zmq::describe(received.get()), "[61][][62]");

    // A reply from the peer reaches the callback through the dealer socket.
    ASSERT_TRUE(peer.Internal().SendDeferred(text({"reply"}), std::source_location::current(), false));
    const auto items = sink.wait(1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].socket_, pipeline.ConnectionIDDealer());
}

TEST_F(ZMQPipeline, ForeignThreadsLoseNothingAndKeepTheirOrder)
{
    constexpr auto threads = 8;
    constexpr auto each = 500;
    auto sink = Sink{};
    auto peer = context_->MakeSocket(Type::Pull);
    auto pipeline = kessal::factory::Pipeline(*context_, sink.callback(), {}, {}, {}, {}, "contention");
    auto workers = std::vector<std::thread>{};

    for (auto t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (auto i = 0; i < each; ++i) {
                ASSERT_TRUE(pipeline.Push(text({std::to_string(t), std::to_string(i)})));
            }
        });
    }

    for (auto& w : workers) {
        w.join();
    }

    const auto items = sink.wait(threads * each);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(threads * each));
    auto next = std::map<std::string, int>{};

    for (const auto& item : items) {
        ASSERT_EQ(item.frames_.size(), 2u);
        EXPECT_EQ(std::to_string(next[item.frames_[0]]++), item.frames_[1]) << "sender " << item.frames_[0];
    }
}

TEST_F(ZMQPipeline, SendsFromForeignThreadsLoseNothingAndKeepTheirOrder)
{
    constexpr auto threads = 8;
    constexpr auto each = 300;
    auto sink = Sink{};
    auto peer = context_->MakeSocket(Type::Dealer);
    const auto endpoint = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(peer.Bind(endpoint));
    auto pipeline = kessal::factory::Pipeline(*context_, sink.callback(), {}, {},
                                              {{endpoint, Direction::Connect}}, {}, "sends");
    auto workers = std::vector<std::thread>{};

    for (auto t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (auto i = 0; i < each; ++i) {
                pipeline.Send(text({std::to_string(t), std::to_string(i)}));
            }
        });
    }

    auto next = std::map<std::string, int>{};

    for (auto n = 0; n < threads * each; ++n) {
        ::zmq_pollitem_t item{peer.Native(), 0, ZMQ_POLLIN, 0};
        ASSERT_EQ(::zmq_poll(&item, 1, 10000), 1) << "after " << n << " messages";
        auto received = zmq::Message{};
        ASSERT_TRUE(
            zmq::receive_to_message(std::cerr, peer.Native(), received, 0, std::source_location::current()));
        const auto frames = received.get();
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(std::to_string(next[std::string{frames[0].Bytes()}]++), frames[1].Bytes());
    }

    for (auto& w : workers) {
        w.join();
    }
}

TEST_F(ZMQPipeline, ExtrasAndDealerConnections)
{
    auto sink = Sink{};
    const auto extraEndpoint = zmq::MakeArbitraryInproc();
    auto pipeline = kessal::factory::Pipeline(
        *context_, sink.callback(), {}, {}, {},
        {{Type::Pull, zmq::socket::Policy::Internal, {{extraEndpoint, Direction::Bind}}},
         {Type::Router, zmq::socket::Policy::External, {}}},
        "extras");
    auto& internal = pipeline.Internal();
    EXPECT_FALSE(internal.IsExternal(internal.ExtraSocket(0).ID()));
    EXPECT_TRUE(internal.IsExternal(internal.ExtraSocket(1).ID()));
    EXPECT_THROW([[maybe_unused]] auto& s = internal.ExtraSocket(2), std::out_of_range);
    EXPECT_EQ(internal.Sockets().size(), 6u);

    ASSERT_TRUE(context_->PushToEndpoint(extraEndpoint, text({"extra"})));
    auto items = sink.wait(1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].socket_, internal.ExtraSocket(0).ID());

    // The startup function learns the connect result; its message reaches the callback as built.
    auto startup = [](bool connected) {
        auto out = zmq::Message{};
        const auto id = std::uint64_t{42};
        out.AddFrame(&id, sizeof(id));
        out.AddFrame(connected ? "connected" : "refused");
        return out;
    };
    EXPECT_TRUE(pipeline.ConnectDealer("not an endpoint", startup));
    items = sink.wait(2);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].socket_, 42u);
    EXPECT_EQ(items[1].frames_, std::vector<std::string>{"refused"});
}

TEST_F(ZMQPipeline, ACallbackThatChangesItsOwnSocketsKeepsItsThreadRunning)
{
    // One poll thread: the neighbour's batch shares it with the pipeline under test.
    auto sink = Sink{};
    auto neighbourSink = Sink{};
    auto publisher = context_->MakeSocket(Type::Publish);
    auto peer = context_->MakeSocket(Type::Dealer);
    const auto published = zmq::MakeArbitraryInproc();
    const auto dealerEndpoint = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(publisher.Bind(published));
    ASSERT_TRUE(peer.Bind(dealerEndpoint));
    const auto startup = [](std::uint64_t id) {
        return [id](bool connected) {
            auto out = zmq::Message{};
            out.AddFrame(&id, sizeof(id));
            out.AddFrame(connected ? "connected" : "refused");

            return out;
        };
    };
    auto pipeline = std::optional<zmq::Pipeline>{};
    auto record = sink.callback();
    // The start-up message of the first connect asks, from inside the callback, for two more socket changes.
    auto reentrant = [&, record](zmq::Message&& message) mutable {
        if (1u == message.get()[0].as<std::uint64_t>()) {
            EXPECT_TRUE(pipeline->SubscribeTo(published));
            EXPECT_TRUE(pipeline->ConnectDealer(dealerEndpoint, startup(2u)));
        }

        record(std::move(message));
    };
    pipeline.emplace(kessal::factory::Pipeline(*context_, reentrant, {}, {}, {}, {}, "reentrant"));
    auto neighbour =
        kessal::factory::Pipeline(*context_, neighbourSink.callback(), {}, {}, {}, {}, "neighbour");
    ASSERT_EQ(context_->ThreadID(pipeline->BatchID()), context_->ThreadID(neighbour.BatchID()));
    ASSERT_TRUE(pipeline->ConnectDealer("not an endpoint", startup(1u)));

    auto items = sink.wait(2);

    if (2u != items.size()) {
        // A poll thread stuck inside a callback can be neither closed nor stopped: end here, with the reason.
        std::cerr << "FAILED: the poll thread never returned from the callback that changed its sockets\n";
        std::_Exit(1);
    }

    EXPECT_EQ(items[0].socket_, 1u);
    EXPECT_EQ(items[0].frames_, std::vector<std::string>{"refused"});
    EXPECT_EQ(items[1].socket_, 2u);
    EXPECT_EQ(items[1].frames_, std::vector<std::string>{"connected"});

    // Both changes asked for inside the callback took effect: the dealer reaches the peer...
    ASSERT_TRUE(pipeline->Send(text({"through the new connection"})));
    ::zmq_pollitem_t item{peer.Native(), 0, ZMQ_POLLIN, 0};
    ASSERT_EQ(::zmq_poll(&item, 1, 10000), 1);
    auto received = zmq::Message{};
    ASSERT_TRUE(
        zmq::receive_to_message(std::cerr, peer.Native(), received, 0, std::source_location::current()));
    EXPECT_EQ(received.get()[0].Bytes(), "through the new connection");

    // ...and the subscribe socket hears the publisher.
    for (auto i = 0; (i < 500) && (sink.wait(3, 0s).size() < 3u); ++i) {
        publisher.Internal().Send(text({"published"}), std::source_location::current(), true);
        std::this_thread::sleep_for(10ms);
    }

    items = sink.wait(3);
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[2].socket_, pipeline->ConnectionIDSubscribe());

    // The other batch of the same thread still gets its messages.
    ASSERT_TRUE(neighbour.Push(text({"", "still running"})));
    const auto other = neighbourSink.wait(1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].frames_, std::vector<std::string>{"still running"});
}

// The key pairs of libzmq's CURVE documentation, as Z85 text.
constexpr auto server_secret_ = std::string_view{"JTKVSB%%)wK0E.X)V>+}o?pNmC{O&4W4b!Ni{Lh6"};
constexpr auto server_public_ = std::string_view{"rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7"};
constexpr auto client_secret_ = std::string_view{"D:)Q[IlAW!ahhC2ac:9*A}h:p?([4%wOTJ%JR%cs"};
constexpr auto client_public_ = std::string_view{"Yne@$w-vo<fVvi]a<NY6T1ed:M$fCG*[IaLV{hID"};

auto secret(std::string_view key) -> std::shared_ptr<const kessal::base::Secret>
{
    return std::make_shared<const kessal::base::Secret>(kessal::factory::Secret(key, true));
}

// Stands in for the process's authentication handler: records every ZAP request (domain, mechanism,
// credentials) and admits the peer.
class ZAPRecorder
{
public:
    auto requests(std::size_t count) -> std::vector<std::vector<std::string>>
    {
        auto guard = std::unique_lock{lock_};
        cv_.wait_for(guard, 10s, [&] { return seen_.size() >= count; });

        return seen_;
    }

    explicit ZAPRecorder(const zmq::internal::Context& context)
        : socket_(context.MakeSocket(Type::Router))
    {
        EXPECT_TRUE(socket_.Bind("inproc://zeromq.zap.01"));
        thread_ = std::thread{[this] { run(); }};
    }

    ~ZAPRecorder()
    {
        stop_.store(true);
        thread_.join();
    }

private:
    zmq::Socket socket_;
    std::atomic<bool> stop_{false};
    std::mutex lock_{};
    std::condition_variable cv_{};
    std::vector<std::vector<std::string>> seen_{};
    std::thread thread_{};

    auto run() -> void
    {
        while (false == stop_.load()) {
            ::zmq_pollitem_t item{socket_.Native(), 0, ZMQ_POLLIN, 0};

            if (1 != ::zmq_poll(&item, 1, 50)) { continue; }

            auto request = zmq::Message{};

            if (false == zmq::receive_to_message(std::cerr, socket_.Native(), request, 0,
                                                 std::source_location::current())) {
                continue;
            }

            // version, request id, domain, address, identity, mechanism, credentials
            const auto body = request.Payload();
            auto reply = zmq::reply_to_message(request);
            reply.AddFrame("1.0");
            reply.AddFrame(body[1].Bytes());

            for (const auto* frame : {"200", "OK", "", ""}) {
                reply.AddFrame(frame);
            }

            socket_.Internal().SendDeferred(std::move(reply), std::source_location::current(), false);
            auto guard = std::lock_guard{lock_};
            seen_.push_back(
                {std::string{body[2].Bytes()}, std::string{body[5].Bytes()}, std::string{body[6].Bytes()}});
            cv_.notify_all();
        }
    }
};

TEST_F(ZMQPipeline, CurveExtrasHandshakeOverLoopback)
{
    auto zap = ZAPRecorder{*context_};
    const auto endpoint = "tcp://127.0.0.1:" + std::to_string(test::FreePort());
    auto serverSink = Sink{};
    auto clientSink = Sink{};
    auto server = kessal::factory::Pipeline(
        *context_, {}, {}, {}, {},
        {{Type::Router,
          zmq::socket::Policy::Internal,
          {{endpoint, Direction::Bind}},
          zmq::socket::CurveServer{secret(server_secret_), "the server", "pipelines"}}},
        "curve server");
    // The client's keys come as a record of a separate list, after a plain extra.
    auto client = kessal::factory::Pipeline(*context_, {}, {}, {}, {},
                                            {{Type::Push, zmq::socket::Policy::Internal, {}}},
                                            {{Type::Dealer,
                                              std::string{client_secret_},
                                              std::string{client_public_},
                                              std::string{server_public_},
                                              "unused by a client",
                                              {{endpoint, Direction::Connect}}}},
                                            {}, "curve client");
    auto& serverExtra = server.Internal().ExtraSocket(0);
    auto& clientExtra = client.Internal().ExtraSocket(1);
    EXPECT_TRUE(server.Internal().IsExternal(serverExtra.ID()));
    EXPECT_TRUE(client.Internal().IsExternal(clientExtra.ID()));
    EXPECT_FALSE(client.Internal().IsExternal(client.Internal().ExtraSocket(0).ID()));
    EXPECT_EQ(server.Internal().Sockets().size(), 5u);

    // The server answers every peer through its extra socket; the client sends what is pushed to it.
    server.Internal().SetCallback([&, record = serverSink.callback()](zmq::Message&& message) mutable {
        auto reply = zmq::Message{};
        reply.AddFrame(message.Payload()[0].Bytes());
        reply.AddFrame("welcome");
        serverExtra.Internal().SendDeferred(std::move(reply), std::source_location::current(), false);
        record(std::move(message));
    });
    const auto internal = client.ConnectionIDInternal();
    client.Internal().SetCallback([&, record = clientSink.callback()](zmq::Message&& message) mutable {
        if (internal == message.get()[0].as<std::uint64_t>()) {
            auto out = zmq::Message{};
            out.AddFrame(message.Payload()[0].Bytes());
            clientExtra.Internal().SendDeferred(std::move(out), std::source_location::current(), false);
        } else {
            record(std::move(message));
        }
    });
    ASSERT_TRUE(client.Push(text({"hello"})));

    const auto asked = serverSink.wait(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].socket_, serverExtra.ID());
    // A client's routing id is its public key.
    EXPECT_EQ(asked[0].frames_, (std::vector<std::string>{std::string{client_public_}, "hello"}));
    const auto answered = clientSink.wait(1);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].socket_, clientExtra.ID());
    EXPECT_EQ(answered[0].frames_, std::vector<std::string>{"welcome"});

    // The handshake was CURVE, in the server's domain, with the client's key.
    auto key = std::string{};
    ASSERT_TRUE(zmq::Z85ToRaw(client_public_, kessal::util::writer(key)));
    const auto requests = zap.requests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (std::vector<std::string>{"pipelines", "CURVE", key}));
}

TEST_F(ZMQPipeline, TheContextMakesPipelinesOnReservedBatches)
{
    auto sink = Sink{};
    const auto reserved = context_->PreallocateBatch();
    auto pipeline = context_->Pipeline(sink.callback(), "from the context", {}, {}, {}, {}, reserved);
    EXPECT_EQ(pipeline.BatchID(), reserved);
    EXPECT_NE(context_->ActiveBatches().find("Name: from the context"), std::string::npos);
    ASSERT_TRUE(pipeline.Push(text({"", "hello"})));
    const auto got = sink.wait(1u);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].socket_, pipeline.ConnectionIDInternal());
    EXPECT_EQ(got[0].frames_, std::vector<std::string>{"hello"});
}
} // namespace network_zeromq_pipeline_tests
} // namespace
