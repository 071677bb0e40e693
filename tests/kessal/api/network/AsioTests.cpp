#include <arpa/inet.h>
#include <boost/json/value.hpp>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/network/Asio.factory.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/AsioPrivate.hpp"
#include "kessal/api/network/asio/Discovery.hpp"
#include "kessal/api/network/asio/Shared.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/asio/Socket.hpp"
#include "kessal/network/asio/SocketPrivate.hpp"
#include "kessal/network/asio/TLS.hpp"
#include "kessal/network/asio/WebService.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "tests/kessal/network/asio/WebServer.hpp"
#include "tests/support/Eventually.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_network_asio_tests
{
namespace zmq = kessal::network::zeromq;
namespace na = kessal::network::asio;
using kessal::api::network::internal::Asio;
using kessal::util::WorkType;
using namespace std::literals;

auto this_thread_name() -> std::string
{
    char buffer[32]{};
    ::pthread_getname_np(::pthread_self(), buffer, sizeof(buffer));

    return buffer;
}

/// The library context an actor runs against, backed by the asio services under test.
class TestContext final : public kessal::api::session::Basic
{
public:
    const Asio* asio_{nullptr};

    auto Instance() const noexcept -> int final { return -1; }
    auto Options() const noexcept -> const kessal::api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final
    {
        asio_->RunJob(std::move(job));

        return true;
    }
    auto GetTimer() const noexcept -> kessal::Timer final { return asio_->GetTimer(); }
    auto ZeroMQ() const noexcept -> const zmq::internal::Context& final { return zmq_; }

    TestContext(const kessal::api::Options& options, const zmq::internal::Context& zmq)
        : options_(options)
        , zmq_(zmq)
    {}

private:
    const kessal::api::Options& options_;
    const zmq::internal::Context& zmq_;
};

auto work(WorkType type) -> zmq::Frame
{
    const auto value = static_cast<std::uint16_t>(type);

    return zmq::Frame{&value, sizeof(value)};
}

auto type_of(const zmq::Message& message) -> std::uint16_t
{
    return message.Payload().empty() ? 0u : message.Payload()[0].as<std::uint16_t>();
}

/// A resource that counts the bytes it has handed out and not yet taken back.
class Counting final : public std::pmr::memory_resource
{
public:
    std::atomic<std::size_t> outstanding_{0};

private:
    auto do_allocate(std::size_t bytes, std::size_t align) -> void* final
    {
        outstanding_ += bytes;

        return std::pmr::new_delete_resource()->allocate(bytes, align);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t align) -> void final
    {
        outstanding_ -= bytes;
        std::pmr::new_delete_resource()->deallocate(p, bytes, align);
    }
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

/// Working services with two threads in each pool, in `alloc`.
auto make_asio(std::shared_ptr<kessal::api::network::asio::Shared> shared,
               kessal::util::alloc::Default alloc = {}) -> Asio::Pointer
{
    return Asio::Pointer{
        kessal::util::pmr::construct<kessal::api::network::AsioPrivate>(alloc, std::move(shared), 2u, 2u)};
}

auto loopback(unsigned short port) -> na::Endpoint
{
    return na::Endpoint{na::endpoint::Type::ipv4, "\x7f\x00\x00\x01"sv, port};
}

/// The network services of one test: a ZeroMQ context, the asio services and their hub, and a DEALER socket
/// registered with the hub, on which every reply arrives.
class AsioFixture : public ::testing::Test
{
protected:
    kessal::api::Options options_{};
    std::shared_ptr<const zmq::internal::Context> zmq_{kessal::factory::ZMQContext(options_, 1)};
    Asio::Pointer asio_{};
    std::shared_ptr<TestContext> context_{};
    zmq::Socket client_{};
    zmq::Envelope id_{};
    // The hub's own inbound endpoint, where the services post their outcomes and timers.
    std::string hub_{};

    auto start(bool test = true, std::vector<kessal::api::network::asio::Site> sites = {}) -> void
    {
        auto shared = std::make_shared<kessal::api::network::asio::Shared>(*zmq_, test, std::move(sites));
        hub_ = shared->Endpoint();
        asio_ = make_asio(std::move(shared));
        context_ = std::make_shared<TestContext>(options_, *zmq_);
        context_->asio_ = asio_.get();
        asio_->Init(context_);
        client_ = zmq_->MakeSocket(zmq::socket::Type::Dealer);
        ASSERT_TRUE(client_.Connect(asio_->NotificationEndpoint()));

        // The hub may not have bound its socket yet: ask until it answers.
        for (auto i = 0; i < 50; ++i) {
            auto request = zmq::Message{};
            request.StartBody();
            request.AddFrame(work(WorkType::AsioRegister));
            ASSERT_TRUE(
                client_.Internal().SendDeferred(std::move(request), std::source_location::current(), false));

            if (auto reply = next(200ms); reply.has_value()) {
                ASSERT_EQ(type_of(*reply), 2048u);
                const auto payload = reply->Payload();
                ASSERT_GE(payload.size(), 2u);
                auto frames = std::vector<zmq::Frame>(payload.begin() + 1, payload.end());
                id_ = zmq::Envelope{frames};

                return;
            }
        }

        FAIL() << "the asio hub never answered";
    }

    auto next(std::chrono::milliseconds limit = 10s) -> std::optional<zmq::Message>
    {
        ::zmq_pollitem_t item{client_.Native(), 0, ZMQ_POLLIN, 0};

        if (1 != ::zmq_poll(&item, 1, static_cast<long>(limit.count()))) { return std::nullopt; }

        auto out = zmq::Message{};

        if (false ==
            zmq::receive_to_message(std::cerr, client_.Native(), out, 0, std::source_location::current())) {
            return std::nullopt;
        }

        return out;
    }

    auto body(const zmq::Message& message) -> std::vector<std::string>
    {
        auto out = std::vector<std::string>{};
        const auto payload = message.Payload();

        for (auto i = std::size_t{1}; i < payload.size(); ++i) {
            out.emplace_back(payload[i].Bytes());
        }

        return out;
    }

    auto TearDown() -> void override
    {
        client_ = zmq::Socket{};

        if (asio_) { asio_->Shutdown(); }

        asio_.reset();
        zmq_->Stop();
    }
};

TEST(AsioBlank, AnswersWithoutNetworkServices)
{
    const auto& blank = kessal::api::network::Asio::Null();
    EXPECT_EQ(&blank, &kessal::api::network::Asio::Null());
    EXPECT_FALSE(blank.GetPublicAddress4().valid());
    EXPECT_FALSE(blank.Internal().FetchJson("localhost", "/", false, "").valid());
    EXPECT_TRUE(blank.Internal().NotificationEndpoint().empty());
    EXPECT_FALSE(blank.Internal().Accept(loopback(1), [](na::Socket&&) {}));
}

TEST_F(AsioFixture, ConnectionsReportThroughTheHub)
{
    start();
    // The hub's envelope comes back after the work type: the client's own routing identity.
    ASSERT_TRUE(id_.IsValid());

    auto accepted = std::promise<na::Socket>{};
    auto listener = std::optional<na::Endpoint>{};
    auto port = std::uint16_t{0};

    // A free loopback port: try a few from a high range.
    for (auto candidate = 41000; candidate < 41200; ++candidate) {
        listener.emplace(loopback(static_cast<std::uint16_t>(candidate)));

        if (asio_->Accept(*listener, [&](na::Socket&& socket) { accepted.set_value(std::move(socket)); })) {
            port = static_cast<std::uint16_t>(candidate);

            break;
        }

        listener.reset();
    }

    ASSERT_NE(port, 0u);
    auto client = asio_->MakeSocket(loopback(port));
    ASSERT_TRUE(client.Connect(id_));
    auto connected = next();
    ASSERT_TRUE(connected.has_value());
    EXPECT_EQ(type_of(*connected), 2049u);
    EXPECT_EQ(body(*connected), (std::vector<std::string>{"127.0.0.1:" + std::to_string(port)}));

    auto server_future = accepted.get_future();
    ASSERT_EQ(server_future.wait_for(10s), std::future_status::ready);
    auto server = server_future.get();
    EXPECT_EQ(server.Endpoint().GetPort(), port);

    ASSERT_TRUE(client.Transmit(id_, "hello"));
    auto sent = next();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(type_of(*sent), 2051u);
    ASSERT_EQ(body(*sent).size(), 2u);
    EXPECT_EQ(body(*sent)[1], "\x01"s);
    auto count = std::uint64_t{};
    std::memcpy(&count, body(*sent)[0].data(), sizeof(count));
    EXPECT_EQ(count, 5u);

    ASSERT_TRUE(server.Receive(id_, 4242u, 5u));
    auto received = next();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(type_of(*received), 4242u);
    EXPECT_EQ(body(*received), (std::vector<std::string>{"hello"}));

    // The peer goes: a pending read fails with the endpoint and the reason.
    ASSERT_TRUE(server.Receive(id_, 4242u, 10u));
    client.Close();
    auto dropped = next();
    ASSERT_TRUE(dropped.has_value());
    EXPECT_EQ(type_of(*dropped), 2050u);
    ASSERT_EQ(body(*dropped).size(), 2u);
    EXPECT_EQ(body(*dropped)[0], "127.0.0.1:" + std::to_string(port));

    // Refused requests: no routing frame, or a count over the limit.
    EXPECT_FALSE(server.Receive(zmq::Envelope{}, 4242u, 1u));
    EXPECT_FALSE(server.Receive(id_, 4242u, na::SocketPrivate::receive_limit_ + 1u));
    EXPECT_TRUE(asio_->Close(*listener));
    EXPECT_FALSE(asio_->Close(loopback(1)));
}

TEST_F(AsioFixture, NothingStartsBeforeInit)
{
    auto shared = std::make_shared<kessal::api::network::asio::Shared>(
        *zmq_, true, std::vector<kessal::api::network::asio::Site>{});
    auto socket = std::make_shared<na::SocketPrivate>(shared->IOContext(), loopback(1));
    auto id = zmq::Envelope{};
    auto frame = zmq::Frame{"x", 1};
    id = zmq::Envelope{std::span<zmq::Frame>{&frame, 1}};
    EXPECT_FALSE(kessal::api::network::asio::Shared::Connect(shared, id, socket));
    EXPECT_FALSE(kessal::api::network::asio::Shared::Receive(shared, id, 1u, 1u, socket));
    EXPECT_FALSE(kessal::api::network::asio::Shared::Transmit(shared, id, "x", socket));
    EXPECT_FALSE(shared->post([] {}));
}

TEST_F(AsioFixture, ConnectToAClosedPortIsADisconnect)
{
    start();
    auto socket = asio_->MakeSocket(loopback(1));
    ASSERT_TRUE(socket.Connect(id_));
    auto reply = next();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(type_of(*reply), 2050u);
    ASSERT_EQ(body(*reply).size(), 2u);
    EXPECT_EQ(body(*reply)[0], "127.0.0.1:1");
    EXPECT_FALSE(body(*reply)[1].empty());
}

TEST_F(AsioFixture, AnswersEachResolveOnItsOwn)
{
    start(false);
    const auto ask = [&](std::string_view host, std::uint16_t port) {
        auto request = zmq::Message{};
        request.StartBody();
        request.AddFrame(work(WorkType::AsioResolve));
        request.AddFrame(host);
        request.AddFrame(zmq::Frame{&port, sizeof(port)});
        ASSERT_TRUE(
            client_.Internal().SendDeferred(std::move(request), std::source_location::current(), false));
    };
    ask("127.0.0.1", 8333u);
    ask("name.invalid", 80u);
    // A request without a port is refused; the hub keeps going.
    {
        auto request = zmq::Message{};
        request.StartBody();
        request.AddFrame(work(WorkType::AsioResolve));
        request.AddFrame("localhost"sv);
        ASSERT_TRUE(
            client_.Internal().SendDeferred(std::move(request), std::source_location::current(), false));
    }

    // Each lookup answers as soon as it completes, so the two replies may come in either order.
    auto replies = std::map<std::string, std::vector<std::string>>{};

    for (auto i = 0; i < 2; ++i) {
        auto reply = next(30s);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(type_of(*reply), 2052u);
        const auto frames = body(*reply);
        ASSERT_EQ(frames.size(), 4u);
        replies.emplace(frames[1], frames);
    }

    const auto port = std::uint16_t{8333};
    ASSERT_EQ(replies.count("127.0.0.1"), 1u);
    EXPECT_EQ(
        replies["127.0.0.1"],
        (std::vector<std::string>{"\x01"s, "127.0.0.1", std::string(reinterpret_cast<const char*>(&port), 2u),
                                  "\x7f\x00\x00\x01"s}));
    ASSERT_EQ(replies.count("name.invalid"), 1u);
    EXPECT_EQ(replies["name.invalid"][0], "\x00"s);
    EXPECT_FALSE(next(300ms).has_value());
}

TEST_F(AsioFixture, TestModeDropsResolvesAndKnowsItsAddresses)
{
    start(true);
    auto request = zmq::Message{};
    request.StartBody();
    request.AddFrame(work(WorkType::AsioResolve));
    request.AddFrame("127.0.0.1"sv);
    const auto port = std::uint16_t{80};
    request.AddFrame(zmq::Frame{&port, sizeof(port)});
    ASSERT_TRUE(client_.Internal().SendDeferred(std::move(request), std::source_location::current(), false));
    EXPECT_FALSE(next(500ms).has_value());

    auto v4 = asio_->GetPublicAddress4();
    ASSERT_EQ(v4.wait_for(1s), std::future_status::ready);
    EXPECT_EQ(v4.get().Bytes(), "\x7f\x00\x00\x01"sv);
}

TEST_F(AsioFixture, JobsRunOnTheSchedulerThenDetached)
{
    start();
    auto name = std::promise<std::string>{};
    asio_->RunJob([&](kessal::util::alloc::Strategy) { name.set_value(this_thread_name()); });
    auto first = name.get_future();
    ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(first.get().starts_with("task_scheduler"));

    // Once the services have shut down and the hub has let go, a job runs on a thread of its own.
    asio_->Shutdown();
    auto later = std::promise<std::string>{};
    auto done = later.get_future();

    for (auto i = 0; i < 100; ++i) {
        auto probe = std::promise<std::string>{};
        auto result = probe.get_future();
        asio_->RunJob([&](kessal::util::alloc::Strategy) { probe.set_value(this_thread_name()); });
        ASSERT_EQ(result.wait_for(10s), std::future_status::ready);

        if (const auto thread = result.get(); "vq_background" == thread) {
            later.set_value(thread);

            break;
        }

        std::this_thread::sleep_for(20ms);
    }

    ASSERT_EQ(done.wait_for(1s), std::future_status::ready);
}

// Each pass of the hub's background task asks the public-address stand-in once. A second state-machine
// message within a second is held back and released by the hub's own timer when the second is over: the
// stand-in then hears one more request, about a second after the first message, with nothing else sent.
TEST_F(AsioFixture, StateMachineIsRateLimitedAndReleasedByTheTimer)
{
    using Clock = std::chrono::steady_clock;
    auto lock = std::mutex{};
    auto asked = std::vector<Clock::time_point>{};
    const auto server = test::WebServer{[&](const test::WebServer::Send& send, const std::atomic<bool>&) {
        {
            auto guard = std::lock_guard{lock};
            asked.push_back(Clock::now());
        }
        send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n192.0.2.7");
    }};
    const auto times = [&] {
        auto guard = std::lock_guard{lock};

        return asked;
    };
    na::internal::SetWebServices(std::to_string(server.Port()), {});
    start(false,
          {{na::TLS::tls1_3, 0, "127.0.0.1", "/", kessal::api::network::asio::ResponseType::plain, 0}});
    // The hub's first pass at startup asks once; let it finish.
    const auto settle = Clock::now() + 10s;

    while (times().empty() && (Clock::now() < settle)) {
        std::this_thread::sleep_for(10ms);
    }

    ASSERT_EQ(times().size(), 1u);
    ASSERT_EQ(asio_->GetPublicAddress4().wait_for(10s), std::future_status::ready);
    std::this_thread::sleep_for(300ms);
    const auto state = static_cast<std::uint16_t>(WorkType::StateMachine);
    const auto sent = Clock::now();
    ASSERT_TRUE(zmq_->PushToEndpoint(hub_, zmq::tagged_message(&state, sizeof(state), true)));
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(zmq_->PushToEndpoint(hub_, zmq::tagged_message(&state, sizeof(state), true)));
    std::this_thread::sleep_for(2500ms);
    const auto after = times();
    na::internal::SetWebServices({}, {});

    ASSERT_GE(after.size(), 3u);
    // Nothing was asked before the first message, and the last request came from the timer: after the rest
    // of the second, not at once and not again later.
    EXPECT_GE(after[1], sent);
    const auto last = std::chrono::duration_cast<std::chrono::milliseconds>(after.back() - sent);
    EXPECT_GE(last, 900ms);
    EXPECT_LE(last, 1800ms);
    EXPECT_LE(after.size(), 4u);
}

TEST_F(AsioFixture, JobScratchBeyondTheArenaComesFromTheJobsAllocator)
{
    start();
    auto memory = Counting{};
    auto seen = std::promise<std::size_t>{};
    asio_->RunJob(
        [&](kessal::util::alloc::Strategy alloc) {
            // Scratch within the arena costs the job's allocator nothing; the excess does.
            auto small = std::pmr::vector<std::byte>(1024u * 1024u, alloc.work);
            const auto before = memory.outstanding_.load();
            auto big = std::pmr::vector<std::byte>(kessal::util::alloc::ThreadPool::buffer_size_, alloc.work);
            seen.set_value((0u == before) ? memory.outstanding_.load() : 0u);
        },
        kessal::util::alloc::Default{&memory});
    auto during = seen.get_future();
    ASSERT_EQ(during.wait_for(10s), std::future_status::ready);
    EXPECT_GE(during.get(), kessal::util::alloc::ThreadPool::buffer_size_);
    EXPECT_TRUE(test::eventually([&] { return 0u == memory.outstanding_.load(); }, 10s))
        << memory.outstanding_.load() << " outstanding";
}

TEST(AsioAllocation, TheServicesLiveInTheHandlesAllocator)
{
    const auto options = kessal::api::Options{};
    const auto zmq = kessal::factory::ZMQContext(options, 1);
    auto memory = Counting{};
    auto other = Counting{};
    const auto alloc = kessal::util::alloc::Default{&memory};
    {
        auto imp = kessal::factory::AsioAPI(*zmq, true, {}, {alloc, alloc});
        const auto* made = imp.get();
        EXPECT_GT(memory.outstanding_.load(), sizeof(kessal::api::network::AsioPrivate));
        const auto handle = kessal::api::network::Asio{std::move(imp), alloc};
        EXPECT_EQ(&handle.Internal(), made);
    }
    // The facade and the shared state went back where they came from.
    EXPECT_EQ(memory.outstanding_.load(), 0u);

    // A blank object in another resource is copied into the handle's and the original freed.
    {
        const auto handle =
            kessal::api::network::Asio{Asio::Blank(kessal::util::alloc::Default{&other}), alloc};
        EXPECT_EQ(handle.Internal().get_allocator().resource(), &memory);
        EXPECT_EQ(other.outstanding_.load(), 0u);
        EXPECT_GT(memory.outstanding_.load(), 0u);
    }
    EXPECT_EQ(memory.outstanding_.load(), 0u);
    zmq->Stop();
}

// Working services made in one resource, handed to a handle of another.
auto hold_in_another_resource() -> void
{
    const auto options = kessal::api::Options{};
    const auto zmq = kessal::factory::ZMQContext(options, 1);
    auto other = Counting{};
    const auto alloc = kessal::util::alloc::Default{&other};
    auto imp = kessal::factory::AsioAPI(*zmq, true, {}, {alloc, alloc});
    const auto handle = kessal::api::network::Asio{std::move(imp), kessal::util::alloc::Default{}};
}

TEST(AsioAllocation, WorkingServicesAreNeverCopied)
{
    EXPECT_DEATH(hold_in_another_resource(), "constructed with wrong allocator");
}

TEST_F(AsioFixture, FetchJsonDeliversTheDocumentAndNotifies)
{
    start(false);
    const auto server = test::WebServer{[](const test::WebServer::Send& send, const std::atomic<bool>&) {
        send("HTTP/1.1 404 Not Found\r\nContent-Length: 21\r\n\r\n{\"error\":1} trailing!");
    }};
    na::internal::SetWebServices(std::to_string(server.Port()), {});
    auto subscriber = zmq_->MakeSocket(zmq::socket::Type::Subscribe);
    ASSERT_EQ(0, ::zmq_setsockopt(subscriber.Native(), ZMQ_SUBSCRIBE, "", 0));
    const auto notify = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(subscriber.Bind(notify));
    auto notified = false;

    // A publication sent before the subscription has reached the publisher is lost: fetch until one arrives.
    for (auto i = 0; (i < 20) && (false == notified); ++i) {
        auto document = asio_->FetchJson("127.0.0.1", "/", false, notify);
        ASSERT_EQ(document.wait_for(15s), std::future_status::ready);
        const auto value = document.get();
        ASSERT_TRUE(value.is_object());
        EXPECT_EQ(value.at("error").as_int64(), 1);
        ::zmq_pollitem_t item{subscriber.Native(), 0, ZMQ_POLLIN, 0};

        if (1 == ::zmq_poll(&item, 1, 200)) {
            auto message = zmq::Message{};
            ASSERT_TRUE(zmq::receive_to_message(std::cerr, subscriber.Native(), message, 0,
                                                std::source_location::current()));
            EXPECT_EQ(type_of(message), static_cast<std::uint16_t>(WorkType::StateMachine));
            notified = true;
        }
    }

    EXPECT_TRUE(notified);
    // A host that does not answer: the future holds the error.
    auto failed = asio_->FetchJson("name.invalid", "/", false, {});
    ASSERT_EQ(failed.wait_for(30s), std::future_status::ready);
    EXPECT_THROW(failed.get(), std::exception);
    na::internal::SetWebServices({}, {});
}

TEST_F(AsioFixture, NotificationsOfOneEndpointShareOnePublisher)
{
    start(false);
    const auto server = test::WebServer{[](const test::WebServer::Send& send, const std::atomic<bool>&) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    }};
    na::internal::SetWebServices(std::to_string(server.Port()), {});
    auto subscriber = zmq_->MakeSocket(zmq::socket::Type::Subscribe);
    ASSERT_EQ(0, ::zmq_setsockopt(subscriber.Native(), ZMQ_SUBSCRIBE, "", 0));
    const auto notify = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(subscriber.Bind(notify));
    const auto received = [&](std::chrono::milliseconds limit) {
        ::zmq_pollitem_t item{subscriber.Native(), 0, ZMQ_POLLIN, 0};

        if (1 != ::zmq_poll(&item, 1, static_cast<long>(limit.count()))) { return false; }

        auto message = zmq::Message{};

        return zmq::receive_to_message(std::cerr, subscriber.Native(), message, 0,
                                       std::source_location::current()) &&
               (type_of(message) == static_cast<std::uint16_t>(WorkType::StateMachine));
    };

    // The first publication may be lost while the subscription travels to the new publisher.
    auto subscribed = false;

    for (auto i = 0; (i < 20) && (false == subscribed); ++i) {
        auto document = asio_->FetchJson("127.0.0.1", "/", false, notify);
        ASSERT_EQ(document.wait_for(15s), std::future_status::ready);
        subscribed = received(200ms);
    }

    ASSERT_TRUE(subscribed);

    // From then on every fetch that names the endpoint publishes on the socket that already has the
    // subscription, also when two finish together: none is lost.
    for (auto round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto first = asio_->FetchJson("127.0.0.1", "/", false, notify);
        auto second = asio_->FetchJson("127.0.0.1", "/", false, notify);
        ASSERT_EQ(first.wait_for(15s), std::future_status::ready);
        ASSERT_EQ(second.wait_for(15s), std::future_status::ready);
        EXPECT_TRUE(first.get().is_object());
        EXPECT_TRUE(second.get().is_object());
        EXPECT_TRUE(received(5s));
        EXPECT_TRUE(received(5s));
    }

    EXPECT_FALSE(received(200ms));
    na::internal::SetWebServices({}, {});
}

constexpr auto acceptor_port_variable_ = "KESSAL_ACCEPTOR_CHILD_PORT";

// The child's side of the test below: the library's network services listen, run out of descriptors while a
// client waits, and must take the client once descriptors are free. The result is the child's exit code.
auto accept_after_exhaustion(std::uint16_t port) -> int
{
    const auto options = kessal::api::Options{};
    const auto zmq = kessal::factory::ZMQContext(options, 1);
    auto shared = std::make_shared<kessal::api::network::asio::Shared>(
        *zmq, true, std::vector<kessal::api::network::asio::Site>{});
    auto asio = make_asio(std::move(shared));
    auto context = std::make_shared<TestContext>(options, *zmq);
    context->asio_ = asio.get();
    asio->Init(context);
    auto accepted = std::promise<void>{};
    auto done = accepted.get_future();
    auto once = std::once_flag{};
    const auto endpoint = loopback(port);

    if (false ==
        asio->Accept(endpoint, [&](na::Socket&&) { std::call_once(once, [&] { accepted.set_value(); }); })) {
        return 10;
    }

    const auto client = ::socket(AF_INET, SOCK_STREAM, 0);
    auto original = rlimit{};

    if ((client < 0) || (0 != ::getrlimit(RLIMIT_NOFILE, &original))) { return 11; }

    auto lowered = original;
    lowered.rlim_cur = static_cast<rlim_t>(client + 64);

    if (0 != ::setrlimit(RLIMIT_NOFILE, &lowered)) { return 12; }

    auto fillers = std::vector<int>{};

    for (auto fd = ::dup(client); fd >= 0; fd = ::dup(client)) {
        fillers.push_back(fd);
    }

    if (EMFILE != errno) { return 13; }

    auto address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    if (0 != ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address))) { return 14; }

    // Long enough for several failed accepts, each followed by a longer pause.
    if (std::future_status::timeout != done.wait_for(1500ms)) { return 15; }

    for (const auto fd : fillers) {
        ::close(fd);
    }

    if (0 != ::setrlimit(RLIMIT_NOFILE, &original)) { return 16; }

    if (std::future_status::ready != done.wait_for(15s)) { return 17; }

    ::close(client);
    asio->Close(endpoint);
    asio->Shutdown();
    asio.reset();
    zmq->Stop();

    return 0;
}

