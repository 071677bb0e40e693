#include <arpa/inet.h>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kessal/api/network/asio/Acceptors.hpp"
#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/asio/SocketPrivate.hpp"
#include "tests/kessal/network/asio/Pool.hpp"
#include "tests/support/Process.hpp"

namespace
{
namespace api_network_asio_acceptors_tests
{
using namespace std::literals;
using kessal::api::network::asio::Acceptors;
using kessal::network::asio::Endpoint;
using kessal::network::asio::SocketPrivate;

using test::Pool;

/// The connections a listener handed out.
class Accepted
{
public:
    auto Callback() -> Acceptors::Callback
    {
        return [this](std::shared_ptr<SocketPrivate>&& socket) {
            auto lock = std::lock_guard{lock_};
            sockets_.push_back(std::move(socket));
            ready_.notify_all();
        };
    }
    auto Wait(std::size_t count, std::chrono::milliseconds limit) -> bool
    {
        auto lock = std::unique_lock{lock_};
        return ready_.wait_for(lock, limit, [&] { return sockets_.size() >= count; });
    }
    auto At(std::size_t i) -> std::shared_ptr<SocketPrivate>
    {
        auto lock = std::lock_guard{lock_};
        return sockets_.at(i);
    }

private:
    std::mutex lock_{};
    std::condition_variable ready_{};
    std::vector<std::shared_ptr<SocketPrivate>> sockets_{};
};

auto loopback(unsigned short port) -> Endpoint
{
    return Endpoint{kessal::network::asio::endpoint::Type::ipv4, "\x7f\x00\x00\x01"sv, port};
}

/// A client connection made with the system's own calls.
auto dial(unsigned short port, int fd = -1) -> int
{
    if (fd < 0) { fd = ::socket(AF_INET, SOCK_STREAM, 0); }
    auto address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)));

    return fd;
}

TEST(Acceptors, HandsConnectionsToTheOwner)
{
    auto pool = Pool{};
    auto acceptors = Acceptors{pool.io_};
    auto accepted = Accepted{};
    const auto endpoint = loopback(test::FreePort());
    ASSERT_TRUE(acceptors.Start(endpoint, accepted.Callback()));

    const auto first = dial(endpoint.GetPort());
    const auto second = dial(endpoint.GetPort());
    ASSERT_TRUE(accepted.Wait(2, 5s));

    // The peer's address with the listener's port and type, never the peer's source port.
    auto socket = accepted.At(0);
    EXPECT_EQ(socket->endpoint_.str(), "127.0.0.1:" + std::to_string(endpoint.GetPort()));
    EXPECT_EQ(socket->endpoint_.GetType(), kessal::network::asio::endpoint::Type::ipv4);

    // The handed-out socket is connected.
    auto got = std::promise<std::string>{};
    ASSERT_TRUE(socket->Receive(
        [&](std::uint16_t, std::vector<std::string>&& body) {
            got.set_value(body.empty() ? "" : body.back());
        },
        5, 4));
    ASSERT_EQ(::send(first, "ping", 4, 0), 4);
    auto future = got.get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(future.get(), "ping");

    ::close(first);
    ::close(second);
    acceptors.Stop();
}

TEST(Acceptors, OneListenerPerEndpoint)
{
    auto pool = Pool{};
    auto acceptors = Acceptors{pool.io_};
    auto accepted = Accepted{};
    const auto endpoint = loopback(test::FreePort());
    const auto other = loopback(test::FreePort());

    EXPECT_FALSE(acceptors.Close(endpoint));
    EXPECT_FALSE(acceptors.Start(endpoint, {}));
    ASSERT_TRUE(acceptors.Start(endpoint, accepted.Callback()));
    EXPECT_FALSE(acceptors.Start(endpoint, accepted.Callback()));
    EXPECT_TRUE(acceptors.Close(endpoint));
    // A closed listener keeps its endpoint until every listener is stopped.
    EXPECT_FALSE(acceptors.Start(endpoint, accepted.Callback()));

    // A port another socket holds.
    auto holder = Acceptors{pool.io_};
    ASSERT_TRUE(holder.Start(other, accepted.Callback()));
    EXPECT_FALSE(acceptors.Start(other, accepted.Callback()));

    acceptors.Stop();
    EXPECT_TRUE(acceptors.Start(endpoint, accepted.Callback()));
    acceptors.Stop();
    holder.Stop();
}

TEST(Acceptors, ResumesAfterRunningOutOfDescriptors)
{
    auto pool = Pool{};
    auto acceptors = Acceptors{pool.io_};
    auto accepted = Accepted{};
    const auto endpoint = loopback(test::FreePort());
    ASSERT_TRUE(acceptors.Start(endpoint, accepted.Callback()));

    const auto client = ::socket(AF_INET, SOCK_STREAM, 0);
    auto original = rlimit{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_NOFILE, &original));
    auto lowered = original;
    lowered.rlim_cur = static_cast<rlim_t>(client + 64);
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &lowered));

    auto fillers = std::vector<int>{};
    for (auto fd = ::dup(client); fd >= 0; fd = ::dup(client)) {
        fillers.push_back(fd);
    }
    ASSERT_EQ(errno, EMFILE);

    // The listener cannot take the connection now; it must try again once descriptors are free.
    dial(endpoint.GetPort(), client);
    EXPECT_FALSE(accepted.Wait(1, 500ms));

    for (const auto fd : fillers) {
        ::close(fd);
    }
    ASSERT_EQ(0, ::setrlimit(RLIMIT_NOFILE, &original));
    EXPECT_TRUE(accepted.Wait(1, 15s));

    ::close(client);
    acceptors.Stop();
}
} // namespace api_network_asio_acceptors_tests
} // namespace
