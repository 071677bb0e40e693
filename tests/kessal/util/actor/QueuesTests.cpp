#include <gtest/gtest.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <variant>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/actor/Queues.hpp"
#include "kessal/util/eventloop/Queues.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace util_actor_queues_tests
{
namespace zmq = kessal::network::zeromq;
namespace actor = kessal::util::actor;
namespace eventloop = kessal::util::eventloop;
using zmq::socket::Type;
using namespace std::chrono_literals;

auto here()
{
    return std::source_location::current();
}

// A message addressed to a routing id, with one body frame.
auto addressed(std::string_view to, std::string_view body) -> zmq::Message
{
    auto out = zmq::Message{};
    out.AddFrame(to);
    out.StartBody();
    out.AddFrame(body);

    return out;
}

auto body(const zmq::Message& message) -> std::string
{
    return std::string{message.Payload().back().Bytes()};
}

auto bodies(const actor::MessageQueue& queue) -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};

    for (const auto& m : queue) {
        out.emplace_back(body(m));
    }

    return out;
}

// A router that refuses messages for unknown routing ids, and one dealer known to it as "peer".
class OutputQueues : public ::testing::Test
{
protected:
    kessal::api::Options options_{};
    std::shared_ptr<const zmq::internal::Context> context_{kessal::factory::ZMQContext(options_, 1)};
    zmq::Socket router_{context_->MakeSocket(Type::Router)};
    zmq::Socket dealer_{context_->MakeSocket(Type::Dealer)};

    auto SetUp() -> void override
    {
        const auto mandatory = int{1};
        ASSERT_EQ(0, ::zmq_setsockopt(router_.Native(), ZMQ_ROUTER_MANDATORY, &mandatory, sizeof(mandatory)));
        const auto endpoint = zmq::MakeArbitraryInproc();
        ASSERT_TRUE(router_.Bind(endpoint));
        ASSERT_TRUE(dealer_.SetRoutingID("peer"));
        ASSERT_TRUE(dealer_.Connect(endpoint));
        // The router learns the routing id from the dealer's first message.
        auto hello = zmq::Message{};
        hello.AddFrame("hello");
        ASSERT_TRUE(dealer_.Internal().SendDeferred(std::move(hello), here(), false));
        ASSERT_EQ(received(router_).size(), 2u);
    }

    auto TearDown() -> void override
    {
        router_.Internal().Close();
        dealer_.Internal().Close();
        context_->Stop();
    }

    static auto received(zmq::Socket& socket) -> std::vector<std::string>
    {
        auto item = ::zmq_pollitem_t{socket.Native(), 0, ZMQ_POLLIN, 0};

        if (1 != ::zmq_poll(&item, 1, 1000)) { return {}; }

        auto message = zmq::Message{};
        auto out = std::vector<std::string>{};

        if (zmq::receive_to_message(std::cerr, socket.Native(), message, 0, here())) {
            for (const auto& frame : message.get()) {
                out.emplace_back(frame.Bytes());
            }
        }

        return out;
    }

    auto queue(std::initializer_list<std::pair<std::string_view, std::string_view>> items)
        -> actor::MessageQueue
    {
        auto out = actor::MessageQueue{};

        for (const auto& [to, text] : items) {
            out.emplace_back(addressed(to, text));
        }

        return out;
    }
};

