#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/api/session/EventLoop.hpp"
#include "kessal/api/session/eventloop/Processor.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "tests/kessal/TestBasic.hpp"
#include "tests/kessal/api/eventloop/Recorder.hpp"
#include "tests/support/Eventually.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Facade.hpp"

namespace
{
namespace api_session_eventloop_processor_tests
{
namespace zmq = kessal::network::zeromq;
using Loop = test::Recorder<kessal::api::session::EventLoop, kessal::api::Session>;
using Builder = kessal::api::session::eventloop::Processor::Builder;
using kessal::api::session::eventloop::Processor;
using namespace std::chrono_literals;

// A session with real ZeroMQ, jobs and timers, its endpoint names, and a publisher on its shutdown endpoint
// that the test fires.
class LoopSession final : public kessal::api::internal::Session
{
public:
    static constexpr auto instance_ = 4;

    auto Instance() const noexcept -> int final { return instance_; }
    auto Options() const noexcept -> const kessal::api::Options& final { return basic_.Options(); }
    auto RunJob(Job&& job) const noexcept -> bool final { return basic_.RunJob(std::move(job)); }
    auto GetTimer() const noexcept -> kessal::Timer final { return basic_.GetTimer(); }
    auto ZeroMQ() const noexcept -> const zmq::internal::Context& final { return basic_.ZeroMQ(); }
    auto Endpoints() const noexcept -> const kessal::api::session::Endpoints& final { return *endpoints_; }
    auto Self() const noexcept -> const kessal::api::Session& final { return self_; }

    // Publishes the shutdown notice every 20 ms until `done` holds; false after five seconds.
    auto PublishShutdownUntil(const std::function<bool()>& done) -> bool
    {
        for (auto i = 0; i < 250; ++i) {
            if (done()) { return true; }

            const auto type = static_cast<std::uint16_t>(kessal::util::WorkType::Shutdown);
            publisher_.Internal().SendDeferred(zmq::tagged_message(&type, sizeof(type), true),
                                               std::source_location::current(), false);
            std::this_thread::sleep_for(20ms);
        }

        return done();
    }

    LoopSession()
        : facade_()
        , basic_()
        , endpoints_(kessal::factory::EndpointsAPI(facade_.Crypto(), instance_))
        , publisher_(basic_.ZeroMQ().MakeSocket(zmq::socket::Type::Publish))
        , self_(this)
    {
        publisher_.Bind(endpoints_->Shutdown());
    }

    ~LoopSession() final
    {
        publisher_ = zmq::Socket{};
        basic_.Stop();
    }

private:
    test::Facade facade_;
    test::Basic basic_;
    std::unique_ptr<kessal::api::session::internal::Endpoints> endpoints_;
    zmq::Socket publisher_;
    const kessal::api::Session self_;
};

auto tagged(std::uint16_t type, std::string_view body) -> zmq::Message
{
    auto out = zmq::tagged_message(&type, sizeof(type), true);
    out.AddFrame(body);

    return out;
}

auto builder_of(std::shared_ptr<Loop> loop) -> Builder
{
    return [loop](const kessal::api::Session&, kessal::util::alloc::Strategy) { return loop; };
}

using test::eventually;

TEST(SessionEventLoop, RunsWithThePublicSessionUntilItsShutdownNoticeThenLetsTheSessionGo)
{
    auto session = std::make_shared<LoopSession>();
    auto loop = std::make_shared<Loop>();
    const auto* seen = static_cast<const kessal::api::Session*>(nullptr);
    const auto builder = [&](const kessal::api::Session& api, kessal::util::alloc::Strategy) {
        seen = &api;

        return loop;
    };
    auto processor = Processor::Start(session, builder, {});
    ASSERT_NE(nullptr, processor);
    EXPECT_EQ(&session->Self(), seen);
    EXPECT_LT(1, session.use_count());

    for (auto i = 0; i < 3; ++i) {
        ASSERT_TRUE(session->ZeroMQ().PushToEndpoint(loop->endpoint_, tagged(100 + i, std::to_string(i))));
    }

    ASSERT_TRUE(loop->WaitForMessages(3));
    EXPECT_FALSE(processor->IsStopped());

    ASSERT_TRUE(session->PublishShutdownUntil([&] { return processor->IsStopped(); }));
    // Internal sockets only: the loop asked for no external socket and no timer.
    const auto expected = std::vector<std::string>{
        "preinit 1 0", "init", "message 4 100 0", "message 4 101 1", "message 4 102 2", "shutdown"};
    EXPECT_EQ(expected, loop->Calls());

    for (const auto* owner : loop->Owners()) {
        EXPECT_EQ(&session->Self(), owner);
    }

    EXPECT_TRUE(eventually([&] { return 1 == session.use_count(); }));
}

TEST(SessionEventLoop, OnlyTheSessionsOwnShutdownNoticeEndsTheLoop)
{
    auto session = std::make_shared<LoopSession>();
    auto loop = std::make_shared<Loop>();
    auto processor = Processor::Start(session, builder_of(loop), {});
    ASSERT_NE(nullptr, processor);
    auto other = session->ZeroMQ().MakeSocket(zmq::socket::Type::Publish);
    ASSERT_TRUE(other.Bind(kessal::api::session::internal::Endpoints::ContextShutdown()));

    for (auto i = 0; i < 20; ++i) {
        const auto type = static_cast<std::uint16_t>(kessal::util::WorkType::Shutdown);
        other.Internal().SendDeferred(zmq::tagged_message(&type, sizeof(type), true),
                                      std::source_location::current(), false);
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_FALSE(processor->IsStopped());
    EXPECT_TRUE(processor->Stop());
    EXPECT_TRUE(loop->Ended());
    EXPECT_TRUE(eventually([&] { return 1 == session.use_count(); }));
}

TEST(SessionEventLoop, StartFailuresAreLoggedAndHoldNothing)
{
    auto session = std::make_shared<LoopSession>();
    auto refused = std::make_shared<Loop>();
    refused->preinit_result_ = false;
    const auto none = [](const kessal::api::Session&, kessal::util::alloc::Strategy) {
        return std::shared_ptr<kessal::api::session::EventLoop>{};
    };
    struct Case
    {
        std::shared_ptr<const kessal::api::internal::Session> session_;
        Builder builder_;
        std::string error_;
    };
    {
        const auto cases = std::vector<Case>{
            {nullptr, builder_of(std::make_shared<Loop>()), "session not initialized"},
            {session, Builder{}, "invalid builder"},
            {session, none, "failed to allocate event loop processor"},
            {session, builder_of(refused),
             "recording loop event loop initialization error: socket configuration failed"},
        };

        for (const auto& item : cases) {
            auto processor = std::shared_ptr<kessal::util::eventloop::Processor2>{};
            const auto errors =
                test::errors_of([&] { processor = Processor::Start(item.session_, item.builder_, {}); });
            EXPECT_EQ(nullptr, processor) << item.error_;
            EXPECT_NE(std::string::npos, errors.find(item.error_)) << errors;
        }
    }

    EXPECT_TRUE(eventually([&] { return 1 == session.use_count(); }));
}
} // namespace api_session_eventloop_processor_tests
} // namespace
