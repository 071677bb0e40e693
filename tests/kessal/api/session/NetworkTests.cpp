#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/Blockchain.hpp"
#include "kessal/api/network/Blockchain.internal.hpp"
#include "kessal/api/network/VQDHT.hpp"
#include "kessal/api/network/VQDHT.internal.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/api/session/Network.factory.hpp"
#include "kessal/api/session/Network.hpp"
#include "kessal/api/session/Network.internal.hpp"
#include "kessal/api/session/NetworkPrivate.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Facade.hpp"

namespace
{
namespace api_session_network_tests
{
using namespace std::literals;
namespace api = kessal::api;
namespace zmq = kessal::network::zeromq;
using Calls = std::vector<std::string>;

/// A session as far as its network needs one.
class TestSession final : public api::internal::Session
{
public:
    auto Self() const noexcept -> const api::Session& final { return self_; }

    TestSession()
        : self_(this)
    {}

private:
    api::Session self_;
};

/// The library context the asio services serve, reduced to what they use.
class TestContext final : public api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return -1; }
    auto Options() const noexcept -> const api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final
    {
        network_.Asio().Internal().RunJob(std::move(job));

        return true;
    }
    auto GetTimer() const noexcept -> kessal::Timer final { return network_.Asio().Internal().GetTimer(); }
    auto ZeroMQ() const noexcept -> const zmq::internal::Context& final
    {
        return network_.ZeroMQ().Context().Internal();
    }

    TestContext(const api::Options& options, const api::Network& network)
        : options_(options)
        , network_(network)
    {}

private:
    const api::Options& options_;
    const api::Network& network_;
};

/// Blockchain services that write down what the session network asks of them, and what with.
class Chains final : public api::network::internal::Blockchain
{
public:
    const void* accounts_{};
    const void* paths_{};
    const std::filesystem::path* folder_{};
    const void* options_{};

    auto Init(std::shared_ptr<const api::session::internal::Client>, const api::crypto::Blockchain& accounts,
              const api::internal::Paths& paths, const std::filesystem::path& dataFolder,
              const api::Options& options) noexcept -> void final
    {
        calls_.emplace_back("chains init");
        accounts_ = &accounts;
        paths_ = &paths;
        folder_ = &dataFolder;
        options_ = &options;
    }
    auto Shutdown(kessal::util::alloc::Strategy&) noexcept -> void final
    {
        calls_.emplace_back("chains shutdown");
    }

    explicit Chains(Calls& calls)
        : calls_(calls)
    {}

    ~Chains() final { calls_.emplace_back("chains destroyed"); }

private:
    Calls& calls_;
};

/// Data-distribution services that write down their start and the session they were started for.
class Dht final : public api::network::internal::VQDHT
{
public:
    std::shared_ptr<const api::internal::Session> session_{};

    auto Start(std::shared_ptr<const api::internal::Session> session) noexcept -> void final
    {
        calls_.emplace_back("dht start");
        session_ = std::move(session);
    }

    explicit Dht(Calls& calls)
        : calls_(calls)
    {}

    ~Dht() final { calls_.emplace_back("dht destroyed"); }

private:
    Calls& calls_;
};

auto thread_name() -> std::string
{
    char name[32]{};
    ::pthread_getname_np(::pthread_self(), name, sizeof(name));

    return name;
}