// The child of the test below, started as a new process of this program: a fork of the test process would
// inherit the threads of earlier tests, and starting threads in such a fork is undefined. Skipped unless
// started by that test.
TEST(AsioAcceptorChild, AcceptsAfterRunningOutOfDescriptors)
{
    const auto* port = std::getenv(acceptor_port_variable_);

    if (nullptr == port) { GTEST_SKIP() << "run only as the child of AsioAcceptor"; }

    EXPECT_EQ(0, accept_after_exhaustion(static_cast<std::uint16_t>(std::stoul(port))));
}

TEST(AsioAcceptor, ListensAgainWithBackoffAfterRunningOutOfDescriptors)
{
    // The descriptor limit is the process's: the listener runs out of descriptors in a child of its own.
    const auto folder = test::TempDir{};
    const auto log = folder.Path() / "child.log";
    const auto port = test::FreePort();
    auto child = test::Process{{std::filesystem::read_symlink("/proc/self/exe").string(),
                                "--gtest_filter=AsioAcceptorChild.AcceptsAfterRunningOutOfDescriptors"},
                               log,
                               {std::string{acceptor_port_variable_} + "=" + std::to_string(port)}};
    const auto status = child.Wait(60s);
    const auto text = [&] {
        auto in = std::ifstream{log};

        return std::string{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    }();
    ASSERT_EQ(std::optional<int>{0}, status) << text;

    // A failed accept waits before the next one, twice as long each time: a few failures, not a busy loop.
    auto failures = 0;

    for (auto at = text.find("received asio error"); std::string::npos != at;
         at = text.find("received asio error", at + 1u)) {
        ++failures;
    }

    EXPECT_GE(failures, 1);
    EXPECT_LE(failures, 8) << text;
}
} // namespace api_network_asio_tests
} // namespace
