#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/log/backend/Console.hpp"

namespace
{
namespace util_invariant_tests
{
using kessal::util::log::backend::Console;

TEST(InvariantDeathTest, TheStreamedFormWritesItsPartsAfterTheLocationWithoutAPrefix)
{
    Console::SetFatalDelay(std::chrono::microseconds{0});

    EXPECT_DEATH(
        kessal::util::broken_invariant_stream()("unknown type ")(7).Abort(),
        "^\\([0-9]+\\)  \\*\\*\\* FATAL \\*\\*\\* .*InvariantTests\\.cpp: [0-9]+:\n \\* unknown type 7\n"
        " ?0# .*InvariantDeathTest");
}

TEST(InvariantDeathTest, AStartupFailureIsOneLineOnStandardError)
{
    EXPECT_DEATH(kessal::util::startup_failure("the log socket cannot connect"),
                 "^startup failure: the log socket cannot connect\n$");
}

TEST(InvariantDeathTest, AnOverlongStartupReasonIsCutToOneLine)
{
    const auto reason = std::string(2000u, 'x');

    EXPECT_DEATH(kessal::util::startup_failure(reason), "^startup failure: x{400,510}\n$");
}
} // namespace util_invariant_tests
} // namespace