TEST(SessionNetwork, NullNetworksHandOutNullServices)
{
    const auto& null = api::session::Network::Null();
    EXPECT_EQ(&null, &api::session::Network::Null());
    EXPECT_EQ(&null.Blockchain(), &api::network::Blockchain::Null());
    EXPECT_EQ(&null.VQDHT(), &api::network::VQDHT::Null());
    EXPECT_EQ(&null.Asio(), &api::network::Asio::Null());
    EXPECT_EQ(&null.ZeroMQ(), &api::network::ZeroMQ::Null());
    EXPECT_EQ(typeid(null.Blockchain().Internal()), typeid(api::network::internal::Blockchain));
    EXPECT_EQ(typeid(null.VQDHT().Internal()), typeid(api::network::internal::VQDHT));

    // The library's network belongs to no session: its session network is the null one, and a session handle
    // over it answers the null services.
    const auto& library = api::Network::Null().Internal();
    EXPECT_EQ(&library.Session(), &api::session::internal::Network::Null());
    auto over = api::session::Network{std::make_unique<api::internal::Network>()};
    EXPECT_EQ(&over.Blockchain(), &api::network::Blockchain::Null());
    EXPECT_EQ(&over.VQDHT(), &api::network::VQDHT::Null());
}

class SessionNetworkStart : public testing::Test
{
protected:
    Calls calls_{};
    Chains* chains_{};
    Dht* dht_{};
    const api::network::Blockchain* builtOver_{};
    TestSession session_{};
    std::unique_ptr<api::session::NetworkPrivate> network_{};
    test::TempDir temp_{};
    api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};
    api::Options options_{};
    std::filesystem::path folder_{temp_.Path() / "client_data-0"};
    // The accounts only pass through the session network to the chains, which compare their address.
    const int accountsMark_{};
    const api::crypto::Blockchain& accounts_{
        *reinterpret_cast<const api::crypto::Blockchain*>(&accountsMark_)};

    auto SetUp() -> void final
    {
        auto chains = std::make_unique<Chains>(calls_);
        chains_ = chains.get();
        network_ = std::make_unique<api::session::NetworkPrivate>(
            session_, api::Network::Null().Internal(), std::move(chains),
            [this](const api::network::Blockchain& over) {
                builtOver_ = &over;
                auto dht = std::make_unique<Dht>(calls_);
                dht_ = dht.get();

                return dht;
            });
    }
};

TEST_F(SessionNetworkStart, ClientPreparesChainsThenStartsDataDistribution)
{
    ASSERT_EQ(builtOver_, &network_->Blockchain());
    EXPECT_EQ(&network_->Blockchain().Internal(), chains_);
    EXPECT_EQ(&network_->VQDHT().Internal(), dht_);
    EXPECT_EQ(&network_->Session(), network_.get());

    auto& asNetwork = static_cast<api::internal::Network&>(*network_);
    asNetwork.Session().Start(std::shared_ptr<const api::session::internal::Client>{}, accounts_, paths_,
                              folder_, options_);
    EXPECT_EQ(calls_, (Calls{"chains init", "dht start"}));
    EXPECT_EQ(chains_->accounts_, &accounts_);
    EXPECT_EQ(chains_->paths_, &paths_);
    EXPECT_EQ(chains_->folder_, &folder_);
    EXPECT_EQ(chains_->options_, &options_);
    EXPECT_EQ(dht_->session_.get(), &session_);

    asNetwork.Session().StopSession({});
    EXPECT_EQ(calls_.back(), "chains shutdown");

    // The library's lifecycle is not the session network's to run.
    asNetwork.Init(nullptr);
    asNetwork.Start();
    asNetwork.Shutdown();
    asNetwork.Stop();
    EXPECT_EQ(calls_.size(), 3u);

    dht_->session_.reset();
    network_.reset();
    EXPECT_EQ(calls_,
              (Calls{"chains init", "dht start", "chains shutdown", "dht destroyed", "chains destroyed"}));
}

TEST_F(SessionNetworkStart, NotaryLeavesTheChainsAlone)
{
    network_->Start(std::shared_ptr<const api::session::internal::Notary>{}, accounts_, paths_, folder_,
                    options_);
    EXPECT_EQ(calls_, Calls{"dht start"});
    EXPECT_EQ(dht_->session_.get(), &session_);
}

