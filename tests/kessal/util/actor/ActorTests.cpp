#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/core/Timer.factory.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/Thread.hpp"
#include "kessal/util/actor/Actor.hpp"
#include "kessal/util/actor/Queues.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"
#include "tests/kessal/TestBasic.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace util_actor_actor_tests
{
namespace zmq = kessal::network::zeromq;
using namespace std::chrono_literals;

using TestBasic = test::Basic;

enum class Job : std::uint16_t
{
    shutdown = 0,
    ping = 1,
    held = 2,
    boom = 3,
    tick = 4,
    later = 5,
    ready = 6,
    odd = 7,
    scratch = 8,
    arm = 9,
    statemachine = 16382,
    init = 65527,
};

auto print(Job job) noexcept -> std::string_view
{
    switch (job) {
    case Job::shutdown:
        return "shutdown";
    case Job::ping:
        return "ping";
    case Job::held:
        return "held";
    case Job::boom:
        return "boom";
    case Job::tick:
        return "tick";
    case Job::later:
        return "later";
    case Job::ready:
        return "ready";
    case Job::odd:
        return "odd";
    case Job::scratch:
        return "scratch";
    case Job::arm:
        return "arm";
    case Job::statemachine:
        return "statemachine";
    case Job::init:
        return "init";
    default:
        return "unknown";
    }
}

// What the sample actor did, in order, for the test to wait on.
struct Journal
{
    std::mutex lock_{};
    std::condition_variable cv_{};
    std::vector<std::string> events_{};
    std::vector<std::chrono::steady_clock::time_point> work_{};

    auto add(std::string event) -> void
    {
        // Notified under the lock: a waiter that returns may free the journal as soon as it can lock.
        auto guard = std::lock_guard{lock_};

        if ("work" == event) { work_.emplace_back(std::chrono::steady_clock::now()); }

        events_.emplace_back(std::move(event));
        cv_.notify_all();
    }

    auto wait_for(const std::string& event, std::size_t count = 1) -> bool
    {
        auto guard = std::unique_lock{lock_};

        return cv_.wait_for(guard, 10s, [&] {
            return static_cast<std::size_t>(std::count(events_.begin(), events_.end(), event)) >= count;
        });
    }

    auto events() -> std::vector<std::string>
    {
        auto guard = std::lock_guard{lock_};

        return events_;
    }
};

class Sample;

struct SampleBackground final : public kessal::util::actor::Background
{
    auto Run(Sample& actor, kessal::util::alloc::Strategy) -> void;
};

class Sample final : public kessal::util::actor::Actor<Sample, Job, SampleBackground>
{
public:
    Journal& journal_;
    int work_passes_{0};
    kessal::util::actor::TimerRequest request_{};
    kessal::Timer ticker_;
    int ticks_{0};
    bool ready_{false};
    const unsigned char* scratch_{nullptr};

    auto do_startup(kessal::util::alloc::Strategy) -> bool
    {
        journal_.add("startup");

        return false;
    }
    auto do_shutdown(kessal::util::alloc::Strategy) -> void { journal_.add("shutdown"); }
    auto pipeline(Job type, zmq::socket::ID connection, zmq::Message&& message,
                  kessal::util::alloc::Strategy alloc) -> void
    {
        switch (type) {
        case Job::ping:
        case Job::held: {
            journal_.add(std::string{print(type)});
        } break;
        case Job::boom: {
            throw std::runtime_error{"boom"};
        }
        case Job::tick: {
            journal_.add("tick");

            // Each tick arms the timer for the next one, twice.
            if (3 > ++ticks_) {
                kessal::util::actor::set_timer(request_, 1ms);
                update_timer(request_, ticker_, Job::tick);
            }
        } break;
        case Job::later: {
            if (ready_) {
                journal_.add("later");
            } else {
                journal_.add("deferred");
                defer(connection, std::move(message));
            }
        } break;
        case Job::ready: {
            ready_ = true;
            journal_.add("ready");
        } break;
        case Job::odd: {
            unhandled_type(type, connection, false);
            journal_.add("odd");
        } break;
        case Job::scratch: {
            this->scratch(alloc);
        } break;
        case Job::arm: {
            // A wait that would outlive the test unless the cancellation reaches the timer: the pending
            // callback holds the actor.
            kessal::util::actor::set_timer(request_, std::chrono::hours{1});
            update_timer(request_, ticker_, Job::tick);
            kessal::util::actor::cancel_timer(request_);
            update_timer(request_, ticker_, Job::tick);
            journal_.add("armed");
        } break;
        default: {
            unknown_type(type, connection, false);
            journal_.add("unknown");
        }
        }
    }
    // Records what the message's scratch allocator is: the per-message arena, the same bytes each time and
    // left as the last message wrote them, with the heap behind it once it is full.
    auto scratch(kessal::util::alloc::Strategy alloc) -> void
    {
        using kessal::util::alloc::ThreadPool;
        const auto* pool = dynamic_cast<ThreadPool*>(alloc.work.resource());

        if (nullptr == pool) {
            journal_.add("no arena");

            return;
        }

        const auto within = [pool](const void* p) {
            const auto* b = static_cast<const std::byte*>(p);

            return (b >= pool->buffer()) && (b < pool->buffer() + ThreadPool::buffer_size_);
        };
        auto* bytes = static_cast<unsigned char*>(alloc.work.allocate_bytes(64u, 8u));

        if (false == within(bytes)) {
            journal_.add("outside arena");
        } else if (nullptr == scratch_) {
            std::fill_n(bytes, 64u, static_cast<unsigned char>(0xa5));
            scratch_ = bytes;
            journal_.add("scratch");
        } else if ((scratch_ == bytes) && (0xa5 == bytes[0]) && (0xa5 == bytes[63])) {
            journal_.add("scratch reused");
        } else {
            journal_.add("scratch changed");
        }

        auto* big = static_cast<unsigned char*>(alloc.work.allocate_bytes(ThreadPool::buffer_size_, 16u));
        big[0] = 1u;
        big[ThreadPool::buffer_size_ - 1u] = 1u;

        if (false == within(big)) { journal_.add("overflow on the heap"); }
    }
    auto work(kessal::util::alloc::Strategy) -> bool
    {
        journal_.add("work");
        // The first pass asks for one more, which the rate limit delays.
        return 1 == ++work_passes_;
    }
    auto background_task_complete(kessal::util::alloc::Strategy) -> void { journal_.add("complete"); }

    // Sends a message of `type` to itself, as the actor's own code would.
    auto self(Job type) -> void { push(type); }

    Sample(const TestBasic& api, Journal& journal, const std::string& pull, const std::string& external)
        : Actor(api, kessal::util::LogError(), "sample", 200ms, api.ZeroMQ().PreallocateBatch(), {},
                {{pull, zmq::socket::Direction::Bind}}, {},
                {{zmq::socket::Type::Pull,
                  zmq::socket::Policy::External,
                  {{external, zmq::socket::Direction::Bind}}}},
                {Job::held}, std::make_shared<SampleBackground>())
        , journal_(journal)
        , ticker_(api.GetTimer())
    {}
};

auto SampleBackground::Run(Sample& actor, kessal::util::alloc::Strategy) -> void
{
    actor.journal_.add(init_ ? "background init" : "background");
}

auto tagged(Job type) -> zmq::Message
{
    const auto value = static_cast<std::uint16_t>(type);

    return zmq::tagged_message(&value, sizeof(value), true);
}

TEST(ZMQActor, SampleActorFollowsTheProtocol)
{
    auto api = TestBasic{};
    auto journal = Journal{};
    const auto pull = zmq::MakeArbitraryInproc();
    const auto external = zmq::MakeArbitraryInproc();
    testing::internal::CaptureStderr();
    {
        // Hold the one poll thread so that the early messages and init queue up in order.
        auto release = std::promise<void>{};
        auto released = release.get_future().share();
        auto blocker = kessal::factory::Pipeline(
            api.ZeroMQ(), [released](zmq::Message&&) { released.wait(); }, {}, {}, {}, {}, "blocker");
        blocker.Push(tagged(Job::ping));
        std::this_thread::sleep_for(200ms);
        auto actor = std::make_shared<Sample>(api, journal, pull, external);
        actor->self(Job::held); // held back until init
        actor->self(Job::ping); // dropped: not a never-drop type
        actor->signal_startup(actor);
        release.set_value();

        ASSERT_TRUE(journal.wait_for("complete"));
        auto events = journal.events();
        // The background run goes its own way; on the actor's thread startup comes first, then the held
        // message.
        auto own = std::vector<std::string>{};
        std::copy_if(events.begin(), events.end(), std::back_inserter(own),
                     [](const auto& e) { return e.starts_with("background") == false && "complete" != e; });
        ASSERT_GE(own.size(), 2u);
        EXPECT_EQ(own[0], "startup");
        EXPECT_EQ(own[1], "held");
        EXPECT_NE(std::find(events.begin(), events.end(), "background init"), events.end());
        EXPECT_EQ(std::count(events.begin(), events.end(), "ping"), 0);

        // A shutdown from the external socket is refused; a throwing handler is logged and the actor goes on.
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(external, tagged(Job::shutdown)));
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, tagged(Job::boom)));
        auto unknown = tagged(Job::ping);
        unknown.Payload()[0] = zmq::Frame{"\x01\x02\x03\x04", 4}; // no usable work type
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, std::move(unknown)));
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, tagged(Job::ping)));
        ASSERT_TRUE(journal.wait_for("ping"));
        EXPECT_TRUE(journal.wait_for("unknown"));

        // A timer that re-arms itself from its own messages.
        actor->self(Job::tick);
        ASSERT_TRUE(journal.wait_for("tick", 3));

        // A message deferred until the actor is ready comes back before the next one is handled.
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, tagged(Job::later)));
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, tagged(Job::ready)));
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, tagged(Job::ping)));
        ASSERT_TRUE(journal.wait_for("ping", 2));
        {
            const auto seen = journal.events();
            const auto at = [&](const std::string& e) { return std::find(seen.begin(), seen.end(), e); };
            ASSERT_NE(at("deferred"), seen.end());
            ASSERT_NE(at("later"), seen.end());
            EXPECT_LT(at("deferred"), at("ready"));
            EXPECT_LT(at("ready"), at("later"));
            EXPECT_LT(at("later"), std::find(seen.rbegin(), seen.rend(), "ping").base() - 1);
        }

        // A type the actor does not handle is reported and the actor goes on.
        ASSERT_TRUE(api.ZeroMQ().PushToEndpoint(pull, tagged(Job::odd)));
        ASSERT_TRUE(journal.wait_for("odd"));

        // Every message gets the arena.
        actor->self(Job::scratch);
        actor->self(Job::scratch);
        ASSERT_TRUE(journal.wait_for("overflow on the heap", 2));
        {
            const auto seen = journal.events();
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "scratch"), 1);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "scratch reused"), 1);
        }

        actor->self(Job::arm);
        ASSERT_TRUE(journal.wait_for("armed"));

        // Two state-machine requests: the second waits out the rate limit on the timer.
        actor->self(Job::statemachine);
        ASSERT_TRUE(journal.wait_for("work", 2));
        {
            auto guard = std::lock_guard{journal.lock_};
            EXPECT_GE(journal.work_[1] - journal.work_[0], 150ms);
        }

        actor->self(Job::shutdown);
        ASSERT_TRUE(journal.wait_for("shutdown"));
        // A background run may still hold the actor for a moment; it must be gone before its context.
        auto watch = std::weak_ptr{actor};
        actor.reset();

        for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
            std::this_thread::sleep_for(10ms);
        }

        EXPECT_TRUE(watch.expired());
    }
    api.Stop();
    const auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("instance 7 sample: using ZMQ batch"), std::string::npos) << err;
    EXPECT_NE(err.find("instance 7 sample: dropping message of type ping until init is processed"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("instance 7 sample: queueing message of type held until init is processed"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("instance 7 sample: received shutdown message on external socket"), std::string::npos)
        << err;
    EXPECT_NE(err.find("instance 7 sample: exception boom"), std::string::npos) << err;
    EXPECT_NE(err.find("instance 7 sample: rate limited for"), std::string::npos) << err;
    EXPECT_NE(err.find("instance 7 sample: background task completed"), std::string::npos) << err;
    EXPECT_NE(err.find("instance 7 sample unhandled message type (odd)  on 1 socket"), std::string::npos)
        << err;
    EXPECT_NE(err.find("instance 7 sample unknown message type (WorkType::Unknown) on 1 socket"),
              std::string::npos)
        << err;
}
TEST(ActorBackground, StatusListsWhatARunHasToDo)
{
    struct Record final : public kessal::util::actor::Background
    {
        kessal::util::actor::MessageQueue queue_{};
        kessal::util::actor::MessageQueue empty_{};
        bool flag_{true};

        auto status(const kessal::util::Logger& log) const noexcept -> void final
        {
            Background::status(log);
            Background::status(log, "flag", flag_);
            Background::status(log, "unset", false);
            Background::status(log, "queue", queue_);
            Background::status(log, "empty", empty_);
        }
    };

    auto record = Record{};
    record.state_machine_ = true;
    record.queue_.emplace_back(tagged(Job::ping));
    record.queue_.emplace_back(tagged(Job::ping));
    const auto err = test::errors_of([&] { record.print_status(kessal::util::LogError(), "global sample"); });
    EXPECT_NE(err.find("global sample background task running to process the following messages:\n"
                       " * WorkType::StateMachine\n * flag\n * queue x2\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("VQ_ZMQ_INIT_SIGNAL"), std::string::npos) << err;
    EXPECT_EQ(err.find("unset"), std::string::npos) << err;
    EXPECT_EQ(err.find("empty"), std::string::npos) << err;

    record.init_ = true;
    const auto both =
        test::errors_of([&] { record.print_status(kessal::util::LogError(), "global sample"); });
    EXPECT_NE(both.find(" * VQ_ZMQ_INIT_SIGNAL\n * WorkType::StateMachine\n"), std::string::npos) << both;
}
} // namespace util_actor_actor_tests
} // namespace
