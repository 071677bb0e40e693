#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/network/zeromq/Batch.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/Thread.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/alloc/System.hpp"
#include "tests/support/Eventually.hpp"

namespace
{
namespace network_zeromq_context_tests
{
namespace zmq = kessal::network::zeromq;
using zmq::socket::Type;
using namespace std::chrono_literals;

auto thread_name() -> std::string
{
    char name[32]{};
    ::pthread_getname_np(::pthread_self(), name, sizeof(name));

    return name;
}

auto text(std::string_view value) -> zmq::Message
{
    auto out = zmq::Message{};
    out.AddFrame(value);

    return out;
}

// Collects what the poll threads hand over and lets the test wait for it.
struct Inbox
{
    std::mutex lock_{};
    std::condition_variable cv_{};
    std::vector<std::string> items_{};

    // Notified under the lock: the waiting test may end the inbox as soon as the lock is free, while this
    // poll thread would still be inside the notification.
    auto add(std::string item) -> void
    {
        auto guard = std::lock_guard{lock_};
        items_.emplace_back(std::move(item));
        cv_.notify_all();
    }

    auto wait(std::size_t count) -> std::vector<std::string>
    {
        auto guard = std::unique_lock{lock_};
        cv_.wait_for(guard, 10s, [&] { return items_.size() >= count; });

        return items_;
    }
};

class ZMQContext : public ::testing::Test
{
protected:
    std::shared_ptr<const zmq::internal::Context> context_;

    auto make(std::uint32_t threads) -> void
    {
        context_ = kessal::factory::ZMQContext(kessal::api::Options{}, threads);
    }

    // A batch with one pull socket bound to a fresh endpoint, polled with `callback`.
    auto pull(zmq::BatchID id, zmq::ReceiveCallback callback, std::string& endpoint) -> zmq::Handle
    {
        auto handle = context_->MakeBatch(id, {Type::Pull}, "pull");
        auto& socket = handle.batch_.sockets_.at(0);
        endpoint = zmq::MakeArbitraryInproc();
        EXPECT_TRUE(socket.Bind(endpoint));
        auto args = zmq::StartArgs{};
        args.emplace_back(socket.ID(), &socket, std::move(callback));
        EXPECT_NE(context_->Start(id, std::move(args)), nullptr);

        return handle;
    }

    // Stops the pool and waits until the last poll thread has let the context go.
    auto shutdown() -> void
    {
        if (nullptr == context_) { return; }

        context_->Stop();
        auto watch = std::weak_ptr{context_};
        context_.reset();
        EXPECT_TRUE(test::eventually([&] { return watch.expired(); }, 5s)) << "the poll threads did not stop";
    }

