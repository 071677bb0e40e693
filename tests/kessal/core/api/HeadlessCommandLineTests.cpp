#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Command.hpp"
#include "tests/support/Eventually.hpp"
#include "tests/support/Faults.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

// The program as a user meets it: its help, its refusals of a command line it cannot take, and the data
// folder it is told to use.
namespace
{
namespace core_api_headless_command_line_tests
{
namespace fs = std::filesystem;
using namespace std::literals;

class HeadlessCommandLine : public ::testing::Test
{
protected:
    test::TempDir dir_{};
    // Where the program would open the default wallet.
    const fs::path default_root_{dir_.Path() / "data" / "Kessalnet"};

    auto start(const std::string& name, const std::vector<std::string>& args) -> test::Process
    {
        auto command = std::vector<std::string>{KESSAL_HEADLESS};
        command.insert(command.end(), args.begin(), args.end());

        return test::Process{
            command, dir_.Path() / name, {"XDG_DATA_HOME=" + (dir_.Path() / "data").string()}};
    }
};

TEST_F(HeadlessCommandLine, HelpListsTheOptionsAndStartsNothing)
{
    for (const auto* word : {"--help", "-h"}) {
        SCOPED_TRACE(word);
        const auto log = dir_.Path() / "help.log";
        auto process = start("help.log", {"--log_level", "1", word});
        EXPECT_EQ(std::optional<int>{0}, process.Wait(30s)) << test::ReadFile(log);
        const auto text = test::ReadFile(log);
        EXPECT_NE(text.find("Usage: "), std::string::npos) << text;
        EXPECT_NE(text.find("--vq_home"), std::string::npos) << text;
        EXPECT_EQ(text.find("initializing libkessal context"), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(default_root_));
    }
}

// A command line the program cannot take in full ends it with status 2 and the reason, before anything
// starts: neither the default wallet nor the named one is opened.
TEST_F(HeadlessCommandLine, RefusesWhatItCannotTakeBeforeStarting)
{
    const auto named = (dir_.Path() / "named").string();
    struct Case
    {
        std::vector<std::string> args_;
        const char* reason_;
    };
    const auto cases = std::vector<Case>{
        {{"--no_such_option"}, "unknown option '--no_such_option'"},
        {{"--vq_home", named, "bare"}, "unexpected argument 'bare'"},
        {{"--vq_home", named, "--log_level", "abc"},
         "the value 'abc' of option '--log_level' is refused: not a whole number"},
        {{"--log_level=%value%"}, "the value '%value%' of option '--log_level' is refused"},
        {{"--vq_home", named, "--notary_bind_port", "%canonical_option%"},
         "the value '%canonical_option%' of option '--notary_bind_port' is refused"},
        {{"--notary_bind_port=\xc3\xa9"}, "the value '\\xc3\\xa9' of option '--notary_bind_port' is refused"},
        {{"--vq_home", named, "--vq_home", "%value%"}, "option '--vq_home' may be given only once"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason_);
        const auto log = dir_.Path() / "refused.log";
        auto process = start("refused.log", c.args_);
        EXPECT_EQ(std::optional<int>{2}, process.Wait(30s)) << test::ReadFile(log);
        const auto text = test::ReadFile(log);
        EXPECT_NE(text.find("invalid command line: "s + c.reason_), std::string::npos) << text;
        EXPECT_EQ(text.find("initializing libkessal context"), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(default_root_));
        EXPECT_FALSE(fs::exists(named));
    }
}

// A data folder that cannot be used is refused with a line that says why, as the same folder named through
// XDG_DATA_HOME is: the program never aborts on it.
TEST_F(HeadlessCommandLine, AnUnusableDataFolderIsRefused)
{
    const auto file = dir_.Path() / "a file";
    std::ofstream{file} << "not a folder";
    auto cases = std::vector<fs::path>{
        file,
        file / "below",
        "/proc/kessal-headless-test",
        dir_.Path() / std::string(300, 'x'),
    };
    // A read-only mount refuses root too: the folder itself, and one to be made in it.
    auto disk = test::SmallDisk{};

    if (disk.Mounted()) {
        disk.ReadOnly(true);
        cases.emplace_back(disk.Path());
        cases.emplace_back(disk.Path() / "home");
    }

    for (const auto& home : cases) {
        SCOPED_TRACE(home.string().substr(0, 80));
        const auto log = dir_.Path() / "unusable.log";
        auto process = start("unusable.log", {"--vq_home", home.string()});
        const auto status = process.Wait(60s);
        ASSERT_TRUE(status.has_value()) << test::ReadFile(log);
        EXPECT_EQ(*status, 1) << test::ReadFile(log);
        const auto text = test::ReadFile(log);
        EXPECT_NE(text.find("kessal did not start: "), std::string::npos) << text;
        EXPECT_EQ(text.find("failed to start the socket pool"), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(default_root_));
        EXPECT_EQ(test::ReadFile(file), "not a folder");
    }
}

// Starting on a named data folder leaves what is in it alone, the allocation-log folder included.
TEST_F(HeadlessCommandLine, ANamedDataFolderIsOpenedAndKept)
{
    const auto home = dir_.Path() / "home";
    fs::create_directories(home / "alloc" / "batch");
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream{home / "alloc" / "batch" / "kept"} << "kept";
    const auto log = dir_.Path() / "named.log";
    auto process = start("named.log", {"--vq_home", home.string()});
    ASSERT_TRUE(test::eventually_in_file(log, "data folder: " + home.string(), 60s)) << test::ReadFile(log);
    EXPECT_EQ(test::ReadFile(home / "alloc" / "batch" / "kept"), "kept");
    EXPECT_FALSE(fs::exists(default_root_));
    process.Signal(SIGTERM);
    EXPECT_EQ(std::optional<int>{0}, process.Wait(30s)) << test::ReadFile(log);
}

// scripts/run says that it builds before the build starts; the machine set-up and cmake are stand-ins here.
TEST(HeadlessRunScript, SaysItBuildsBeforeBuilding)
{
    const auto dir = test::TempDir{};
    const auto root = dir.Path() / "root";
    fs::create_directories(root / "scripts");
    fs::create_directories(dir.Path() / "bin");
    fs::copy_file(KESSAL_RUN_SCRIPT, root / "scripts" / "run");
    const auto stub = [](const fs::path& path, const std::string& body) {
        std::ofstream{path} << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
    };
    stub(root / "scripts" / "setup", "echo setup ran");
    stub(dir.Path() / "bin" / "cmake", "echo \"cmake $*\"");
    const auto command = "PATH=" + (dir.Path() / "bin").string() + ":/usr/bin:/bin " +
                         (root / "scripts" / "run").string() + " --help 2>&1";
    const auto result = test::run({"/bin/sh", "-c", command});
    const auto& out = result.output_;
    const auto says = out.find("scripts/run: building the wallet");
    ASSERT_NE(says, std::string::npos) << out;
    EXPECT_LT(out.find("setup ran"), says) << out;
    EXPECT_LT(says, out.find("cmake --preset release")) << out;
    EXPECT_LT(says, out.find("cmake --build")) << out;
}
} // namespace core_api_headless_command_line_tests
} // namespace
