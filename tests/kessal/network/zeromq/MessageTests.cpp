#include <gtest/gtest.h>
#include <zmq.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Message.hpp"

namespace
{
namespace network_zeromq_message_tests
{
using kessal::network::zeromq::Frame;
using kessal::network::zeromq::Message;
namespace zmq = kessal::network::zeromq;

auto texts(std::span<const Frame> frames) -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};

    for (const auto& f : frames) {
        out.emplace_back(f.Bytes());
    }

    return out;
}

auto build(std::vector<std::string> parts) -> Message
{
    auto out = Message{};

    for (const auto& part : parts) {
        out.AddFrame(part);
    }

    return out;
}

using Strings = std::vector<std::string>;

TEST(ZMQMessage, FirstEmptyFrameBecomesTheDelimiter)
{
    const auto m = build({"a", "", "b", ""});
    EXPECT_EQ(m.Delimiter(), 1u);
    EXPECT_EQ(texts(m.EnvelopeFrames()), Strings({"a"}));
    EXPECT_EQ(texts(m.Payload()), Strings({"b", ""}));
    EXPECT_EQ(texts(m.Envelope().get()), Strings({"a"}));

    auto plain = build({"x", "y"});
    EXPECT_FALSE(plain.Delimiter());
    EXPECT_TRUE(plain.EnvelopeFrames().empty());
    EXPECT_EQ(texts(plain.Payload()), Strings({"x", "y"}));
    plain.StartBody();
    EXPECT_EQ(plain.Delimiter(), 2u);
    EXPECT_TRUE(plain.Payload().empty());
    EXPECT_EQ(texts(plain.EnvelopeFrames()), Strings({"x", "y"}));

    EXPECT_EQ(build({"ab", "", "cde"}).size(), 5u);
}

TEST(ZMQMessage, EnsureDelimiterPrependAndExtractFront)
{
    struct Case
    {
        Strings in;
        Strings out;
        std::size_t delimiter;
    };
    for (const auto& c : std::vector<Case>{{{}, {""}, 0u},
                                           {{"a"}, {"", "a"}, 0u},
                                           {{"a", "b"}, {"a", "", "b"}, 1u},
                                           {{"a", "", "b"}, {"a", "", "b"}, 1u}}) {
        auto m = build(c.in);
        m.EnsureDelimiter();
        EXPECT_EQ(texts(m.get()), c.out);
        EXPECT_EQ(m.Delimiter(), c.delimiter);
    }

    auto empty = Message{};
    empty.Prepend(Frame{"x", 1});
    EXPECT_EQ(texts(empty.get()), Strings({"x", ""}));
    EXPECT_EQ(empty.Delimiter(), 1u);

    auto blank = Message{};
    blank.Prepend(Frame{});
    EXPECT_EQ(texts(blank.get()), Strings({""}));
    EXPECT_EQ(blank.Delimiter(), 0u);

    auto plain = build({"p", "q"});
    plain.Prepend(Frame{"x", 1});
    EXPECT_EQ(texts(plain.get()), Strings({"x", "", "p", "q"}));
    EXPECT_EQ(plain.Delimiter(), 1u);

    auto routed = build({"id", "", "w"});
    routed.Prepend(std::uint64_t{9});
    EXPECT_EQ(routed.Delimiter(), 2u);
    EXPECT_EQ(routed.get()[0].as<std::uint64_t>(), 9u);

    auto m = build({"", "", "x"});
    const auto front = m.ExtractFront();
    EXPECT_EQ(front.size(), 0u);
    EXPECT_FALSE(m.Delimiter());
    EXPECT_EQ(texts(m.Payload()), Strings({"", "x"}));
    EXPECT_EQ(Message{}.ExtractFront().size(), 0u);
}