    ~ZMQContext() override { shutdown(); }
};

TEST(ZMQNullContext, AnswersBlanks)
{
    const auto& null = zmq::Context::Null();
    EXPECT_EQ(&null, &zmq::Context::Null());
    const auto& imp = null.Internal();
    EXPECT_EQ(imp.PreallocateBatch(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(imp.PushToEndpoint("inproc://x", text("x")));
    EXPECT_EQ(imp.MakeSocket(Type::Dealer).Type(), Type::Error);
    EXPECT_EQ(imp.Thread(1), &zmq::Thread::Blank());
    EXPECT_EQ(imp.ThreadID(1), std::thread::id{});
    EXPECT_EQ(static_cast<void*>(imp), nullptr);
    EXPECT_EQ(zmq::Thread::Blank().Alloc(), kessal::util::alloc::System());
}

TEST_F(ZMQContext, BatchesAreDealtToThreadsByTheirId)
{
    make(3);
    auto inbox = Inbox{};
    auto handles = std::vector<zmq::Handle>{};
    auto endpoints = std::map<zmq::BatchID, std::string>{};
    // Ids far above the process counter; they fall on threads 1, 2 and 0 as 7, 8 and 9 do.
    for (const auto id :
         {zmq::BatchID{3'000'000'007}, zmq::BatchID{3'000'000'008}, zmq::BatchID{3'000'000'009}}) {
        handles.emplace_back(pull(
            id, [&inbox, id](zmq::Message&&) { inbox.add(std::to_string(id % 10) + ":" + thread_name()); },
            endpoints[id]));
    }

    for (const auto& [id, endpoint] : endpoints) {
        ASSERT_TRUE(context_->PushToEndpoint(endpoint, text("go")));
    }

    auto seen = inbox.wait(3);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"7:actor_thread_1", "8:actor_thread_2", "9:actor_thread_0"}));

    const auto poll = context_->ThreadID(3'000'000'007);
    EXPECT_NE(poll, std::thread::id{});
    EXPECT_NE(poll, context_->ThreadID(3'000'000'008));
    EXPECT_TRUE(context_->BelongsToThreadPool(poll));
    EXPECT_FALSE(context_->BelongsToThreadPool(std::this_thread::get_id()));
    const auto active = context_->ActiveBatches();
    EXPECT_TRUE(active.starts_with("batches:\n")) << active;
    EXPECT_NE(active.find("ID: 3000000008, Name: pull\n"), std::string::npos) << active;
}

TEST_F(ZMQContext, ActiveBatchesListsLiveBatches)
{
    make(1);
    EXPECT_EQ(context_->ActiveBatches(), "no batches");
    {
        auto handle = context_->MakeBatch(4'000'000'004, {Type::Pair}, "alpha");
        EXPECT_EQ(context_->ActiveBatches(), "batches:\nID: 4000000004, Name: alpha\n");
    }
    // Stopping travels through the poll thread.
    EXPECT_TRUE(test::eventually([&] { return "no batches" == context_->ActiveBatches(); }, 5s))
        << context_->ActiveBatches();
}

TEST_F(ZMQContext, ModifyRunsOnTheSocketsThreadInOrder)
{
    make(2);
    auto inbox = Inbox{};
    auto endpoint = std::string{};
    const auto id = context_->PreallocateBatch();
    auto handle = pull(
        id, [](zmq::Message&&) {}, endpoint);
    const auto socket = handle.batch_.sockets_.at(0).ID();
    context_->Modify(socket, [&](zmq::Socket& s) {
        inbox.add("first " + std::string(zmq::socket::print(s.Type())) + " " + thread_name());
    });
    context_->Modify(socket, [&](zmq::Socket&) { throw std::runtime_error{"boom"}; });
    context_->Modify(socket, [&](zmq::Socket&) { inbox.add("third"); });
    const auto seen = inbox.wait(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "first ZMQ_PULL actor_thread_" + std::to_string(id % 2));
    EXPECT_EQ(seen[1], "third");

    testing::internal::CaptureStderr();
    context_->Modify(987'654'321, [](zmq::Socket&) {});
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        err.find(
            "PoolPrivate::Modify(socket::ID, ModifyCallback): socket id 987654321 is not associated with "
            "any batches"),
        std::string::npos)
        << err;
}

TEST_F(ZMQContext, RepeatedStartsAndStopsAreRefused)
{
    make(1);
    auto handle = context_->MakeBatch(5'000'000'005, {Type::Pull}, "twice");
    auto& socket = handle.batch_.sockets_.at(0);
    auto args = [&] {
        auto out = zmq::StartArgs{};
        out.emplace_back(socket.ID(), &socket, [](zmq::Message&&) {});
        return out;
    };
    testing::internal::CaptureStderr();
    // The pool takes the first arguments only on its thread's next pass; hold it busy meanwhile.
    auto gate = std::promise<void>{};
    auto blocker = context_->MakeBatch(6'000'000'006, {Type::Pull}, "blocker");
    auto& block = blocker.batch_.sockets_.at(0);
    const auto blockEndpoint = zmq::MakeArbitraryInproc();
    ASSERT_TRUE(block.Bind(blockEndpoint));
    auto released = gate.get_future().share();
    auto blockArgs = zmq::StartArgs{};
    blockArgs.emplace_back(block.ID(), &block, [released](zmq::Message&&) { released.wait(); });
    ASSERT_NE(context_->Start(6'000'000'006, std::move(blockArgs)), nullptr);
    ASSERT_TRUE(context_->PushToEndpoint(blockEndpoint, text("hold")));
    std::this_thread::sleep_for(300ms); // the thread is now inside the blocking callback

    EXPECT_NE(context_->Start(5'000'000'005, args()), nullptr);
    EXPECT_EQ(context_->Start(5'000'000'005, args()), nullptr);
    context_->Stop(5'000'000'005);
    context_->Stop(5'000'000'005);
    gate.set_value();
    std::this_thread::sleep_for(300ms);
    context_->Stop(5'000'000'005);
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("PoolPrivate::Start(BatchID, StartArgs &&): batch already added"), std::string::npos)
        << err;
    EXPECT_NE(err.find("PoolPrivate::Stop(BatchID): failed queue socket list"), std::string::npos) << err;
    EXPECT_NE(err.find("PoolPrivate::Stop(BatchID): batch id 5000000005 not present index"),
              std::string::npos)
        << err;
}

TEST_F(ZMQContext, CallbacksThatThrowDoNotStopTheThread)
{
    make(1);
    auto inbox = Inbox{};
    auto endpoint = std::string{};
    auto handle = pull(
        context_->PreallocateBatch(),
        [&](zmq::Message&& m) {
            const auto body = std::string{m.get()[0].Bytes()};

            if ("bad" == body) { throw std::runtime_error{"refused " + body}; }

            inbox.add(body);
        },
        endpoint);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(context_->PushToEndpoint(endpoint, text("bad")));
    ASSERT_TRUE(context_->PushToEndpoint(endpoint, text("good")));
    EXPECT_EQ(inbox.wait(1), std::vector<std::string>{"good"});
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("exception while processing message callback: refused bad"), std::string::npos) << err;
}

TEST_F(ZMQContext, PushToEndpointCachesAndRefusesBadEndpoints)
{
    make(1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(context_->PushToEndpoint("nonsense", text("x")));
    EXPECT_FALSE(context_->PushToEndpoint("nonsense", text("x"))); // cached failure, never blocks
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("invalid endpoint"), std::string::npos) << err;
}

TEST_F(ZMQContext, ShutdownWithLiveBatchesEndsInBoundedTime)
{
    make(2);
    auto handles = std::vector<zmq::Handle>{};
    auto endpoint = std::string{};

    for (auto i = 0; i < 10; ++i) {
        handles.emplace_back(pull(
            context_->PreallocateBatch(), [](zmq::Message&&) {}, endpoint));
        ASSERT_TRUE(context_->PushToEndpoint(endpoint, text("pending")));
    }

    const auto start = std::chrono::steady_clock::now();
    context_->Stop();
    handles.clear(); // after Stop the handles' stop requests are refused quietly
    shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}
} // namespace network_zeromq_context_tests
} // namespace
