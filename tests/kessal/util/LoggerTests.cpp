#include <boost/system/errc.hpp>
#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <source_location>
#include <sstream>
#include <string>
#include <thread>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/log/Buffer.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace util_logger_tests
{
using kessal::util::Logger;
using kessal::util::log::Buffer;
using kessal::util::log::backend::Console;

auto thread_text(std::thread::id id = std::this_thread::get_id()) -> std::string
{
    auto out = std::ostringstream{};
    out << id;

    return out.str();
}

// What one operand renders to, without the line's "(thread) " prefix and newline.
template <typename T>
auto rendered(const T& operand) -> std::string
{
    const auto line = test::printed([&] { kessal::util::LogError()("<")(operand)(">").Flush(); }).err;
    const auto open = line.find('<');
    const auto close = line.rfind('>');

    if ((std::string::npos == open) || (std::string::npos == close)) { return "unexpected line: " + line; }

    return line.substr(open + 1, close - open - 1);
}

class Logging : public testing::Test
{
protected:
    void SetUp() override { previous_ = Buffer::SetVerbosity(0); }
    void TearDown() override
    {
        Buffer::SetVerbosity(previous_);
        Console::log_stdout_.store(true);
    }

private:
    int previous_{};
};

TEST_F(Logging, LevelsPrintFromTheirVerbosityOn)
{
    const struct
    {
        const Logger& (*stream)();
        int level;
    } streams[] = {
        {kessal::util::LogError, -1},  {kessal::util::LogConsole, 0}, {kessal::util::LogDetail, 1},
        {kessal::util::LogVerbose, 2}, {kessal::util::LogDebug, 3},   {kessal::util::LogTrace, 4},
        {kessal::util::LogInsane, 5},
    };

    for (auto verbosity = 0; verbosity <= 6; ++verbosity) {
        Buffer::SetVerbosity(verbosity);

        for (const auto& s : streams) {
            SCOPED_TRACE(testing::Message() << "verbosity " << verbosity << ", level " << s.level);
            const auto printed = test::printed([&] { s.stream()("line").Flush(); });
            const auto text = printed.out + printed.err;

            EXPECT_EQ(text.find("line") != std::string::npos, s.level <= verbosity) << text;
        }
    }
}

TEST_F(Logging, SetVerbosityStoresZeroForNegativeValues)
{
    EXPECT_EQ(Buffer::SetVerbosity(4), 0);
    EXPECT_EQ(Buffer::SetVerbosity(-3), 4);
    EXPECT_EQ(Buffer::SetVerbosity(2), 0);
    EXPECT_TRUE(Buffer::IsActive(-2));
    EXPECT_TRUE(Buffer::IsActive(2));
    EXPECT_FALSE(Buffer::IsActive(3));
}

TEST_F(Logging, ConsoleLinesGoToStandardOutputUntilLogStdoutIsOff)
{
    const auto expected = "(" + thread_text() + ") hello 7\n";

    auto printed = test::printed([] { kessal::util::LogConsole()("hello ")(7).Flush(); });
    EXPECT_EQ(printed.out, expected);
    EXPECT_EQ(printed.err, "");

    printed = test::printed([] { kessal::util::LogError()("hello ")(7).Flush(); });
    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(printed.err, expected);

    Console::log_stdout_.store(false);
    printed = test::printed([] { kessal::util::LogConsole()("hello ")(7).Flush(); });
    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(printed.err, expected);
}

TEST_F(Logging, EachThreadPrintsItsOwnIdentifier)
{
    auto id = std::thread::id{};
    const auto printed = test::printed([&] {
        auto thread = std::thread{[] { kessal::util::LogError()("from a thread").Flush(); }};
        id = thread.get_id();
        thread.join();
    });

    EXPECT_EQ(printed.err, "(" + thread_text(id) + ") from a thread\n");
}

TEST_F(Logging, EmptyOperandsAndEmptyFlushesPrintNothing)
{
    const auto printed = test::printed([] {
        const char* null_text = nullptr;
        kessal::util::LogError()("")(std::string{})(std::string_view{})(null_text).Flush();
        kessal::util::LogError().Flush();
        kessal::util::LogConsole().Flush();
    });

    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(printed.err, "");
}

TEST_F(Logging, TextIsPrintedWithTheFlagsOfTheStreamThatFlushesIt)
{
    const auto printed = test::printed([] {
        kessal::util::LogError()("begun by error, ");
        kessal::util::LogDetail()("inactive, "); // verbosity 0: appends nothing
        kessal::util::LogConsole()("ended by console").Flush();
    });

    EXPECT_EQ(printed.out, "(" + thread_text() + ") begun by error, ended by console\n");
    EXPECT_EQ(printed.err, "");
}

// A quiet line logged while another line is being built (a renderer that logs at trace level, say) neither
// prints nor cuts the line in progress.
TEST_F(Logging, InactiveStreamFlushLeavesTheLineInProgressWhole)
{
    const auto printed = test::printed([] {
        kessal::util::LogError()("begun, ");
        kessal::util::LogTrace()("not rendered").Flush();
        kessal::util::LogError()("ended").Flush();
    });

    EXPECT_EQ(printed.err, "(" + thread_text() + ") begun, ended\n");

    // Once its level is reached the same stream prints what was left.
    Buffer::SetVerbosity(4);
    const auto active = test::printed([] {
        kessal::util::LogError()("left over, ");
        kessal::util::LogTrace()("rendered").Flush();
    });

    EXPECT_EQ(active.err, "(" + thread_text() + ") left over, rendered\n");
}

TEST_F(Logging, DurationsUseTheLargestUnitThatLeavesTwo)
{
    using std::chrono::nanoseconds;
    const struct
    {
        long long ns;
        const char* expected;
    } cases[] = {
        {-5, "-5 nanoseconds"},
        {0, "0 nanoseconds"},
        {1'999, "1999 nanoseconds"},
        {2'000, "2 microseconds"},
        {1'999'999, "1999 microseconds"},
        {2'000'000, "2 milliseconds"},
        {1'999'999'999, "1999 milliseconds"},
        {2'000'000'000, "2 seconds"},
        {119'999'999'999, "119 seconds"},
        {120'000'000'000, "2 minutes"},
        {7'199'999'999'999, "119 minutes"},
        {7'200'000'000'000, "2 hours"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        EXPECT_EQ(rendered(nanoseconds{c.ns}), c.expected);
    }

    EXPECT_EQ(rendered(std::chrono::milliseconds{2500}), "2 seconds");
}

enum class Small : std::uint8_t
{
    Seven = 7
};
enum Plain : int
{
    Negative = -3
};

TEST_F(Logging, NumbersCharactersAndEnumerationsAreWrittenAsNumbers)
{
    EXPECT_EQ(rendered(char{65}), "65");
    EXPECT_EQ(rendered(static_cast<unsigned char>(200)), "200");
    EXPECT_EQ(rendered(static_cast<signed char>(-1)), "-1");
    EXPECT_EQ(rendered(Small::Seven), "7");
    EXPECT_EQ(rendered(Negative), "-3");
    EXPECT_EQ(rendered(true), "1");
    EXPECT_EQ(rendered(std::uint64_t{18446744073709551615u}), "18446744073709551615");
    EXPECT_EQ(rendered(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
    EXPECT_EQ(rendered(1.5), "1.500000");
    EXPECT_EQ(rendered(-0.25f), "-0.250000");

    Buffer::SetVerbosity(3);
    const auto printed = test::printed([] { kessal::util::LogDebug()(char{65}).Flush(); });
    EXPECT_EQ(printed.err, "(" + thread_text() + ") 65\n");
}

TEST_F(Logging, OtherOperands)
{
    const auto here = std::source_location::current();
    const auto expected_location = std::string{here.function_name()} + " in " + here.file_name() + ": " +
                                   std::to_string(here.line()) + ":\n * ";

    EXPECT_EQ(rendered(here), expected_location);
    EXPECT_EQ(rendered(std::source_location{}), " in : 0:\n * ");
    EXPECT_EQ(rendered(boost::system::errc::make_error_code(boost::system::errc::no_such_file_or_directory)),
              "No such file or directory");
    EXPECT_EQ(rendered(std::filesystem::path{"/tmp/a b/c.txt"}), "/tmp/a b/c.txt");
    EXPECT_EQ(rendered(std::string{"text"}), "text");
}

TEST_F(Logging, SecretsAreRedacted)
{
    const auto binary = kessal::factory::Secret("\x01\x02\x03\x04", true);
    const auto text = kessal::factory::Secret("correct horse", false);

    EXPECT_EQ(rendered(binary), "[redacted secret of 4 bytes]");
    EXPECT_EQ(rendered(text), "[redacted secret of 13 bytes]");

    const auto printed = test::printed([&] { kessal::util::LogError()("password: ")(text).Flush(); });
    EXPECT_EQ(printed.err.find("horse"), std::string::npos) << printed.err;
}

TEST(LoggingDeathTest, BrokenInvariantPrintsFatalLineWithStackTraceAndAborts)
{
    Console::SetFatalDelay(std::chrono::microseconds{0});

    EXPECT_DEATH(
        kessal::util::LogAbort()(std::source_location::current())("assertion failure").Abort(),
        "^\\([0-9]+\\)  \\*\\*\\* FATAL \\*\\*\\* .*LoggerTests\\.cpp: [0-9]+:\n \\* assertion failure\n"
        " ?0# .*LoggingDeathTest");
}

TEST(LoggingDeathTest, ABrokenInvariantIsNamedWhereItBroke)
{
    Console::SetFatalDelay(std::chrono::microseconds{0});

    EXPECT_DEATH(
        kessal::util::broken_invariant("the list is sorted"),
        "^\\([0-9]+\\)  \\*\\*\\* FATAL \\*\\*\\* .*LoggerTests\\.cpp: [0-9]+:\n \\* assertion failure: "
        "the list is sorted\n ?0# ");
}

TEST(LoggingDeathTest, AbortOnTheConsoleStreamIsStillFatal)
{
    Console::SetFatalDelay(std::chrono::microseconds{0});

    EXPECT_DEATH(kessal::util::LogConsole()("giving up").Abort(), "\\*\\*\\* FATAL \\*\\*\\* giving up\n");
}

TEST(LoggingDeathTest, FlushOfTheAbortStreamEndsTheProcessEvenWhenEmpty)
{
    Console::SetFatalDelay(std::chrono::microseconds{0});

    EXPECT_DEATH(kessal::util::LogAbort().Flush(), "^\\([0-9]+\\)  \\*\\*\\* FATAL \\*\\*\\* \n$");
}

TEST(LoggingDeathTest, StreamWithoutSettingsIsABrokenInvariant)
{
    Console::SetFatalDelay(std::chrono::microseconds{0});

    EXPECT_DEATH(Logger{nullptr},
                 "\\*\\*\\* FATAL \\*\\*\\* .*Logger\\.cpp: [0-9]+:\n \\* assertion failure: a logger has "
                 "its implementation\n");
}

[[gnu::noinline]] auto trace_here() -> std::string
{
    return kessal::util::PrintStackTrace(0);
}

TEST(LogStackTrace, StartsWithTheCaller)
{
    const auto trace = trace_here();

    EXPECT_NE(trace.substr(0, trace.find('\n')).find("trace_here"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("PrintStackTrace"), std::string::npos) << trace;
}
} // namespace util_logger_tests
} // namespace
