#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/TempDir.hpp"

// Disk and process faults for tests that check the library fails cleanly: a full disk, a read-only folder,
// a folder of another user, a process killed at a random moment.
//
// Root ignores file modes, and the tests here and in CI run as root; so the faults are real ones:
// - a full or read-only file system is a small tmpfs mounted for the test (needs root; without it the
//   fixture says why and the test skips itself with GTEST_SKIP() << disk.Why());
// - a folder the program may not use is one owned by root with the program run as the unprivileged user
//   (AsOtherUser() gives the command prefix; it is empty, and the test should skip, when not root).
//
//     auto disk = test::SmallDisk{};
//     if (false == disk.Mounted()) { GTEST_SKIP() << disk.Why(); }
//     disk.Fill();                      // nothing more fits
//     ... start the code on disk.Path() and expect a clear error ...
namespace test
{
/// Whether the test process runs as root.
[[nodiscard]] auto IsRoot() noexcept -> bool;

/// A tmpfs of `bytes` (rounded up to whole pages) mounted on a fresh empty folder, unmounted and removed
/// with the object. The mount needs root; otherwise Mounted() is false and Why() says why. A test process
/// that dies by a signal leaves its mount behind (`mount | grep kessal-test` finds it): a crash under test
/// runs in a child process (test::Process) wherever it can.
class SmallDisk
{
public:
    explicit SmallDisk(std::size_t bytes = 1u << 20);
    /// The same mounted over `at`, a folder that exists and that the test made (a data folder the code under
    /// test names, say); what was in it is hidden until the disk goes.
    SmallDisk(std::filesystem::path at, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    auto operator=(const SmallDisk&) -> SmallDisk& = delete;
    ~SmallDisk();

    [[nodiscard]] auto Mounted() const noexcept -> bool { return mounted_; }
    [[nodiscard]] auto Why() const noexcept -> const std::string& { return why_; }
    /// The root of the file system.
    [[nodiscard]] auto Path() const noexcept -> const std::filesystem::path& { return path_; }
    /// Bytes still free.
    [[nodiscard]] auto Free() const -> std::uintmax_t;
    /// Fills the file system with a file named ".filler" until at most `leave` bytes stay free.
    auto Fill(std::uintmax_t leave = 0) -> void;
    /// Removes the filler again.
    auto Unfill() -> void;
    /// Remounts the file system read-only (true) or writable again (false): EROFS for root too.
    auto ReadOnly(bool on) -> void;

private:
    auto mount(std::size_t bytes) -> void;

    std::optional<TempDir> folder_;
    std::filesystem::path path_;
    bool mounted_;
    std::string why_;
};

/// The unprivileged account that plays the user where modes and owners must bind (nobody).
constexpr auto other_uid_ = uid_t{65534};
constexpr auto other_gid_ = gid_t{65534};

/// The words that run a command as the other user (setpriv), to put before the program and its arguments.
/// Empty when the test does not run as root: the command then runs as the test's own user.
[[nodiscard]] auto AsOtherUser() -> std::vector<std::string>;
/// Gives `path` and, for a folder, everything below it to the other user. Needs root.
auto GiveToOtherUser(const std::filesystem::path& path) -> void;
/// Opens the way to `folder` for the other user: every folder from the root down to `folder` gets the
/// execute right for others, so a program run through AsOtherUser() can reach what it was given. Needs
/// root for folders it does not own.
auto LetOtherUserThrough(const std::filesystem::path& folder) -> void;

class Process;

/// Kills `process` with SIGKILL after a random wait of less than `limit` and waits for it; returns the wait.
auto KillAtRandom(Process& process, std::chrono::milliseconds limit, std::mt19937_64& random)
    -> std::chrono::milliseconds;
} // namespace test