TEST_F(OutputQueues, RefusedMessageKeepsItsPlace)
{
    auto q = queue({{"peer", "a"}, {"nobody", "b"}, {"peer", "c"}});
    auto refused = std::size_t{};
    const auto log = test::logged(
        [&] { refused = actor::transmit(kessal::util::LogError(), "sample", q, router_, false, here()); });

    EXPECT_EQ(refused, 1u);
    EXPECT_EQ(bodies(q), std::vector<std::string>{"b"});
    EXPECT_NE(log.find("sample: sending 3 messages"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: sending message to 70656572"), std::string::npos) << log;
    EXPECT_NE(
        log.find("failed to send message on internal ZMQ_ROUTER socket " + std::to_string(router_.ID())),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("sample: sent 2 messages"), std::string::npos) << log;
    EXPECT_EQ(received(dealer_), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(received(dealer_), (std::vector<std::string>{"", "c"}));
}

TEST_F(OutputQueues, GuardedSendReturnsRefusedToTheFront)
{
    auto guarded = actor::GuardedMessageQueue{};
    auto first = queue({{"nobody", "x"}, {"peer", "y"}});
    actor::add(kessal::util::LogInsane(), "sample", first, guarded, true);
    EXPECT_TRUE(first.empty());

    const auto refused = actor::send_external(kessal::util::LogInsane(), "sample", guarded, router_, here());
    EXPECT_EQ(refused, 1u);
    EXPECT_EQ(received(dealer_), (std::vector<std::string>{"", "y"}));

    auto later = queue({{"peer", "z"}});
    actor::add(kessal::util::LogInsane(), "sample", later, guarded, true);
    EXPECT_EQ(bodies(*guarded.lock()), (std::vector<std::string>{"x", "z"}));
}

TEST(OutputQueueAdd, AppendsOrPrependsInOrder)
{
    struct Case
    {
        bool append_;
        std::vector<std::string> expected_;
    };

    for (const auto& c : {Case{true, {"old", "n1", "n2"}}, Case{false, {"n1", "n2", "old"}}}) {
        auto target = actor::GuardedMessageQueue{};
        target.lock()->emplace_back(addressed("", "old"));
        auto source = actor::MessageQueue{};
        source.emplace_back(addressed("", "n1"));
        source.emplace_back(addressed("", "n2"));
        actor::add(kessal::util::LogInsane(), "sample", source, target, c.append_);
        EXPECT_TRUE(source.empty());
        EXPECT_EQ(bodies(*target.lock()), c.expected_) << c.append_;
    }

    auto empty = actor::MessageQueue{};
    auto target = actor::GuardedMessageQueue{};
    const auto log =
        test::logged([&] { actor::add(kessal::util::LogError(), "sample", empty, target, true); });
    EXPECT_EQ(log, "");
    EXPECT_TRUE(target.lock()->empty());
}

TEST(OutputQueueAdd, MapsMergeByIndexAndEndpointsMove)
{
    auto target = eventloop::GuardedMessageQueues{};
    (*target.lock())[4].emplace_back(addressed("", "old"));
    auto source = eventloop::MessageQueues{};
    source[4].emplace_back(addressed("", "new"));
    source[7].emplace_back(addressed("", "seven"));
    eventloop::add(kessal::util::LogInsane(), "sample", source, target, false);
    EXPECT_TRUE(source.empty());
    {
        auto handle = target.lock();
        EXPECT_EQ(bodies((*handle)[4]), (std::vector<std::string>{"new", "old"}));
        EXPECT_EQ(bodies((*handle)[7]), std::vector<std::string>{"seven"});
    }

    auto endpoints = eventloop::GuardedEndpoints{};
    endpoints.lock()->emplace_back("inproc://b");
    auto more = eventloop::Endpoints{};
    more.emplace_back("inproc://a");
    eventloop::add(more, endpoints, false);
    const auto all = eventloop::get_all(endpoints);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.end()),
              (std::vector<std::string>{"inproc://a", "inproc://b"}));
    EXPECT_TRUE(endpoints.lock()->empty());
}

TEST_F(OutputQueues, MapSendKeepsWhatCannotLeave)
{
    auto sockets = std::vector<zmq::Socket>{};
    sockets.emplace_back();
    sockets.emplace_back(std::move(router_));
    sockets.emplace_back();
    auto queues = eventloop::GuardedMessageQueues{};
    {
        auto handle = queues.lock();
        (*handle)[1].emplace_back(addressed("peer", "one"));
        (*handle)[1].emplace_back(addressed("nobody", "lost"));
        (*handle)[5].emplace_back(addressed("peer", "five"));
        (*handle)[5].emplace_back(addressed("peer", "five again"));
    }

    auto sent = true;
    const auto log = test::logged([&] {
        sent =
            eventloop::send(kessal::util::LogError(), "sample", queues, sockets, {sockets[1].ID()}, here());
    });
    EXPECT_FALSE(sent);
    EXPECT_NE(log.find("socket index 5 out of range"), std::string::npos) << log;
    EXPECT_NE(log.find("failed to send message on external ZMQ_ROUTER socket"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: returning 3 unsent message(s) to queue"), std::string::npos) << log;
    EXPECT_EQ(received(dealer_), (std::vector<std::string>{"", "one"}));
    {
        auto handle = queues.lock();
        EXPECT_EQ(handle->size(), 2u);
        EXPECT_EQ(bodies((*handle)[1]), std::vector<std::string>{"lost"});
        EXPECT_EQ(bodies((*handle)[5]), (std::vector<std::string>{"five", "five again"}));
    }

    router_ = std::move(sockets[1]);
}

TEST(OutputQueueFlags, TimerRequestsAndWorkFlags)
{
    using Held = std::optional<std::chrono::microseconds>;
    auto request = actor::TimerRequest{};
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*request.lock()));
    actor::set_timer(request, 5us);
    actor::cancel_timer(request);
    EXPECT_EQ(std::get<Held>(*request.lock()), Held{});
    actor::set_timer(request, 7us);
    EXPECT_EQ(std::get<Held>(*request.lock()), Held{7us});

    struct Case
    {
        bool flag_;
        bool out_;
        bool expected_;
    };

    for (const auto& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                          Case{true, true, true}}) {
        auto flag = std::atomic<bool>{c.flag_};
        auto out = c.out_;
        actor::check_for_work(flag, out);
        EXPECT_EQ(out, c.expected_);
        EXPECT_FALSE(flag.load());
    }
}
} // namespace util_actor_queues_tests
} // namespace