TEST(ZMQMessage, TaggedAndReplyMessages)
{
    const auto type = std::uint16_t{0x0203};
    const auto tagged = zmq::tagged_message(&type, sizeof(type), true);
    EXPECT_EQ(tagged.Delimiter(), 0u);
    ASSERT_EQ(tagged.Payload().size(), 1u);
    EXPECT_EQ(tagged.Payload()[0].as<std::uint16_t>(), type);

    const auto request = build({"id", "", "work", "x"});
    EXPECT_EQ(texts(zmq::reply_to_message(request).get()), Strings({"id", ""}));
    EXPECT_EQ(texts(zmq::reply_to_message(request, "ok", 2).get()), Strings({"id", "", "ok"}));
    EXPECT_EQ(texts(request.get()), Strings({"id", "", "work", "x"}));

    const auto unrouted = zmq::reply_to_message(build({"work"}));
    EXPECT_TRUE(unrouted.get().empty());
    EXPECT_FALSE(unrouted.Delimiter());

    auto moved = build({"r1", "r2", "", "w"});
    const auto reply = zmq::reply_to_message(std::move(moved));
    EXPECT_EQ(texts(reply.get()), Strings({"r1", "r2", ""}));
    EXPECT_EQ(moved.get().size(), 4u); // keeps its frame count, routing frames emptied
    EXPECT_EQ(moved.get()[0].size(), 0u);
}

TEST(ZMQMessage, CopiesMovesAndWriters)
{
    auto m = build({"a", "", "b"});
    auto copy = Message{m};
    auto moved = Message{std::move(m)};
    EXPECT_TRUE(m.get().empty());
    EXPECT_FALSE(m.Delimiter());
    EXPECT_EQ(texts(moved.get()), texts(copy.get()));
    EXPECT_EQ(moved.Delimiter(), 1u);

    auto out = Message{};
    auto buffer = out.AppendBytes().Reserve(4);
    ASSERT_TRUE(buffer.IsValid(4));
    std::memcpy(buffer.data(), "data", 4);
    out.AddFrame(kessal::factory::Amount("123456789", false));
    EXPECT_EQ(texts(out.get()), Strings({"data", "123456789"}));
    EXPECT_EQ(kessal::factory::Amount(out.get()[1]), kessal::factory::Amount("123456789", false));

    auto frames = std::vector<Frame>{Frame{"x", 1}, Frame{}};
    out.MoveFrames(frames);
    EXPECT_EQ(frames[0].size(), 0u);
    EXPECT_EQ(out.Delimiter(), 3u);
}

class ZMQSendReceive : public ::testing::Test
{
protected:
    void* context_{::zmq_ctx_new()};
    void* a_{::zmq_socket(context_, ZMQ_PAIR)};
    void* b_{::zmq_socket(context_, ZMQ_PAIR)};

    ZMQSendReceive()
    {
        const auto linger = int{0};
        ::zmq_setsockopt(a_, ZMQ_LINGER, &linger, sizeof(linger));
        ::zmq_setsockopt(b_, ZMQ_LINGER, &linger, sizeof(linger));
    }

    ~ZMQSendReceive() override
    {
        ::zmq_close(a_);
        ::zmq_close(b_);
        ::zmq_ctx_term(context_);
    }
};

TEST_F(ZMQSendReceive, FramesAndDelimiterSurviveTheWire)
{
    ASSERT_EQ(::zmq_bind(a_, "inproc://message-test"), 0);
    ASSERT_EQ(::zmq_connect(b_, "inproc://message-test"), 0);
    auto log = std::ostringstream{};
    auto sent = build({"id", "", "", "body"});
    ASSERT_TRUE(zmq::send_from_message(log, std::move(sent), a_, 0, std::source_location::current()));
    EXPECT_TRUE(zmq::send_from_message(Message{}, a_, 0)); // nothing to send

    auto received = Message{};
    ASSERT_TRUE(zmq::receive_to_message(log, b_, received, 0, std::source_location::current()));
    EXPECT_EQ(texts(received.get()), Strings({"id", "", "", "body"}));
    EXPECT_EQ(received.Delimiter(), 1u);
    EXPECT_TRUE(log.str().empty());
}

TEST_F(ZMQSendReceive, FailuresAreReportedWithTheCallingSite)
{
    auto log = std::ostringstream{};
    auto received = Message{};
    EXPECT_FALSE(zmq::receive_to_message(log, b_, received, ZMQ_DONTWAIT, std::source_location::current()));
    EXPECT_NE(log.str().find(" in MessageTests.cpp: Resource temporarily unavailable"), std::string::npos)
        << log.str();
    EXPECT_TRUE(received.get().empty());

    log.str({});
    EXPECT_FALSE(
        zmq::send_from_message(log, build({"a", "b"}), a_, ZMQ_DONTWAIT, std::source_location::current()));
    EXPECT_NE(log.str().find("MessageTests.cpp"), std::string::npos);
}
} // namespace network_zeromq_message_tests
} // namespace
