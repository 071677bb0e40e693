#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Faults.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

// The library started as its own process on a data folder that something has damaged: it starts degraded or
// refuses with a clear line, never crashes and never throws away what it found.
namespace
{
namespace core_api_startup_input_tests
{
namespace fs = std::filesystem;
using namespace std::literals;

auto write(const fs::path& file, const std::string& content) -> void
{
    fs::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << content;
}

struct Damage
{
    const char* name;
    std::function<void(const fs::path& root)> make;
    // A mode of the root, set last; 0 leaves it.
    fs::perms root_mode;
    // Whether the library runs on this folder (degraded) rather than refuse it.
    bool starts;
    // What the program says, each somewhere in its output.
    std::vector<const char*> lines;
    // What must survive, relative to the root (empty: the root itself), and its content.
    const char* kept;
    std::string content;
};

const auto settings_ = std::string{"[logging]\nlog_level = 0\n\n\n[profile]\nprofile_id = mine\n"};
const auto binary_ = std::string{"\x7f"
                                 "ELF\x02\x01\x00\x00\xff\xfe=\n[x]\n",
                                 16};

const Damage cases_[] = {
    {"settings of plain text",
     [](const fs::path& root) { write(root / "kessal.cfg-0", "these are not settings\n"); },
     fs::perms::none,
     true,
     {"unable to read config file"},
     "kessal.cfg-0.unreadable",
     "these are not settings\n"},
    {"settings of binary bytes",
     [](const fs::path& root) { write(root / "kessal.cfg-0", binary_); },
     fs::perms::none,
     true,
     {"unable to read config file"},
     "kessal.cfg-0.unreadable",
     binary_},
    {"truncated settings",
     [](const fs::path& root) { write(root / "kessal.cfg-0", settings_.substr(0, 33)); },
     fs::perms::none,
     true,
     {"unable to read config file"},
     "kessal.cfg-0.unreadable",
     settings_.substr(0, 33)},
    // A file the user may not read (left by a run as root, say) is the user's to fix: nothing starts, and
    // the file is neither set aside nor replaced.
    {"settings the user may not read",
     [](const fs::path& root) {
         write(root / "kessal.cfg-0", settings_);
         fs::permissions(root / "kessal.cfg-0", fs::perms::none);
     },
     fs::perms::none,
     false,
     {"kessal did not start: unable to read config file", "Permission denied"},
     "kessal.cfg-0",
     settings_},
    {"session settings the user may not read",
     [](const fs::path& root) {
         write(root / "client.cfg-0", settings_);
         fs::permissions(root / "client.cfg-0", fs::perms::none);
     },
     fs::perms::none,
     true,
     {"no client session: unable to read config file", "Permission denied"},
     "client.cfg-0",
     settings_},
    {"damaged settings in a folder that keeps its files",
     [](const fs::path& root) {
         write(root / "kessal.lock-0", "");
         write(root / "kessal.cfg-0", "these are not settings\n");
     },
     fs::perms::owner_read | fs::perms::owner_exec,
     true,
     {"it is left as it is and will not be written", "failed to save config file",
      "the storage cannot be opened: it has no folder",
      "no client session: client session 0 could not be started"},
     "kessal.cfg-0",
     "these are not settings\n"},
    {"file in place of the session's data folder",
     [](const fs::path& root) { write(root / "client_data-0", "precious"); },
     fs::perms::none,
     true,
     {"no client session: client session 0 could not be started"},
     "client_data-0",
     "precious"},
    {"lock file of garbage",
     [](const fs::path& root) { write(root / "kessal.lock-0", binary_); },
     fs::perms::none,
     true,
     {"data folder: "},
     "kessal.lock-0",
     ""},
    {"folder in place of the lock file",
     [](const fs::path& root) { write(root / "kessal.lock-0" / "keep", "precious"); },
     fs::perms::none,
     false,
     {"unable to lock the data directory: cannot open"},
     "kessal.lock-0/keep",
     "precious"},
    {"unreadable lock file",
     [](const fs::path& root) {
         write(root / "kessal.lock-0", "held");
         fs::permissions(root / "kessal.lock-0", fs::perms::none);
     },
     fs::perms::none,
     false,
     {"unable to lock the data directory: cannot open"},
     "kessal.lock-0",
     "held"},
    {"file in place of the data folder",
     [](const fs::path& root) {
         fs::create_directories(root.parent_path());
         std::ofstream{root} << "precious";
     },
     fs::perms::none,
     false,
     {"unable to lock the data directory: cannot create the folder"},
     "",
     "precious"},
    {"unwritable data folder",
     [](const fs::path& root) { write(root / "kessal.cfg-0", settings_); },
     fs::perms::owner_read | fs::perms::owner_exec,
     false,
     {"unable to lock the data directory: cannot open"},
     "kessal.cfg-0",
     settings_},
};

TEST(StartupInput, DamagedFoldersGiveAClearLineAndLoseNothing)
{
    for (const auto& damage : cases_) {
        SCOPED_TRACE(damage.name);
        const auto dir = test::TempDir{};
        const auto data = dir.Path() / "data";
        const auto root = data / "Kessalnet";
        const auto log = dir.Path() / "out.log";
        damage.make(root);
        auto command = test::AsOtherUser();

        if (test::IsRoot()) {
            // The test folder itself stays root's: the unprivileged process may only pass through it.
            test::LetOtherUserThrough(dir.Path());
            test::GiveToOtherUser(data);
        }

        if (fs::perms::none != damage.root_mode) { fs::permissions(root, damage.root_mode); }

        command.emplace_back(KESSAL_HEADLESS);
        auto process =
            test::Process{command, log, {"XDG_DATA_HOME=" + data.string(), "HOME=" + data.string()}};

        if (damage.starts) {
            const auto deadline = std::chrono::steady_clock::now() + 30s;

            while ((std::string::npos == test::ReadFile(log).find("data folder: ")) && process.Running() &&
                   (std::chrono::steady_clock::now() < deadline)) {
                std::this_thread::sleep_for(50ms);
            }

            ASSERT_NE(std::string::npos, test::ReadFile(log).find("data folder: ")) << test::ReadFile(log);
            process.Signal(SIGTERM);
            EXPECT_EQ(std::optional<int>{0}, process.Wait(30s)) << test::ReadFile(log);
        } else {
            EXPECT_EQ(std::optional<int>{1}, process.Wait(30s)) << test::ReadFile(log);
        }

        for (const auto* line : damage.lines) {
            EXPECT_NE(std::string::npos, test::ReadFile(log).find(line)) << line << "\n"
                                                                         << test::ReadFile(log);
        }
        // Root reads whatever mode the survivor has; another user gives itself the right first.
        if (fs::is_directory(root)) { fs::permissions(root, fs::perms::owner_all, fs::perm_options::add); }
        const auto kept = (std::string{damage.kept}.empty()) ? root : root / damage.kept;

        if (fs::is_regular_file(kept)) {
            fs::permissions(kept, fs::perms::owner_read, fs::perm_options::add);
        }

        EXPECT_EQ(damage.content, test::ReadFile(kept));
        // A file is set aside only when the library goes on without it.
        EXPECT_EQ(std::string{"kessal.cfg-0.unreadable"} == damage.kept,
                  fs::exists(root / "kessal.cfg-0.unreadable"));

        if (damage.starts && (std::string{"kessal.cfg-0.unreadable"} == damage.kept)) {
            // The library went on with settings of its own beside the damaged ones.
            EXPECT_NE(std::string::npos, test::ReadFile(root / "kessal.cfg-0").find("log_level = 0"))
                << damage.name;
        }
    }
}

// A first start on a disk without room, and with little room: clear lines and no crash; what could not be
// written whole is not there at all, so the next start does not take an empty or cut file for the user's.
TEST(StartupInput, AFirstStartOnAFullDiskFailsCleanly)
{
    for (const auto leave : {0u, 64u << 10, 80u << 10, 88u << 10}) {
        SCOPED_TRACE(leave);
        auto disk = test::SmallDisk{2u << 20};

        if (false == disk.Mounted()) { GTEST_SKIP() << disk.Why(); }

        const auto dir = test::TempDir{};
        const auto log = dir.Path() / "out.log";
        const auto root = disk.Path() / "Kessalnet";
        disk.Fill(leave);
        {
            auto process =
                test::Process{{KESSAL_HEADLESS},
                              log,
                              {"XDG_DATA_HOME=" + disk.Path().string(), "HOME=" + disk.Path().string()}};
            const auto deadline = std::chrono::steady_clock::now() + 30s;

            while ((std::string::npos == test::ReadFile(log).find("client session")) && process.Running() &&
                   (std::chrono::steady_clock::now() < deadline)) {
                std::this_thread::sleep_for(50ms);
            }

            process.Signal(SIGTERM);
            const auto status = process.Wait(30s);
            ASSERT_TRUE(status.has_value()) << test::ReadFile(log);
            // Ended by itself, never by a fault signal.
            EXPECT_LE(*status, 1) << test::ReadFile(log);
        }

        const auto out = test::ReadFile(log);
        EXPECT_NE(std::string::npos, out.find("No space left on device")) << out;
        // An error is named by the errno of the call that failed, not one that logging left behind.
        EXPECT_EQ(std::string::npos, out.find("Resource temporarily unavailable")) << out;

        for (const auto& entry : fs::recursive_directory_iterator{root}) {
            const auto name = entry.path().filename().string();

            if (false == entry.is_regular_file()) { continue; }

            EXPECT_EQ(std::string::npos, name.find(".tmp-")) << entry.path();

            // Only the lock file of the data folder is empty by design.
            if (name.starts_with("kessal.cfg") || name.starts_with("client.cfg") || name.ends_with(".mdb")) {
                EXPECT_LT(0u, fs::file_size(entry.path())) << entry.path() << "\n" << out;
            }
        }

        // Nothing is lost to a later start with room: it starts in full.
        disk.Unfill();
        {
            const auto again = dir.Path() / "again.log";
            auto process =
                test::Process{{KESSAL_HEADLESS},
                              again,
                              {"XDG_DATA_HOME=" + disk.Path().string(), "HOME=" + disk.Path().string()}};
            const auto deadline = std::chrono::steady_clock::now() + 30s;

            while ((std::string::npos == test::ReadFile(again).find("client session 0 data folder")) &&
                   process.Running() && (std::chrono::steady_clock::now() < deadline)) {
                std::this_thread::sleep_for(50ms);
            }

            EXPECT_NE(std::string::npos, test::ReadFile(again).find("client session 0 data folder"))
                << test::ReadFile(again);
            process.Signal(SIGTERM);
            EXPECT_EQ(std::optional<int>{0}, process.Wait(30s)) << test::ReadFile(again);
        }
    }
}
} // namespace core_api_startup_input_tests
} // namespace
