#include <gtest/gtest.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Session.hpp"
#include "kessal/api/context/Sessions.hpp"
#include "kessal/api/session/Client.internal.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/api/session/Notary.internal.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "tests/kessal/TestBasic.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace api_context_sessions_registry_tests
{
namespace zmq = kessal::network::zeromq;
using kessal::api::context::Sessions;
using namespace std::chrono_literals;

// Who was asked to stop, in order.
struct Journal
{
    std::mutex lock_{};
    std::vector<std::string> stopped_{};

    auto add(const std::string& name) -> void
    {
        auto lock = std::lock_guard{lock_};
        stopped_.emplace_back(name);
    }
    auto get() -> std::vector<std::string>
    {
        auto lock = std::lock_guard{lock_};

        return stopped_;
    }
};

// A session whose shutdown completes when its last owner lets go, or fails when asked to.
template <typename Interface>
class Stoppable final : public Interface
{
public:
    auto Self() const noexcept -> const kessal::api::Session& final { return self_; }
    auto Stop(kessal::util::alloc::Strategy) noexcept -> std::future<void> final
    {
        journal_.add(name_);

        return done_.get_future();
    }

    Stoppable(Journal& journal, std::string name, bool fail = false)
        : journal_(journal)
        , name_(std::move(name))
        , fail_(fail)
        , done_()
        , self_(this)
    {}

    ~Stoppable() final
    {
        if (fail_) {
            done_.set_exception(std::make_exception_ptr(std::runtime_error{name_ + " failed"}));
        } else {
            done_.set_value();
        }
    }

private:
    Journal& journal_;
    const std::string name_;
    const bool fail_;
    std::promise<void> done_;
    const kessal::api::Session self_;
};

using Client = Stoppable<kessal::api::session::internal::Client>;
using Notary = Stoppable<kessal::api::session::internal::Notary>;

class SessionRegistry : public ::testing::Test
{
protected:
    test::Basic api_{};
    Journal journal_{};

    ~SessionRegistry() override { api_.Stop(); }
};

TEST_F(SessionRegistry, PublishesOnTheSessionStartedEndpoint)
{
    auto sessions = Sessions{api_.ZeroMQ(), {}};
    auto subscriber = api_.ZeroMQ().MakeSocket(zmq::socket::Type::Subscribe);
    ASSERT_TRUE(subscriber.Internal().ClearSubscriptions(std::source_location::current()));
    ASSERT_TRUE(subscriber.Connect(kessal::api::session::internal::Endpoints::SessionStarted()));
    auto item = ::zmq_pollitem_t{subscriber.Native(), 0, ZMQ_POLLIN, 0};
    auto arrived = false;

    // A subscriber that has only just connected misses what went out before its subscription arrived.
    for (auto i = 0; (i < 100) && (false == arrived); ++i) {
        const auto type = std::uint16_t{65471};
        ASSERT_TRUE(sessions.publisher_.Internal().SendDeferred(
            zmq::tagged_message(&type, sizeof(type), true), std::source_location::current(), false));
        arrived = (1 == ::zmq_poll(&item, 1, 50));
    }

    EXPECT_TRUE(arrived);
    EXPECT_FALSE(sessions.shutdown_);
}

TEST_F(SessionRegistry, ASecondRegistryOnTheSameContextEndsTheProcess)
{
    const auto twice = [this] {
        auto first = Sessions{api_.ZeroMQ(), {}};
        auto second = Sessions{api_.ZeroMQ(), {}};
    };
    EXPECT_DEATH(twice(), "could not bind the session-started publisher");
}

TEST_F(SessionRegistry, ClearWithoutSessionsReturnsAtOnceAndLogsNothing)
{
    auto sessions = Sessions{api_.ZeroMQ(), {}};
    const auto begin = std::chrono::steady_clock::now();
    const auto printed = test::printed([&] { sessions.clear().wait(api_.ZeroMQ(), {}); });
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
    EXPECT_EQ("", printed.out);
    EXPECT_EQ("", printed.err);
    EXPECT_TRUE(sessions.shutdown_);
}

TEST_F(SessionRegistry, StopsNotarySessionsThenClientSessionsAndLetsThemGo)
{
    auto sessions = Sessions{api_.ZeroMQ(), {}};
    auto client0 = std::make_shared<Client>(journal_, "client 0");
    const auto watch = std::weak_ptr{client0};
    sessions.client_.emplace_back(std::move(client0));
    sessions.client_.emplace_back(nullptr);
    sessions.client_.emplace_back(std::make_shared<Client>(journal_, "client 2"));
    sessions.notary_.emplace_back(std::make_shared<Notary>(journal_, "notary 0"));
    sessions.notary_.emplace_back(std::make_shared<Notary>(journal_, "notary 1"));

    auto stopping = sessions.clear();
    EXPECT_TRUE(sessions.shutdown_);
    EXPECT_TRUE(sessions.client_.empty());
    EXPECT_TRUE(sessions.notary_.empty());
    // Nothing is stopped under the registry's lock.
    EXPECT_TRUE(journal_.get().empty());
    EXPECT_FALSE(watch.expired());

    const auto errors = test::errors_of([&] { stopping.wait(api_.ZeroMQ(), {}); });
    EXPECT_EQ((std::vector<std::string>{"notary 0", "notary 1", "client 0", "client 2"}), journal_.get());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ("", errors);
}

TEST_F(SessionRegistry, ASessionHeldElsewhereDelaysTheShutdownUntilItIsLetGo)
{
    auto sessions = Sessions{api_.ZeroMQ(), {}};
    auto held = std::make_shared<Client>(journal_, "held");
    sessions.client_.emplace_back(held);
    sessions.client_.emplace_back(std::make_shared<Client>(journal_, "free"));
    auto stopping = sessions.clear();
    std::atomic<bool> released{false};
    auto holder = std::thread{[&] {
        std::this_thread::sleep_for(500ms);
        released.store(true);
        held.reset();
    }};

    const auto errors = test::errors_of([&] { stopping.wait(api_.ZeroMQ(), {}, 100ms); });
    // The wait returned only once the other owner had let go.
    EXPECT_TRUE(released.load());
    holder.join();
    const auto delayed = errors.find("shutdown delayed, possibly due to active zmq batches.");
    ASSERT_NE(std::string::npos, delayed) << errors;
    // A second line follows with the active batches.
    EXPECT_NE(std::string::npos, errors.find('\n', delayed));
    EXPECT_LT(errors.find('\n', delayed) + 1, errors.size()) << errors;
}

TEST_F(SessionRegistry, AFailedShutdownIsRethrownAfterEverySessionFinished)
{
    auto sessions = Sessions{api_.ZeroMQ(), {}};
    auto other = std::make_shared<Client>(journal_, "other");
    const auto watch = std::weak_ptr{other};
    sessions.notary_.emplace_back(std::make_shared<Notary>(journal_, "notary", true));
    sessions.client_.emplace_back(std::move(other));

    EXPECT_THROW(sessions.clear().wait(api_.ZeroMQ(), {}), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"notary", "other"}), journal_.get());
    EXPECT_TRUE(watch.expired());
}
} // namespace api_context_sessions_registry_tests
} // namespace
