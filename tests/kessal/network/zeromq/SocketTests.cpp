#include <gtest/gtest.h>
#include <zmq.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.factory.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace
{
namespace network_zeromq_socket_tests
{
namespace zmq = kessal::network::zeromq;
using zmq::socket::Type;
using namespace std::chrono_literals;

class ZMQSocket : public ::testing::Test
{
protected:
    void* context_{::zmq_ctx_new()};

    auto make(Type type) -> zmq::Socket { return kessal::factory::ZMQSocket(context_, type); }

    template <typename T>
    static auto option(zmq::Socket& socket, int name) -> T
    {
        auto value = T{};
        auto size = sizeof(value);
        EXPECT_EQ(::zmq_getsockopt(socket.Native(), name, &value, &size), 0);

        return value;
    }

    ~ZMQSocket() override { ::zmq_ctx_term(context_); }
};

TEST_F(ZMQSocket, NewSocketsAreUnlimitedAndDoNotLinger)
{
    for (const auto type : {Type::Dealer, Type::Router, Type::Publish, Type::Subscribe, Type::Pair}) {
        auto socket = make(type);
        EXPECT_EQ(option<int>(socket, ZMQ_LINGER), 0);
        EXPECT_EQ(option<int>(socket, ZMQ_RCVHWM), 0);
        EXPECT_EQ(option<int>(socket, ZMQ_SNDHWM), 0);
        EXPECT_EQ(option<int>(socket, ZMQ_SNDTIMEO), 0);
        EXPECT_EQ(option<int>(socket, ZMQ_TYPE), zmq::socket::to_native(type));
    }

    auto exposed = make(Type::Router);
    ASSERT_TRUE(exposed.Internal().SetExposedUntrusted(std::source_location::current()));
    EXPECT_EQ(option<int>(exposed, ZMQ_RCVHWM), 1024);
    EXPECT_EQ(option<int>(exposed, ZMQ_SNDHWM), 1024);
    EXPECT_EQ(option<std::int64_t>(exposed, ZMQ_MAXMSGSIZE), 33554432);
}

TEST_F(ZMQSocket, EndpointsAreRecordedUnderTheCallersText)
{
    auto socket = make(Type::Pull);
    auto other = make(Type::Pull);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(socket.Bind("inproc://socket-test"));
    EXPECT_FALSE(socket.Bind("inproc://socket-test"));
    auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ZMQ_PULL socket " + std::to_string(socket.ID()) +
                       " already bound to endpoint inproc://socket-test"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("failed to bind"), std::string::npos) << "libzmq was asked again: " << err;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(other.Bind("inproc://socket-test"));
    EXPECT_FALSE(socket.Internal().Unbind("inproc://never", std::source_location::current()));
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("failed to bind "), std::string::npos) << err;
    EXPECT_NE(err.find("from endpoint inproc://never: socket is not bound to this endpoint"),
              std::string::npos)
        << err;

    // A wildcard port is ended through the address libzmq resolved.
    ASSERT_TRUE(socket.Bind("tcp://127.0.0.1:*"));
    EXPECT_TRUE(socket.Internal().IsBound("tcp://127.0.0.1:*"));
    EXPECT_TRUE(socket.Internal().Unbind("tcp://127.0.0.1:*", std::source_location::current()));
    EXPECT_FALSE(socket.Internal().IsBound("tcp://127.0.0.1:*"));
    EXPECT_TRUE(other.Internal().UnbindAll(std::source_location::current()));
}

TEST_F(ZMQSocket, OptionLimitsAndCurveKeys)
{
    auto socket = make(Type::Router);
    const auto here = std::source_location::current();
    ASSERT_TRUE(socket.Internal().SetLinger(-5ms, here));
    EXPECT_EQ(option<int>(socket, ZMQ_LINGER), -1);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(socket.Internal().SetLinger(std::chrono::milliseconds{std::int64_t{1} << 31}, here));
    EXPECT_FALSE(socket.EnableCurveServer(std::string(40, 'x')));
    auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("failed set ZMQ_LINGER on ZMQ_ROUTER socket"), std::string::npos) << err;
    EXPECT_NE(err.find(": argument too large"), std::string::npos) << err;
    EXPECT_NE(err.find(": invalid private key size (40 bytes)"), std::string::npos) << err;
    EXPECT_EQ(option<int>(socket, ZMQ_LINGER), -1);

    ASSERT_TRUE(socket.EnableCurveServer(std::string(32, '\x07')));
    EXPECT_EQ(option<int>(socket, ZMQ_CURVE_SERVER), 1);
    ASSERT_TRUE(socket.SetZAPDomain("test-domain"));
    char domain[64]{};
    auto size = sizeof(domain);
    ASSERT_EQ(::zmq_getsockopt(socket.Native(), ZMQ_ZAP_DOMAIN, domain, &size), 0);
    EXPECT_STREQ(domain, "test-domain");
}

TEST_F(ZMQSocket, SendsReportTheirRealResult)
{
    auto push = make(Type::Push);
    auto pull = make(Type::Pull);
    const auto here = std::source_location::current();
    auto message = zmq::Message{};
    message.AddFrame("x");
    // No peer: a non-blocking send is refused, and a silent one still says so.
    EXPECT_FALSE(push.Internal().Send(zmq::Message{message}, here, true));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(push.Internal().SendExternal(zmq::Message{message}, here, false));
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SocketTests.cpp: Resource temporarily unavailable"), std::string::npos) << err;

    ASSERT_TRUE(pull.Bind("inproc://send-test"));
    ASSERT_TRUE(push.Connect("inproc://send-test"));
    EXPECT_TRUE(push.Internal().WaitForSend(here));
    EXPECT_TRUE(push.Internal().Send(std::move(message), here, false));
    auto received = zmq::Message{};
    ASSERT_TRUE(zmq::receive_to_message(std::cerr, pull.Native(), received, 0, here));
    EXPECT_EQ(received.get()[0].Bytes(), "x");
    EXPECT_TRUE(push.CanTransmit());
    EXPECT_FALSE(push.CanReceive());
}

TEST(ZMQSocketType, NamesAndNativeTypes)
{
    EXPECT_EQ(zmq::socket::print(Type::Dealer), "ZMQ_DEALER");
    EXPECT_EQ(zmq::socket::print(static_cast<Type>(10)), "unknown network::zeromq::socket::Type");
    EXPECT_EQ(zmq::socket::to_native(Type::Pair), 0);
    EXPECT_EQ(zmq::socket::to_native(Type::Error), 0);
    EXPECT_EQ(zmq::socket::to_native(Type::Request), ZMQ_REQ);
    EXPECT_EQ(zmq::socket::to_native(Type::Router), ZMQ_ROUTER);
}

TEST(ZMQSocketType, BlankSocketsRefuseEverything)
{
    auto blank = zmq::Socket{};
    EXPECT_EQ(blank.Type(), Type::Error);
    EXPECT_FALSE(blank.Internal().IsValid());
    EXPECT_FALSE(blank.Bind("inproc://blank"));
    EXPECT_EQ(blank.Native(), nullptr);
    EXPECT_NE(blank.ID(), zmq::Socket{}.ID());

    auto context = ::zmq_ctx_new();
    {
        auto real = kessal::factory::ZMQSocket(context, Type::Pair);
        const auto id = real.ID();
        auto moved = zmq::Socket{std::move(real)};
        EXPECT_EQ(moved.ID(), id);
        EXPECT_EQ(real.Type(), Type::Error);
        EXPECT_EQ(moved.Type(), Type::Pair);
    }
    ::zmq_ctx_term(context);
}
} // namespace network_zeromq_socket_tests
} // namespace
