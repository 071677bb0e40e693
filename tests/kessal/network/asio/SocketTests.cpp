#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kessal/network/asio/SocketPrivate.hpp"
#include "tests/kessal/network/asio/Pool.hpp"
#include "tests/kessal/network/asio/WebServer.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace network_asio_socket_tests
{
namespace asio = kessal::network::asio;
using namespace std::literals;

struct Report
{
    std::uint16_t type_{};
    std::vector<std::string> body_{};
};

/// Collects the reports of one socket in the order they arrive.
class Reports
{
public:
    auto Reply() -> asio::SocketPrivate::Reply
    {
        return [this](std::uint16_t type, std::vector<std::string>&& body) {
            auto lock = std::lock_guard{lock_};
            reports_.push_back({type, std::move(body)});
            ready_.notify_all();
        };
    }

    auto Next(std::chrono::seconds limit = 20s) -> std::optional<Report>
    {
        auto lock = std::unique_lock{lock_};

        if (false == ready_.wait_for(lock, limit, [this] { return false == reports_.empty(); })) {
            return {};
        }

        auto out = std::move(reports_.front());
        reports_.pop_front();

        return out;
    }

private:
    std::mutex lock_{};
    std::condition_variable ready_{};
    std::deque<Report> reports_{};
};

/// Two threads run the io_context, so completions really do come from different threads.
using test::Pool;

auto loopback(unsigned short port) -> asio::Endpoint
{
    return asio::Endpoint{asio::endpoint::Type::ipv4, "\x7f\x00\x00\x01"sv, port};
}

auto count(const std::string& frame) -> std::uint64_t
{
    auto out = std::uint64_t{};
    EXPECT_EQ(frame.size(), sizeof(out));
    std::memcpy(&out, frame.data(), std::min(frame.size(), sizeof(out)));

    return out;
}

TEST(Socket, RefusesReceivesOver32MiB)
{
    auto pool = Pool{2};
    auto reports = Reports{};
    auto socket = std::make_shared<asio::SocketPrivate>(pool.io_, loopback(1));

    // Refused before a byte is set aside: an allocation of this size would fail the test under any sanitizer.
    EXPECT_FALSE(socket->Receive(reports.Reply(), 7, std::uint64_t{1} << 62));
    EXPECT_FALSE(socket->Receive(reports.Reply(), 7, asio::SocketPrivate::receive_limit_ + 1));
    EXPECT_FALSE(reports.Next(1s).has_value());
}

TEST(Socket, ConnectRefused)
{
    auto pool = Pool{2};
    auto reports = Reports{};
    auto port = [] {
        const auto unused = test::WebServer{{}, false, 8, false};
        return unused.Port();
    }();
    auto socket = std::make_shared<asio::SocketPrivate>(pool.io_, loopback(port));
    ASSERT_TRUE(socket->Connect(reports.Reply()));

    const auto report = reports.Next();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->type_, 2050);
    ASSERT_EQ(report->body_.size(), 2u);
    EXPECT_EQ(report->body_[0], "127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(report->body_[1], "Connection refused");
}

/// Python's asyncio echo server is the peer.
class SocketPeer : public ::testing::Test
{
protected:
    test::TempDir dir_{};
    Pool pool_{2};
    Reports reports_{};

    auto server(std::string_view mode) -> unsigned short
    {
        const auto port = test::FreePort();
        servers_.emplace_back(std::make_unique<test::Process>(
            std::vector<std::string>{"/usr/bin/python3",
                                     KESSAL_SOURCE_DIR "/tests/kessal/network/asio/echo.py",
                                     std::to_string(port), std::string{mode}},
            dir_.Path() / "echo.log"));
        EXPECT_TRUE(test::WaitForPort(port, 20s));

        return port;
    }

    auto connect(unsigned short port, asio::SocketPrivate::Timeouts timeouts = {})
        -> std::shared_ptr<asio::SocketPrivate>
    {
        auto socket = std::make_shared<asio::SocketPrivate>(pool_.io_, loopback(port), timeouts);
        EXPECT_TRUE(socket->Connect(reports_.Reply()));
        const auto report = reports_.Next();
        EXPECT_TRUE(report.has_value());

        if (report.has_value()) {
            EXPECT_EQ(report->type_, 2049);
            EXPECT_EQ(report->body_, std::vector<std::string>{"127.0.0.1:" + std::to_string(port)});
        }

        return socket;
    }

private:
    std::vector<std::unique_ptr<test::Process>> servers_{};
};

TEST_F(SocketPeer, OverlappingTransmitsArriveInOrder)
{
    auto socket = connect(server("echo"));
    // Large enough that each write takes several system calls, so unqueued writes would interleave.
    auto messages = std::vector<std::string>{};
    for (const auto fill : {'a', 'b', 'c'}) {
        auto message = std::string(1024u * 1024u + 7u, fill);
        for (auto i = std::size_t{0}; i < message.size(); i += 4096) {
            message[i] = static_cast<char>(i / 4096);
        }
        messages.push_back(std::move(message));
    }

    for (const auto& message : messages) {
        ASSERT_TRUE(socket->Transmit(reports_.Reply(), message));
    }

    auto expected = messages[0] + messages[1] + messages[2];
    ASSERT_TRUE(socket->Receive(reports_.Reply(), 4242, expected.size()));

    auto sent = 0;
    auto received = std::optional<Report>{};
    for (auto i = 0; i < 4; ++i) {
        auto report = reports_.Next(30s);
        ASSERT_TRUE(report.has_value());

        if (2051 == report->type_) {
            ASSERT_EQ(report->body_.size(), 2u);
            EXPECT_EQ(count(report->body_[0]), messages[static_cast<std::size_t>(sent)].size());
            EXPECT_EQ(report->body_[1], "\x01"s);
            ++sent;
        } else {
            received = std::move(report);
        }
    }

    EXPECT_EQ(sent, 3);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->type_, 4242);
    ASSERT_EQ(received->body_.size(), 1u);
    EXPECT_TRUE(received->body_[0] == expected) << "the echoed bytes differ from the transmits in order";
}

