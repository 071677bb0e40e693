#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <string>
#include <thread>
#include <vector>

#include "evmrpc/common/datatypes/Logger.hpp"
#include "evmrpc/common/utils/LogConfigurator.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace common_utils_log_configurator_tests
{
using namespace redezevado::common;

TEST(EvmLogger, LibraryDefaultLoggerIsInstalled)
{
    ASSERT_TRUE(utils::default_logger);
    EXPECT_EQ(spdlog::default_logger()->name(), "Default_librpc");
    EXPECT_EQ(utils::default_logger->level(), spdlog::level::warn);
}

TEST(EvmLogger, FirstSettingsOfANameHold)
{
    const auto first = datatypes::Logger{{"evm_same_name", 4, 0}};
    const auto second = datatypes::Logger{{"evm_same_name", 0, 0}};
    EXPECT_EQ(first.logger, second.logger);
    EXPECT_EQ(second.logger->level(), spdlog::level::err);
    EXPECT_EQ(second.config.level, 0);
}

TEST(EvmLogger, LevelsOutsideTheRangeBecomeTrace)
{
    const struct
    {
        const char* name;
        int level;
        spdlog::level::level_enum expected;
        bool complains;
    } cases[] = {
        {"evm_level_8", 8, spdlog::level::trace, true},
        {"evm_level_minus", -1, spdlog::level::trace, true},
        {"evm_level_7", 7, static_cast<spdlog::level::level_enum>(7), false}, // writes nothing
        {"evm_level_3", 3, spdlog::level::warn, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto log = test::evm::LogCapture{spdlog::default_logger()};
        const auto logger = datatypes::Logger{{c.name, c.level, 0}};
        EXPECT_EQ(logger.logger->level(), c.expected);
        EXPECT_EQ(log.Contains("Not correct spdlog severity " + std::to_string(c.level) +
                               ", so TRACE will be used."),
                  c.complains);
    }
}

TEST(EvmLogger, ThreadsMakingOneNewNameGetOneLogger)
{
    auto loggers = std::vector<std::shared_ptr<spdlog::logger>>(8);
    auto threads = std::vector<std::thread>{};
    for (auto i = 0u; i < loggers.size(); ++i) {
        threads.emplace_back([&, i] { loggers[i] = utils::register_logger({"evm_raced_name", 2, 0}); });
    }
    for (auto& t : threads)
        t.join();
    for (const auto& logger : loggers)
        EXPECT_EQ(logger, loggers.front());
}

} // namespace common_utils_log_configurator_tests
} // namespace
