#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/support/Eventually.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

// The library started as its own process on an empty data folder, the way a user starts it.
namespace
{
namespace core_api_headless_tests
{
using namespace std::literals;

// Waits until the log holds `text`; false after `limit`.

// The value of `key` in an INI text, empty when it is missing.
auto value(const std::string& ini, const std::string& key) -> std::string
{
    auto match = std::smatch{};

    if (std::regex_search(ini, match, std::regex{"(^|\n)" + key + " = ([^\n]*)"})) { return match[2]; }

    return {};
}

// This process's hard core-file limit as prlimit takes it for both limits.
auto core_hard_limit() -> std::string
{
    auto limit = ::rlimit{};

    if (0 != ::getrlimit(RLIMIT_CORE, &limit)) { return "0:0"; }

    const auto hard = (RLIM_INFINITY == limit.rlim_max) ? "unlimited"s : std::to_string(limit.rlim_max);

    return hard + ":" + hard;
}

class Headless : public ::testing::Test
{
protected:
    test::TempDir dir_{};
    const std::filesystem::path root_{dir_.Path() / "data" / "Kessalnet"};

    auto start(const std::string& name, std::vector<std::string> prefix = {}) -> test::Process
    {
        prefix.emplace_back(KESSAL_HEADLESS);

        return test::Process{
            prefix, dir_.Path() / name, {"XDG_DATA_HOME=" + (dir_.Path() / "data").string()}};
    }
};

TEST_F(Headless, FirstStartMakesThePrivateDataFolderAndASecondProcessIsRefused)
{
    // Start with a low open-file limit and core files allowed: the library raises the one and forbids the
    // other. Cores are allowed up to this process's hard limit, which a library started earlier in it has
    // already lowered to 0.
    auto first =
        start("first.log", {"/usr/bin/prlimit", "--nofile=64:1024", "--core=" + core_hard_limit(), "--"});
    ASSERT_TRUE(test::eventually_in_file(dir_.Path() / "first.log", "data folder: " + root_.string(), 30s))
        << test::ReadFile(dir_.Path() / "first.log");
    // The first client session opens on its own folder inside the data folder.
    ASSERT_TRUE(
        test::eventually_in_file(dir_.Path() / "first.log",
                                 "client session 0 data folder: " + (root_ / "client_data-0").string(), 30s))
        << test::ReadFile(dir_.Path() / "first.log");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "client_data-0"));

    struct stat status
    {};
    ASSERT_EQ(0, ::stat(root_.c_str(), &status));
    EXPECT_EQ(0700u, status.st_mode & 0777u);
    ASSERT_TRUE(std::filesystem::exists(root_ / "kessal.lock-0"));
    const auto config = test::ReadFile(root_ / "kessal.cfg-0");
    EXPECT_EQ("0", value(config, "log_level")) << config;
    EXPECT_FALSE(value(config, "profile_id").empty()) << config;

    const auto log = test::ReadFile(dir_.Path() / "first.log");
    EXPECT_NE(std::string::npos, log.find(" * original file descriptor limit: 64 / 1024")) << log;
    EXPECT_NE(std::string::npos, log.find(" * file descriptor limit set to: 1024 / 1024")) << log;
    const auto limits = test::ReadFile("/proc/" + std::to_string(first.Pid()) + "/limits");
    EXPECT_TRUE(std::regex_search(limits, std::regex{"Max core file size +0 +0 "})) << limits;

    auto second = start("second.log");
    const auto refused = second.Wait(30s);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(0, *refused);
    EXPECT_NE(
        std::string::npos,
        test::ReadFile(dir_.Path() / "second.log").find("Another process has locked the data directory"));
    // The refused start left the running one and its files alone.
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(config, test::ReadFile(root_ / "kessal.cfg-0"));

    first.Signal(SIGTERM);
    EXPECT_EQ(std::optional<int>{0}, first.Wait(30s));
}

// Each shutdown signal stops the library in order and ends the process with status 0; signals that ask for no
// shutdown leave it running. Every run starts on the folder the previous one left: the profile stays.
TEST_F(Headless, ShutdownSignalsStopInOrderAndRestartsKeepTheProfile)
{
    auto profile = std::string{};

    for (const auto signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        const auto name = "run" + std::to_string(signal) + ".log";
        const auto log = dir_.Path() / name;
        auto process = start(name);
        ASSERT_TRUE(test::eventually_in_file(log, "data folder: ", 30s)) << test::ReadFile(log);
        const auto config = test::ReadFile(root_ / "kessal.cfg-0");

        if (profile.empty()) {
            profile = value(config, "profile_id");
            ASSERT_FALSE(profile.empty());
        } else {
            EXPECT_EQ(profile, value(config, "profile_id"));
        }

        process.Signal(SIGCONT);
        process.Signal(SIGUSR1);
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(process.Running()) << test::ReadFile(log);

        process.Signal(signal);
        EXPECT_EQ(std::optional<int>{0}, process.Wait(30s)) << test::ReadFile(log);
        const auto text = test::ReadFile(log);
        const auto asked = text.find("shutting down kessal due to terminate signal");
        const auto stopping = text.find("terminating libkessal context");
        const auto done = text.find("kessal cleanup complete");
        ASSERT_NE(std::string::npos, done) << text;
        EXPECT_LT(asked, stopping) << text;
        EXPECT_LT(stopping, done) << text;
    }
}
} // namespace core_api_headless_tests
} // namespace
