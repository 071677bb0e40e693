#include <gtest/gtest.h>
#include <zmq.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/EventLoop.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "tests/kessal/TestBasic.hpp"
#include "tests/support/Eventually.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace util_eventloop_processor2_tests
{
namespace zmq = kessal::network::zeromq;
namespace eventloop = kessal::util::eventloop;
using zmq::socket::Type;
using namespace std::chrono_literals;

auto here()
{
    return std::source_location::current();
}

auto tagged(std::uint16_t type, std::string_view body = {}) -> zmq::Message
{
    auto out = zmq::tagged_message(&type, sizeof(type), true);

    if (false == body.empty()) { out.AddFrame(body); }

    return out;
}

using test::eventually;

auto receive(zmq::Socket& socket, std::chrono::milliseconds wait) -> std::optional<std::vector<std::string>>
{
    auto item = ::zmq_pollitem_t{socket.Native(), 0, ZMQ_POLLIN, 0};

    if (1 != ::zmq_poll(&item, 1, static_cast<long>(wait.count()))) { return std::nullopt; }

    auto message = zmq::Message{};
    auto out = std::vector<std::string>{};

    if (false == zmq::receive_to_message(std::cerr, socket.Native(), message, 0, here())) {
        return std::nullopt;
    }

    for (const auto& frame : message.Payload()) {
        out.emplace_back(frame.Bytes());
    }

    return out;
}

// Sockets 4 pull, 5 dealer, 6 push (internal), 7 router (external); one timer. Every hook writes an entry.
class Sample final : public kessal::util::EventLoop
{
public:
    static constexpr auto internal_ = std::array{Type::Pull, Type::Dealer, Type::Push};
    static constexpr auto external_ = std::array{Type::Router};

    const std::string pull_{zmq::MakeArbitraryInproc()};
    const std::string dealer_{zmq::MakeArbitraryInproc()};
    const std::string push_{zmq::MakeArbitraryInproc()};
    const std::string router_{zmq::MakeArbitraryInproc()};
    bool prepare_result_{true};
    // Runs inside the message hook for a body of "hold", until the test lets go.
    std::promise<void> release_{};
    std::vector<std::string> rule_errors_{};
    bool check_rules_{false};

    auto Description() const noexcept -> std::string_view final { return "sample loop"; }
    auto RequestedInternalSockets() const noexcept -> std::span<const Type> final { return internal_; }
    auto RequestedExternalSockets() const noexcept -> std::span<const Type> final { return external_; }
    auto RequestedTimerCount() const noexcept -> std::size_t final { return 1; }

    auto Run(const Basic&, const eventloop::state::PreInit& state, eventloop::Socket,
             std::span<eventloop::Socket> internal, std::span<eventloop::Socket> external,
             Strategy alloc) noexcept(false) -> bool final
    {
        note("preinit");
        internal[0].Bind(state, pull_, alloc);
        internal[1].Bind(state, dealer_, alloc);
        internal[2].Bind(state, push_, alloc);
        external[0].Bind(state, router_, alloc);

        return true;
    }
    auto Run(const Basic&, const eventloop::state::Init&, Strategy) noexcept(false) -> bool final
    {
        note("init");

        return true;
    }
    auto Run(const Basic&, const eventloop::state::Prepare&, Strategy) noexcept(false) -> bool final
    {
        note("prepare");

        return prepare_result_;
    }
    auto Run(const Basic&, const eventloop::state::ProcessMessage& state, eventloop::SocketIndex index,
             WorkType type, Message&& message, Strategy) noexcept(false) -> bool final
    {
        const auto body = (1u < message.Payload().size()) ? std::string{message.Payload()[1].Bytes()} : "";
        note(std::to_string(index) + ":" + (type.has_value() ? std::to_string(*type) : "none") + ":" + body);

        if ("send" == body) {
            get_socket(state, 5).Send(state, tagged(1, "via dealer"));
            get_socket(state, 6).Send(state, tagged(1, "via push"));
            release_.get_future().wait();
        } else if ("timer" == body) {
            get_timer(state, 0).Activate(state, 200ms, tagged(9, "tick"));
        } else if ("timer cancelled" == body) {
            get_timer(state, 0).Activate(state, 200ms, tagged(9, "never"));
            get_timer(state, 0).Cancel(state);
        } else if ("rules" == body) {
            check_rules_ = true;

            for (const auto index : {1u, 2u}) {
                expect_error([&] { get_socket(state, index).Send(state, tagged(1)); });
            }

            expect_error([&] { get_timer(state, 1).Cancel(state); });
        } else if ("boom" == body) {
            throw std::runtime_error{"boom"};
        }

        return true;
    }
    auto Run(const Basic&, const eventloop::state::Finish&, Strategy) noexcept(false) -> bool final
    {
        note("finish");

        return true;
    }
    auto Run(const Basic&, const eventloop::state::Reset& state, Strategy alloc) noexcept(false) -> bool final
    {
        note("reset");

        if (std::exchange(check_rules_, false)) {
            expect_error([&] { get_socket(state, 4).Bind(state, "tcp://127.0.0.1:1", alloc); });
            expect_error([&] { get_socket(state, 4).Connect(state, "inproc:/", alloc); });
            expect_error([&] { get_socket(state, 4).Connect(state, "inproc://", alloc); });
            expect_error([&] { get_socket(state, 3).Bind(state, "inproc://loop", alloc); });
            get_socket(state, 4).Bind(state, "inproc://" + std::string{"extra"} + pull_, alloc);
            get_socket(state, 7).Connect(state, "tcp://127.0.0.1:1", alloc);
            rule(get_socket(state, 7).IsConnected(state, "tcp://127.0.0.1:1") ? "yes" : "no");
        }

        return true;
    }
    auto Run(const Basic&, const eventloop::state::Shutdown&, Strategy) noexcept(false) -> void final
    {
        note("shutdown");
    }

    // The outcome of each refused operation, written by the loop's threads.
    auto rules() -> std::vector<std::string>
    {
        auto lock = std::lock_guard{lock_};

        return rule_errors_;
    }
    auto entries() -> std::vector<std::string>
    {
        auto lock = std::lock_guard{lock_};

        return entries_;
    }
    // Waits until `entry` has been written; false after five seconds.
    auto wait_for(std::string_view entry) -> bool
    {
        auto lock = std::unique_lock{lock_};

        return cv_.wait_for(lock, 5s, [&] { return std::ranges::find(entries_, entry) != entries_.end(); });
    }

private:
    std::mutex lock_{};
    std::condition_variable cv_{};
    std::vector<std::string> entries_{};

    auto rule(std::string outcome) -> void
    {
        auto lock = std::lock_guard{lock_};
        rule_errors_.emplace_back(std::move(outcome));
    }
    auto note(std::string entry) -> void
    {
        // Notified under the lock: a waiter that returns may free this object as soon as it can lock.
        auto lock = std::lock_guard{lock_};
        entries_.emplace_back(std::move(entry));
        cv_.notify_all();
    }

    template <typename F>
    auto expect_error(F&& f) -> void
    {
        try {
            f();
            rule("no error");
        } catch (const std::exception& e) {
            rule(e.what());
        }
    }
};

// A running sample loop with a peer on each of its sockets.
struct Rig
{
    test::Basic api_{};
    std::shared_ptr<Sample> loop_{std::make_shared<Sample>()};
    std::shared_ptr<eventloop::Processor2> processor_{eventloop::Processor2::Make(api_, loop_)};
    zmq::Socket to_pull_{api_.ZeroMQ().MakeSocket(Type::Push)};
    zmq::Socket dealer_peer_{api_.ZeroMQ().MakeSocket(Type::Dealer)};
    zmq::Socket push_peer_{api_.ZeroMQ().MakeSocket(Type::Pull)};
    zmq::Socket outsider_{api_.ZeroMQ().MakeSocket(Type::Dealer)};

    Rig()
    {
        EXPECT_NE(processor_, nullptr);
        EXPECT_TRUE(to_pull_.Connect(loop_->pull_));
        EXPECT_TRUE(dealer_peer_.Connect(loop_->dealer_));
        EXPECT_TRUE(push_peer_.Connect(loop_->push_));
        EXPECT_TRUE(outsider_.Connect(loop_->router_));
    }
    Rig(const Rig&) = delete;
    Rig(Rig&&) = delete;
    auto operator=(const Rig&) -> Rig& = delete;
    auto operator=(Rig&&) -> Rig& = delete;

    ~Rig()
    {
        if (nullptr != processor_) { EXPECT_TRUE(processor_->Stop()); }

        for (auto* socket : {&to_pull_, &dealer_peer_, &push_peer_, &outsider_}) {
            socket->Internal().Close();
        }

        processor_.reset();
        api_.Stop();
    }

    static auto send(zmq::Socket& socket, zmq::Message&& message) -> void
    {
        ASSERT_TRUE(socket.Internal().SendDeferred(std::move(message), here(), false));
    }
};

class EventLoopProcessor : public ::testing::Test, public Rig
{};

TEST_F(EventLoopProcessor, RunsHooksInOrderAndParsesWorkTypes)
{
    send(to_pull_, tagged(7, "a"));
    auto odd = zmq::Message{};
    odd.StartBody();
    odd.AddFrame("abc");
    odd.AddFrame("b");
    send(to_pull_, std::move(odd));
    send(to_pull_, tagged(8, "c"));
    // The run that ends with the last message is reset after it.
    ASSERT_TRUE(eventually([&] {
        const auto seen = loop_->entries();
        const auto last = std::find(seen.begin(), seen.end(), std::string{"4:8:c"});

        return std::find(last, seen.end(), std::string{"reset"}) != seen.end();
    }));

    auto seen = loop_->entries();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "preinit");
    EXPECT_EQ(seen[1], "init");
    // Everything between init and the last reset, without the run boundaries, is the arrival order.
    auto messages = std::vector<std::string>{};

    for (const auto& entry : seen) {
        if (entry.starts_with("4:")) { messages.emplace_back(entry); }
    }

    EXPECT_EQ(messages, (std::vector<std::string>{"4:7:a", "4:none:b", "4:8:c"}));
    const auto prepare = std::ranges::find(seen, "prepare");
    const auto first = std::ranges::find(seen, "4:7:a");
    const auto finish = std::ranges::find(seen, "finish");
    EXPECT_LT(prepare, first);
    EXPECT_LT(first, finish);
    EXPECT_NE(std::find(finish, seen.end(), std::string{"reset"}), seen.end());
}