TEST(SessionNetwork, LendsTheLibrarysServicesAndRunsNoneOfTheirLifecycle)
{
    auto options = api::Options{};
    options.SetTestMode(true);
    auto library = std::make_unique<api::Network>(kessal::factory::NetworkAPI(options, 1u));
    auto context = std::make_shared<TestContext>(options, *library);
    library->Internal().Init(context);
    library->Internal().Start();
    EXPECT_EQ(&library->Internal().Session(), &api::session::internal::Network::Null());

    const auto facade = test::Facade{};
    const auto endpoints = kessal::factory::EndpointsAPI(facade.Crypto(), 1);
    auto session = TestSession{};
    auto notary = std::make_unique<api::session::Network>(
        kessal::factory::NetworkSessionAPI(session, library->Internal(), *endpoints, false));
    EXPECT_EQ(&notary->Asio(), &library->Asio());
    EXPECT_EQ(&notary->ZeroMQ(), &library->ZeroMQ());
    EXPECT_NE(&notary->Blockchain(), &api::network::Blockchain::Null());
    EXPECT_EQ(typeid(notary->Blockchain().Internal()), typeid(api::network::internal::Blockchain));
    EXPECT_NE(&notary->VQDHT(), &api::network::VQDHT::Null());
    EXPECT_EQ(&notary->Internal().Session(), &notary->Internal());

    // ZeroMQ sockets made through the session network talk to each other.
    auto pull = notary->ZeroMQ().Context().Internal().MakeSocket(zmq::socket::Type::Pull);
    auto push = notary->ZeroMQ().Context().Internal().MakeSocket(zmq::socket::Type::Push);
    ASSERT_TRUE(pull.Bind("inproc://session-network-test"));
    ASSERT_TRUE(push.Connect("inproc://session-network-test"));
    auto message = zmq::Message{};
    message.AddFrame("lent"sv);
    ASSERT_TRUE(push.Internal().Send(std::move(message), std::source_location::current(), false));
    auto received = zmq::Message{};
    ASSERT_TRUE(
        zmq::receive_to_message(std::cerr, pull.Native(), received, 0, std::source_location::current()));
    EXPECT_EQ(received.get()[0].Bytes(), "lent"sv);

    // A TCP connection on loopback completes on the lent asio pool.
    namespace tcp = boost::asio::ip;
    auto& io = notary->Asio().Internal().IOContext();
    auto acceptor = tcp::tcp::acceptor{io, tcp::tcp::endpoint{tcp::make_address("127.0.0.1"), 0}};
    auto served = tcp::tcp::socket{io};
    auto client = tcp::tcp::socket{io};
    auto accepted = std::promise<std::string>{};
    auto connected = std::promise<bool>{};
    acceptor.async_accept(served,
                          [&](auto error) { accepted.set_value(error ? error.message() : thread_name()); });
    client.async_connect(acceptor.local_endpoint(), [&](auto error) { connected.set_value(!error); });
    auto acceptedOn = accepted.get_future();
    auto connectedOk = connected.get_future();
    ASSERT_EQ(acceptedOn.wait_for(10s), std::future_status::ready);
    ASSERT_EQ(connectedOk.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(connectedOk.get());
    EXPECT_NE(acceptedOn.get(), "vq_background");

    // The session's own lifecycle calls leave the library's services running.
    notary->Internal().Shutdown();
    notary->Internal().Stop();
    notary->Internal().Session().StopSession({});
    auto ran = std::promise<std::string>{};
    library->Asio().Internal().RunJob([&](kessal::util::alloc::Strategy) { ran.set_value(thread_name()); });
    auto ranOn = ran.get_future();
    ASSERT_EQ(ranOn.wait_for(10s), std::future_status::ready);
    EXPECT_NE(ranOn.get(), "vq_background");

    client.close();
    served.close();
    acceptor.close();
    notary.reset();
    auto done = std::async(std::launch::async, [&] {
        library->Internal().Shutdown();
        context.reset();
        library->Internal().Stop();
        library.reset();
    });
    EXPECT_EQ(done.wait_for(30s), std::future_status::ready);
}
} // namespace api_session_network_tests
} // namespace
