#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/eventloop/Processor.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/eventloop/Processor2.hpp"
#include "kessal/util/log/EventLoop.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"
#include "tests/kessal/TestContext.hpp"

namespace
{
namespace util_log_event_loop_tests
{
namespace zmq = kessal::network::zeromq;
using namespace std::chrono_literals;

// Sends the process's standard error to a file for the life of the object.
class StderrFile
{
public:
    auto read() const -> std::string
    {
        std::fflush(stderr);
        std::cerr.flush();
        auto in = std::ifstream{path_};
        auto out = std::ostringstream{};
        out << in.rdbuf();

        return out.str();
    }

    // Reads until `done` accepts the text or ten seconds pass.
    template <typename F>
    auto wait(F done) const -> std::string
    {
        auto text = read();

        for (auto i = 0; (i < 1000) && (false == done(text)); ++i) {
            std::this_thread::sleep_for(10ms);
            text = read();
        }

        return text;
    }

    StderrFile()
        : path_(std::string{::testing::TempDir()} + "/log-road-" + std::to_string(::getpid()))
        , saved_(::dup(STDERR_FILENO))
    {
        std::cerr.flush();
        const auto fd = ::open(path_.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }

    ~StderrFile()
    {
        std::cerr.flush();
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::remove(path_.c_str());
    }

private:
    const std::string path_;
    const int saved_;
};

// The printer runs as an event loop of a context, as the library context runs it.
class LogRoad : public ::testing::Test
{
protected:
    std::shared_ptr<test::Context> api_{std::make_shared<test::Context>()};
    std::shared_ptr<const zmq::internal::Context> context_{api_->Shared()};
    std::shared_ptr<kessal::util::eventloop::Processor2> printer_{};

    auto start_printer() -> void
    {
        printer_ = kessal::api::eventloop::Processor::Start(
            api_,
            [](const kessal::api::Context&, kessal::util::alloc::Strategy) {
                return std::make_shared<kessal::util::log::EventLoop>();
            },
            {});
        ASSERT_NE(nullptr, printer_);
    }

    ~LogRoad() override
    {
        if (nullptr != printer_) { EXPECT_TRUE(printer_->Stop()); }

        kessal::util::log::backend::ZeroMQ::Get().Register(nullptr);
        printer_.reset();
        context_.reset();
        api_.reset();
    }
};

TEST_F(LogRoad, LinesFromEightThreadsArriveWholeAndInOrder)
{
    constexpr auto threads = 8;
    constexpr auto each = 200;
    const auto capture = StderrFile{};
    start_printer();
    zmq::Context{context_}.start();
    auto workers = std::vector<std::thread>{};

    for (auto t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (auto i = 0; i < each; ++i) {
                kessal::util::LogError()("road t=")(t)(" i=")(i)(" padding-that-makes-the-line-longer")
                    .Flush();
            }
        });
    }

    for (auto& w : workers) {
        w.join();
    }

    const auto pattern =
        std::regex{R"(^\(([^)]*)\) road t=(\d+) i=(\d+) padding-that-makes-the-line-longer$)"};
    const auto text = capture.wait([](const std::string& t) {
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) >= threads * each;
    });
    auto lines = std::istringstream{text};
    auto next = std::map<int, int>{};
    auto count = 0;
    auto threadOf = std::map<int, std::string>{};

    for (auto line = std::string{}; std::getline(lines, line);) {
        auto match = std::smatch{};
        ASSERT_TRUE(std::regex_match(line, match, pattern)) << "not a whole line: " << line;
        const auto t = std::stoi(match[2]);
        EXPECT_EQ(std::stoi(match[3]), next[t]++) << "thread " << t;
        auto [i, added] = threadOf.try_emplace(t, match[1]);
        EXPECT_EQ(i->second, match[1].str());
        ++count;
    }

    EXPECT_EQ(count, threads * each);
}

TEST_F(LogRoad, MalformedLogMessagesAreSkipped)
{
    const auto capture = StderrFile{};
    start_printer();
    const auto type = kessal::util::VQ_ZMQ_LOG_MESSAGE;
    const auto endpoint = kessal::util::log::LogEndpoint();

    auto missing = zmq::tagged_message(&type, sizeof(type), true);
    missing.AddFrame("only text");
    ASSERT_TRUE(context_->PushToEndpoint(endpoint, std::move(missing)));

    auto oversized = zmq::tagged_message(&type, sizeof(type), true);
    const auto level = std::int64_t{0}; // 8 bytes where 4 belong
    oversized.AddFrame(&level, sizeof(level));

    for (const auto* part : {"text", "thread", "\x01", "\x00"}) {
        oversized.AddFrame(part, 1u);
    }

    ASSERT_TRUE(context_->PushToEndpoint(endpoint, std::move(oversized)));

    const auto other = std::uint16_t{1234};
    ASSERT_TRUE(context_->PushToEndpoint(endpoint, zmq::tagged_message(&other, sizeof(other), true)));

    zmq::Context{context_}.start();
    kessal::util::LogError()("still running").Flush();
    // The malformed messages and the line travel on different sockets: wait for all three.
    const auto text = capture.wait([](const std::string& t) {
        return (std::string::npos != t.find("still running")) &&
               (std::string::npos != t.find("expected 6 frames")) &&
               (std::string::npos != t.find("expected: 4"));
    });
    EXPECT_NE(text.find("dropped a malformed log message: expected 6 frames, got 2"), std::string::npos)
        << text;
    EXPECT_NE(text.find("dropped a malformed log message: Invalid frame size: 8 expected: 4"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("still running"), std::string::npos) << text;
}
} // namespace util_log_event_loop_tests
} // namespace
