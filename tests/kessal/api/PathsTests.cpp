#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_paths_tests
{
namespace fs = std::filesystem;
using kessal::api::internal::Paths;

auto mode(const fs::path& path) -> unsigned
{
    struct stat info
    {};

    return (0 == ::stat(path.c_str(), &info)) ? (info.st_mode & 07777u) : 0u;
}

// Points HOME and XDG_DATA_HOME at a temporary folder for the test's duration; the real home folder is
// never touched.
class PathsFixture : public ::testing::Test
{
protected:
    test::TempDir temp_;

    auto set(const char* name, std::optional<std::string> value) -> void
    {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    PathsFixture()
        : home_(saved("HOME"))
        , xdg_(saved("XDG_DATA_HOME"))
    {
        set("HOME", (temp_.Path() / "home").string());
        set("XDG_DATA_HOME", std::nullopt);
    }
    ~PathsFixture() override
    {
        set("HOME", home_);
        set("XDG_DATA_HOME", xdg_);
    }

private:
    std::optional<std::string> home_;
    std::optional<std::string> xdg_;

    static auto saved(const char* name) -> std::optional<std::string>
    {
        const auto* value = std::getenv(name);

        return (nullptr == value) ? std::nullopt : std::optional<std::string>{value};
    }
};

TEST_F(PathsFixture, RootFollowsTheOptionThenXdgThenHome)
{
    const auto home = temp_.Path() / "home";
    auto options = kessal::api::Options{};

    EXPECT_EQ(Paths::Home(options), (home / ".local/share/Kessalnet/").string());

    set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Paths::Home(options), (home / ".local/share/Kessalnet/").string());

    set("XDG_DATA_HOME", (temp_.Path() / "xdg").string());
    EXPECT_EQ(Paths::Home(options), (temp_.Path() / "xdg/Kessalnet/").string());

    options.SetHome(temp_.Path() / "chosen");
    EXPECT_EQ(Paths::Home(options), temp_.Path() / "chosen");
    EXPECT_EQ(kessal::factory::Paths(options.Home()).KessalConfigFilePath(),
              temp_.Path() / "chosen/kessal.cfg-0");
}

TEST_F(PathsFixture, NamesBelowTheRoot)
{
    const auto paths = kessal::factory::Paths("/data/kessal///");
    const auto r = std::string{"/data/kessal/"};

    EXPECT_EQ(paths.ClientDataFolder(0).string(), r + "client_data-0/");
    EXPECT_EQ(paths.ClientDataFolder(0, true).string(), r + "client_data/");
    EXPECT_EQ(paths.ClientDataFolder(2, true).string(), r + "client_data-2/");
    EXPECT_EQ(paths.ServerDataFolder(3).string(), r + "server_data-3/");
    EXPECT_EQ(paths.ServerDataFolder(0, true).string(), r + "server_data/");
    EXPECT_EQ(paths.ClientConfigFilePath(1).string(), r + "client.cfg-1");
    EXPECT_EQ(paths.ServerConfigFilePath(0).string(), r + "server.cfg-0");
    EXPECT_EQ(paths.KessalConfigFilePath().string(), r + "kessal.cfg-0");
    EXPECT_EQ(paths.PIDFilePath().string(), r + "kessal.lock-0");
    EXPECT_EQ(paths.BlockchainCheckpoints().string(), "blockchain/checkpoints");
    EXPECT_EQ(paths.Common(), "storage");
    EXPECT_EQ(paths.Nym(), "nyms");
    EXPECT_EQ(paths.PaymentInbox(), "paymentinbox");

    auto joined = fs::path{};
    EXPECT_TRUE(Paths::AppendFolder(joined, "/a//", "b//"));
    EXPECT_EQ(joined.string(), "/a/b/");
    EXPECT_TRUE(Paths::AppendFile(joined, "/a//", "f.txt"));
    EXPECT_EQ(joined.string(), "/a/f.txt");
}

TEST_F(PathsFixture, LegacyFileNames)
{
    EXPECT_EQ(Paths::GetFilenameCrn(17), "17.crn");
    EXPECT_EQ(Paths::GetFilenameRct(0), "0.rct");
    EXPECT_EQ(Paths::GetFilenameBin("abc"), "abc.bin");
    EXPECT_EQ(Paths::GetFilenameSuccess("abc"), "abc.success");
    EXPECT_EQ(Paths::GetFilenameCrn(-17), "");
    EXPECT_EQ(Paths::GetFilenameA(""), "");
    EXPECT_EQ(Paths::GetFilenameLst("-x"), "");
}

TEST_F(PathsFixture, FoldersAreCreatedPrivate)
{
    const auto old = ::umask(022);
    const auto deep = temp_.Path() / "a/b/c";

    EXPECT_TRUE(Paths::BuildFolderPath(deep));
    EXPECT_TRUE(Paths::BuildFolderPath(deep)); // existing is fine
    EXPECT_EQ(mode(temp_.Path() / "a"), 0700u);
    EXPECT_EQ(mode(deep), 0700u);
    EXPECT_TRUE(Paths::BuildFilePath(temp_.Path() / "x/y/file.cfg"));
    EXPECT_TRUE(fs::is_directory(temp_.Path() / "x/y"));
    EXPECT_FALSE(fs::exists(temp_.Path() / "x/y/file.cfg"));
    EXPECT_FALSE(Paths::BuildFilePath("bare-name"));
    EXPECT_FALSE(fs::exists("bare-name"));

    std::ofstream{temp_.Path() / "blocker"} << "in the way";
    EXPECT_FALSE(Paths::BuildFolderPath(temp_.Path() / "blocker/sub"));
    ::umask(old);

    auto size = std::size_t{99};
    EXPECT_FALSE(Paths::FileExists(deep, size));
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(Paths::FileExists(temp_.Path() / "blocker", size));
    EXPECT_EQ(size, 10u);
}

TEST_F(PathsFixture, TheDataFolderLockHasOneHolder)
{
    const auto paths = kessal::factory::Paths(Paths::Home(kessal::api::Options{}));
    const auto file = paths.PIDFilePath();
    {
        auto first = Paths::Lock{file};

        ASSERT_TRUE(first.IsHeld());
        EXPECT_EQ(mode(file), 0600u);
        EXPECT_EQ(mode(file.parent_path()), 0700u);
        EXPECT_EQ(fs::file_size(file), 0u);

        ::testing::internal::CaptureStdout();
        auto second = Paths::Lock{file};
        const auto printed = ::testing::internal::GetCapturedStdout();

        EXPECT_FALSE(second.IsHeld());
        EXPECT_NE(printed.find("Another process has locked the data directory"), std::string::npos)
            << printed;

        // Another process is refused as well.
        const auto child = ::fork();
        ASSERT_NE(child, -1);

        if (0 == child) { ::_exit(Paths::Lock{file}.IsHeld() ? 1 : 0); }

        auto status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && (0 == WEXITSTATUS(status)));
    }

    EXPECT_TRUE(Paths::Lock{file}.IsHeld());
}

