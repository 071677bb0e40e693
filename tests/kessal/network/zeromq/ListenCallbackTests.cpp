#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "kessal/network/zeromq/ListenCallback.hpp"
#include "kessal/network/zeromq/Message.hpp"

namespace
{
namespace network_zeromq_listen_callback_tests
{
namespace zmq = kessal::network::zeromq;

auto text(std::string_view value) -> zmq::Message
{
    auto out = zmq::Message{};
    out.AddFrame(value);

    return out;
}

TEST(ZMQListenCallback, ReplaceDeactivateAndClone)
{
    auto seen = std::string{};
    auto callback = zmq::ListenCallback::Factory([&](zmq::Message&& m) { seen += m.get()[0].Bytes(); });
    callback->Process(text("a"));
    auto copy = callback->clone();
    copy->Replace([&](zmq::Message&&) { seen += "!"; });
    callback->Process(text("b"));
    copy->Process(text("c"));
    callback->Deactivate();
    callback->Process(text("d"));
    callback->Replace({});
    callback->Process(text("e"));
    zmq::ListenCallback::Factory()->Process(text("f"));
    EXPECT_EQ(seen, "ab!");
}

TEST(ZMQListenCallback, FunctionMayReplaceItselfAndDeactivateWaitsForIt)
{
    auto seen = std::string{};
    auto callback = zmq::ListenCallback::Factory();
    callback->Replace([&](zmq::Message&&) {
        seen += "first;";
        callback->Replace([&](zmq::Message&&) { seen += "second;"; });
    });
    callback->Process(text("1"));
    callback->Process(text("2"));
    EXPECT_EQ(seen, "first;second;");

    auto running = std::atomic<bool>{false};
    auto finished = std::atomic<bool>{false};
    callback->Replace([&](zmq::Message&&) {
        running = true;
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        finished = true;
    });
    auto worker = std::thread{[&] { callback->Process(text("3")); }};

    while (false == running) {
        std::this_thread::yield();
    }

    callback->Deactivate();
    EXPECT_TRUE(finished); // Deactivate returned only after the running call
    worker.join();
}
} // namespace network_zeromq_listen_callback_tests
} // namespace