TEST_F(EventLoopProcessor, RefusesControlMessagesFromOutside)
{
    const auto log = test::logged([&] {
        send(outsider_, tagged(0));
        send(outsider_, tagged(65472));
        send(outsider_, tagged(65527));
        send(outsider_, tagged(5, "still here"));
        EXPECT_TRUE(loop_->wait_for("7:5:still here"));
    });

    for (const auto* line : {"sample loop: received internal shutdown message on external socket 7",
                             "sample loop: received internal task complete message on external socket 7",
                             "sample loop: received redundant init message on socket 7"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }

    EXPECT_FALSE(processor_->IsStopped());
    const auto seen = loop_->entries();
    EXPECT_EQ(std::ranges::count(seen, "shutdown"), 0);
    EXPECT_EQ(std::ranges::count(seen, "init"), 1);
}

TEST_F(EventLoopProcessor, ReadSocketsSendAfterTheRunAndSendOnlySocketsAtOnce)
{
    send(to_pull_, tagged(1, "send"));
    const auto pushed = receive(push_peer_, 5s);
    ASSERT_TRUE(pushed.has_value());
    EXPECT_EQ(pushed->back(), "via push");
    EXPECT_FALSE(receive(dealer_peer_, 200ms).has_value());

    loop_->release_.set_value();
    const auto dealt = receive(dealer_peer_, 5s);
    ASSERT_TRUE(dealt.has_value());
    EXPECT_EQ(dealt->back(), "via dealer");
}

TEST_F(EventLoopProcessor, RefusesWhatASocketOrTimerCannotDo)
{
    send(to_pull_, tagged(1, "rules"));
    ASSERT_TRUE(loop_->wait_for("reset"));
    ASSERT_TRUE(loop_->wait_for("4:1:rules"));
    // The reset after the run that asked for the checks.
    for (auto i = 0; (i < 100) && (loop_->rules().size() < 8u); ++i) {
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_EQ(loop_->rules(),
              (std::vector<std::string>{
                  "socket at index 1 is not capable of sending outgoing messages",
                  "socket at index 2 is not capable of sending outgoing messages",
                  "timer at index 1 does not exist",
                  "internal socket 4 is not allowed to connect or bind to endpoint tcp://127.0.0.1:1",
                  "internal socket 4 is not allowed to connect or bind to endpoint inproc:/",
                  "failed to connect socket 4 to endpoint inproc://",
                  "socket at index 3 is not capable of endpoint modification operations",
                  "yes",
              }));
}

TEST_F(EventLoopProcessor, TimersComeBackOnTheLoopback)
{
    const auto start = std::chrono::steady_clock::now();
    send(to_pull_, tagged(1, "timer"));
    ASSERT_TRUE(loop_->wait_for("3:9:tick"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);

    send(to_pull_, tagged(1, "timer cancelled"));
    ASSERT_TRUE(loop_->wait_for("4:1:timer cancelled"));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(std::ranges::count(loop_->entries(), "3:9:never"), 0);
}

TEST(EventLoopStop, StopsOnAFailedHookOrTheOwnerAndDropsLaterMessages)
{
    struct Case
    {
        std::string_view name_;
        std::function<void(Rig&)> trigger_;
        std::string_view line_;
    };

    const auto cases = std::vector<Case>{
        {"prepare false",
         [](Rig& r) {
             r.loop_->prepare_result_ = false;
             Rig::send(r.to_pull_, tagged(1, "x"));
         },
         ""},
        {"throwing hook", [](Rig& r) { Rig::send(r.to_pull_, tagged(1, "boom")); },
         "sample loop: exception during message processing: boom"},
        {"owner stop", [](Rig& r) { EXPECT_TRUE(r.processor_->Stop()); }, ""},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name_);
        auto r = Rig{};
        ASSERT_TRUE(r.loop_->wait_for("init"));
        const auto log = test::logged([&] {
            c.trigger_(r);
            EXPECT_TRUE(r.loop_->wait_for("shutdown"));
        });
        EXPECT_NE(log.find(c.line_), std::string::npos) << log;
        EXPECT_TRUE(eventually([&] { return r.processor_->IsStopped(); }));
        Rig::send(r.to_pull_, tagged(1, "late"));
        std::this_thread::sleep_for(100ms);
        const auto seen = r.loop_->entries();
        EXPECT_EQ(std::ranges::count(seen, "4:1:late"), 0);
        EXPECT_EQ(std::ranges::count(seen, "shutdown"), 1);

        if ("prepare false" == c.name_) {
            EXPECT_EQ(std::ranges::count(seen, "4:1:x"), 0);
            EXPECT_EQ(std::ranges::count(seen, "finish"), 0);
        }
    }
}

TEST(EventLoopShutdownNotice, StopsTheLoopFromItsSubscribeSocket)
{
    auto api = test::Basic{};
    const auto notice = zmq::MakeArbitraryInproc();
    auto publisher = api.ZeroMQ().MakeSocket(Type::Publish);
    ASSERT_TRUE(publisher.Bind(notice));
    auto loop = std::make_shared<Sample>();
    const auto endpoints = std::vector<std::string>{notice};
    auto processor = eventloop::Processor2::Make(api, loop, endpoints);
    ASSERT_NE(processor, nullptr);

    // A subscriber misses what is published before it has joined: repeat until the loop hears it.
    for (auto i = 0; (i < 100) && (false == processor->IsStopped()); ++i) {
        ASSERT_TRUE(publisher.Internal().SendDeferred(tagged(0), here(), false));
        std::this_thread::sleep_for(20ms);
    }

    EXPECT_TRUE(processor->IsStopped());
    EXPECT_TRUE(loop->wait_for("shutdown"));
    publisher.Internal().Close();
    processor.reset();
    api.Stop();
}

TEST(EventLoopInit, AFailedPreInitIsReportedAndGivesNoProcessor)
{
    auto api = test::Basic{};
    auto first = std::make_shared<Sample>();
    auto running = eventloop::Processor2::Make(api, first);
    ASSERT_NE(running, nullptr);
    // The same endpoints again: the first bind fails.
    auto second = std::make_shared<Sample>();
    const_cast<std::string&>(second->pull_) = first->pull_;
    auto failed = std::shared_ptr<eventloop::Processor2>{};
    const auto log = test::logged([&] { failed = eventloop::Processor2::Make(api, second); });
    EXPECT_EQ(failed, nullptr);
    EXPECT_NE(log.find("sample loop event loop initialization error: failed to bind socket 4 to endpoint " +
                       first->pull_),
              std::string::npos)
        << log;
    EXPECT_TRUE(running->Stop());
    running.reset();
    api.Stop();
}

// An owner without a ZeroMQ context.
class Contextless final : public kessal::api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return 1; }
    auto Options() const noexcept -> const kessal::api::Options& final { return options_; }
    auto RunJob(Job&&) const noexcept -> bool final { return false; }
    auto GetTimer() const noexcept -> kessal::Timer final { return {}; }
    auto ZeroMQ() const noexcept -> const zmq::internal::Context& final
    {
        return zmq::Context::Null().Internal();
    }

private:
    kessal::api::Options options_{};
};

TEST(EventLoopInit, WithoutAContextThereIsNoProcessor)
{
    const auto api = Contextless{};
    auto made = std::shared_ptr<eventloop::Processor2>{};
    const auto log =
        test::logged([&] { made = eventloop::Processor2::Make(api, std::make_shared<Sample>()); });
    EXPECT_EQ(made, nullptr);
    EXPECT_NE(log.find("sample loop event loop initialization error: no ZeroMQ context"), std::string::npos)
        << log;
}
} // namespace util_eventloop_processor2_tests
} // namespace