// A data folder that others may enter (made by hand or with a loose umask) is made private when it is taken,
// with a line saying so; the folders below it are left as they are.
TEST_F(PathsFixture, ALooseDataFolderIsMadePrivateWhenTaken)
{
    const auto paths = kessal::factory::Paths(Paths::Home(kessal::api::Options{}));
    const auto file = paths.PIDFilePath();
    const auto below = file.parent_path() / "mine";
    fs::create_directories(below);
    fs::permissions(file.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec |
                                            fs::perms::sticky_bit);
    fs::permissions(below, fs::perms::owner_all | fs::perms::others_exec);

    ::testing::internal::CaptureStdout();
    const auto lock = Paths::Lock{file};
    const auto printed = ::testing::internal::GetCapturedStdout();

    EXPECT_TRUE(lock.IsHeld());
    EXPECT_EQ(mode(file.parent_path()), 0700u);
    EXPECT_EQ(mode(below), 0701u);
    EXPECT_NE(printed.find("was open to others (mode 1755); it is now private"), std::string::npos)
        << printed;
}

// A process with no home folder at all (no HOME, no XDG_DATA_HOME, no account record) gets an error it can
// report instead of an abort. Needs a user id without an account record, so only root can run it.
TEST_F(PathsFixture, NoHomeFolderIsAnErrorForTheCaller)
{
    if (0 != ::getuid()) { GTEST_SKIP() << "needs root to take a user id without an account record"; }

    const auto child = ::fork();
    ASSERT_NE(child, -1);

    if (0 == child) {
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");

        if (0 != ::setuid(3'999'999'999u)) { ::_exit(2); }

        try {
            (void)Paths::Home(kessal::api::Options{});
            ::_exit(3);
        } catch (const std::runtime_error& e) {
            if (std::string_view{e.what()} != "Unable to determine home directory.") { ::_exit(4); }
        }

        try {
            (void)kessal::factory::Paths({});
            ::_exit(5);
        } catch (const std::runtime_error&) {}

        // A home given by the caller needs no lookup.
        ::_exit(kessal::factory::Paths("/data/kessal").KessalConfigFilePath().empty() ? 6 : 0);
    }

    auto status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
} // namespace api_paths_tests
} // namespace