TEST_F(SocketPeer, ZeroByteOperationsAndReleasedHandle)
{
    auto socket = connect(server("echo"));
    ASSERT_TRUE(socket->Transmit(reports_.Reply(), ""));
    auto report = reports_.Next();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->type_, 2051);
    EXPECT_EQ(report->body_, (std::vector<std::string>{std::string(8, '\0'), "\x01"s}));

    ASSERT_TRUE(socket->Receive(reports_.Reply(), 9, 0));
    report = reports_.Next();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->type_, 9);
    EXPECT_EQ(report->body_, std::vector<std::string>{""});

    // The caller lets go while a receive is pending: the connection stays open until it completes.
    ASSERT_TRUE(socket->Receive(reports_.Reply(), 10, 5));
    ASSERT_TRUE(socket->Transmit(reports_.Reply(), "hello"));
    socket.reset();
    auto types = std::vector<std::uint16_t>{};
    for (auto i = 0; i < 2; ++i) {
        report = reports_.Next();
        ASSERT_TRUE(report.has_value());
        types.push_back(report->type_);
        if (10 == report->type_) { EXPECT_EQ(report->body_, std::vector<std::string>{"hello"}); }
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::uint16_t>{10, 2051}));
}

TEST_F(SocketPeer, PeerClosingEarlyGivesDisconnect)
{
    const auto port = server("short");
    auto socket = connect(port);
    ASSERT_TRUE(socket->Receive(reports_.Reply(), 77, 24));

    const auto report = reports_.Next();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->type_, 2050);
    ASSERT_EQ(report->body_.size(), 2u);
    EXPECT_EQ(report->body_[0], "127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(report->body_[1], "End of file");
}

TEST_F(SocketPeer, SilentPeerTimesOut)
{
    const auto port = server("silent");
    auto socket = connect(port, {10s, 500ms});
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(socket->Receive(reports_.Reply(), 77, 24));

    const auto report = reports_.Next();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->type_, 2050);
    EXPECT_EQ(report->body_,
              (std::vector<std::string>{"127.0.0.1:" + std::to_string(port), "Connection timed out"}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms);
}

TEST_F(SocketPeer, UnansweredConnectTimesOut)
{
    // A listener whose queue is full and that never accepts: further connection attempts go unanswered.
    const auto listener = test::WebServer{{}, false, 0, false};
    auto fillers = std::vector<std::shared_ptr<asio::SocketPrivate>>{};
    auto filler_reports = Reports{};
    for (auto i = 0; i < 4; ++i) {
        fillers.push_back(std::make_shared<asio::SocketPrivate>(pool_.io_, loopback(listener.Port()),
                                                                asio::SocketPrivate::Timeouts{300ms, 10s}));
        ASSERT_TRUE(fillers.back()->Connect(filler_reports.Reply()));
    }
    for (auto i = 0; i < 4; ++i) {
        ASSERT_TRUE(filler_reports.Next().has_value());
    }

    auto socket = std::make_shared<asio::SocketPrivate>(pool_.io_, loopback(listener.Port()),
                                                        asio::SocketPrivate::Timeouts{500ms, 10s});
    ASSERT_TRUE(socket->Connect(reports_.Reply()));
    const auto report = reports_.Next();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->type_, 2050);
    EXPECT_EQ(report->body_, (std::vector<std::string>{"127.0.0.1:" + std::to_string(listener.Port()),
                                                       "Connection timed out"}));
}
} // namespace network_asio_socket_tests
} // namespace
