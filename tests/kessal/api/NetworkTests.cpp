#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.hpp"

namespace
{
namespace api_network_tests
{
using namespace std::literals;

/// The library context the asio services serve, reduced to what they use.
class TestContext final : public kessal::api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return -1; }
    auto Options() const noexcept -> const kessal::api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final
    {
        network_.Asio().Internal().RunJob(std::move(job));

        return true;
    }
    auto GetTimer() const noexcept -> kessal::Timer final { return network_.Asio().Internal().GetTimer(); }
    auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& final
    {
        return network_.ZeroMQ().Internal();
    }

    TestContext(const kessal::api::Options& options, const kessal::api::Network& network)
        : options_(options)
        , network_(network)
    {}

private:
    const kessal::api::Options& options_;
    const kessal::api::Network& network_;
};

TEST(Network, NullNetworkHandsOutNullServices)
{
    const auto& null = kessal::api::Network::Null();
    EXPECT_EQ(&null, &kessal::api::Network::Null());
    EXPECT_EQ(&null.Asio(), &kessal::api::network::Asio::Null());
    EXPECT_EQ(&null.ZeroMQ(), &kessal::network::zeromq::Context::Null());
    auto& imp = const_cast<kessal::api::Network&>(null).Internal();
    imp.Init(nullptr);
    imp.Start();
    imp.Shutdown();
    imp.Stop();
    EXPECT_FALSE(null.Asio().GetPublicAddress4().valid());
}

TEST(Network, ServesThenShutsDownInOrder)
{
    auto options = kessal::api::Options{};
    options.SetTestMode(true);
    auto network = std::make_unique<kessal::api::Network>(kessal::factory::NetworkAPI(options, 1u));
    auto context = std::make_shared<TestContext>(options, *network);
    EXPECT_NE(&network->Asio(), &kessal::api::network::Asio::Null());
    EXPECT_NE(&network->ZeroMQ(), &kessal::network::zeromq::Context::Null());
    EXPECT_FALSE(network->Asio().Internal().NotificationEndpoint().empty());

    network->Internal().Init(context);
    network->Internal().Start();
    auto ran = std::promise<void>{};
    network->Asio().Internal().RunJob([&](kessal::util::alloc::Strategy) { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(10s), std::future_status::ready);
    auto address = network->Asio().GetPublicAddress6();
    ASSERT_EQ(address.wait_for(1s), std::future_status::ready);
    EXPECT_EQ(address.get().Bytes(), "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01"sv);

    // The stop sequence of the library ends in bounded time with every service gone: once the asio services
    // have shut down, their pools are gone and a job runs on a thread of its own.
    auto done = std::async(std::launch::async, [&] {
        network->Internal().Shutdown();
        auto thread = std::promise<std::string>{};
        network->Asio().Internal().RunJob([&](kessal::util::alloc::Strategy) {
            char name[32]{};
            ::pthread_getname_np(::pthread_self(), name, sizeof(name));
            thread.set_value(name);
        });
        EXPECT_EQ(thread.get_future().get(), "vq_background");
        context.reset();
        network->Internal().Stop();
        network.reset();
    });
    EXPECT_EQ(done.wait_for(30s), std::future_status::ready);
}
} // namespace api_network_tests
} // namespace
