#include <gtest/gtest.h>
#include <zmq.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <source_location>
#include <thread>

#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Network.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/ShutdownSender.hpp"

namespace
{
namespace util_shutdown_sender_tests
{
using namespace std::literals;
namespace zmq = kessal::network::zeromq;

// The owner the asio services serve: the network's own services.
class Owner final : public kessal::api::session::Basic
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
    auto ZeroMQ() const noexcept -> const zmq::internal::Context& final
    {
        return network_.ZeroMQ().Context().Internal();
    }

    Owner(const kessal::api::Options& options, const kessal::api::Network& network)
        : options_(options)
        , network_(network)
    {}

private:
    const kessal::api::Options& options_;
    const kessal::api::Network& network_;
};

// A subscriber of one sender's endpoint, over the library's network services with running timers.
class ShutdownSender : public ::testing::Test
{
protected:
    kessal::api::Options options_{};
    std::unique_ptr<kessal::api::Network> network_{};
    std::shared_ptr<Owner> owner_{};
    std::optional<zmq::Socket> subscriber_{};
    const std::string endpoint_{zmq::MakeArbitraryInproc()};

    // The next notice within `limit`: true when one arrived and it reads [empty, 0, "shutdown"].
    auto notice(std::chrono::milliseconds limit) -> std::optional<bool>
    {
        ::zmq_pollitem_t item{subscriber_->Native(), 0, ZMQ_POLLIN, 0};

        if (1 != ::zmq_poll(&item, 1, static_cast<long>(limit.count()))) { return std::nullopt; }

        auto message = zmq::Message{};

        if (false == zmq::receive_to_message(std::cerr, subscriber_->Native(), message, 0,
                                             std::source_location::current())) {
            return false;
        }

        const auto body = message.Payload();

        return (2u == body.size()) && (0u == body[0].as<std::uint16_t>()) && ("shutdown" == body[1].Bytes());
    }

    auto SetUp() -> void override
    {
        options_.SetTestMode(true);
        network_ = std::make_unique<kessal::api::Network>(kessal::factory::NetworkAPI(options_, 1u));
        owner_ = std::make_shared<Owner>(options_, *network_);
        network_->Internal().Init(owner_);
        subscriber_.emplace(network_->ZeroMQ().Context().Internal().MakeSocket(zmq::socket::Type::Subscribe));
        ASSERT_EQ(0, ::zmq_setsockopt(subscriber_->Native(), ZMQ_SUBSCRIBE, "", 0));
    }

    auto TearDown() -> void override
    {
        subscriber_.reset();
        network_->Internal().Shutdown();
        network_->Internal().Stop();
        owner_.reset();
        network_.reset();
    }
};

TEST_F(ShutdownSender, RepeatsItsNoticeEverySecondOnceActivated)
{
    auto sender = kessal::util::ShutdownSender{*network_, endpoint_, "test"};
    ASSERT_TRUE(subscriber_->Connect(endpoint_));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(std::nullopt, notice(300ms));
    EXPECT_FALSE(sender.Activated());

    sender.Activate();
    EXPECT_TRUE(sender.Activated());
    EXPECT_EQ(std::optional<bool>{true}, notice(500ms));
    // The repetition comes a second later, not at once.
    EXPECT_EQ(std::nullopt, notice(300ms));
    EXPECT_EQ(std::optional<bool>{true}, notice(1500ms));
    EXPECT_EQ(std::optional<bool>{true}, notice(1500ms));
}

TEST_F(ShutdownSender, NeverActivatedStillPublishesOnceWhenDestroyed)
{
    {
        auto sender = kessal::util::ShutdownSender{*network_, endpoint_, "test"};
        ASSERT_TRUE(subscriber_->Connect(endpoint_));
        std::this_thread::sleep_for(200ms);
    }

    EXPECT_EQ(std::optional<bool>{true}, notice(2s));
    EXPECT_EQ(std::nullopt, notice(1500ms));
}
} // namespace util_shutdown_sender_tests
} // namespace
