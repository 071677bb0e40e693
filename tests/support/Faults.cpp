#include "tests/support/Faults.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/support/Process.hpp"

namespace test
{
namespace fs = std::filesystem;

auto IsRoot() noexcept -> bool
{
    return 0 == ::geteuid();
}

SmallDisk::SmallDisk(std::size_t bytes)
    : folder_(std::in_place)
    , path_(folder_->Path())
    , mounted_(false)
    , why_()
{
    mount(bytes);
}

SmallDisk::SmallDisk(fs::path at, std::size_t bytes)
    : folder_()
    , path_(std::move(at))
    , mounted_(false)
    , why_()
{
    mount(bytes);
}

auto SmallDisk::mount(std::size_t bytes) -> void
{
    if (false == IsRoot()) {
        why_ = "mounting a small file system needs root";

        return;
    }

    const auto options = "size=" + std::to_string(bytes) + ",mode=0755";

    if (0 != ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str())) {
        why_ = std::string{"unable to mount a tmpfs: "} + std::strerror(errno);

        return;
    }

    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // Detached, so a file a killed child still holds open never keeps the mount.
    if (mounted_) { ::umount2(path_.c_str(), MNT_DETACH); }
}

auto SmallDisk::Free() const -> std::uintmax_t
{
    struct statvfs info
    {};

    if (0 != ::statvfs(Path().c_str(), &info)) { throw std::runtime_error{"statvfs failed"}; }

    return std::uintmax_t{info.f_bavail} * info.f_frsize;
}

auto SmallDisk::Fill(std::uintmax_t leave) -> void
{
    if (false == mounted_) { throw std::logic_error{"SmallDisk::Fill on a disk that is not mounted"}; }

    const auto file = Path() / ".filler";
    const auto fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);

    if (-1 == fd) { throw std::runtime_error{"unable to create " + file.string()}; }

    const auto chunk = std::string(4096, 'f');

    for (;;) {
        const auto written = ::write(fd, chunk.data(), chunk.size());

        if ((-1 == written) && (EINTR == errno)) { continue; }

        if (0 >= written) { break; }
    }

    auto size = ::lseek(fd, 0, SEEK_END);
    const auto give = static_cast<off_t>(leave);
    ::ftruncate(fd, (size > give) ? size - give : 0);
    ::close(fd);
}

auto SmallDisk::Unfill() -> void
{
    auto ec = std::error_code{};
    fs::remove(Path() / ".filler", ec);
}

auto SmallDisk::ReadOnly(bool on) -> void
{
    if (false == mounted_) { throw std::logic_error{"SmallDisk::ReadOnly on a disk that is not mounted"}; }

    auto flags = static_cast<unsigned long>(MS_REMOUNT | MS_NOSUID | MS_NODEV);

    if (on) { flags |= MS_RDONLY; }

    if (0 != ::mount("tmpfs", Path().c_str(), "tmpfs", flags, nullptr)) {
        throw std::runtime_error{std::string{"unable to remount "} + Path().string() + ": " +
                                 std::strerror(errno)};
    }
}

auto AsOtherUser() -> std::vector<std::string>
{
    if (false == IsRoot()) { return {}; }

    return {"/usr/bin/setpriv", "--reuid=" + std::to_string(other_uid_),
            "--regid=" + std::to_string(other_gid_), "--clear-groups", "--"};
}

auto GiveToOtherUser(const fs::path& path) -> void
{
    const auto give = [](const fs::path& item) {
        if (0 != ::lchown(item.c_str(), other_uid_, other_gid_)) {
            throw std::runtime_error{"unable to give " + item.string() + " away: " + std::strerror(errno)};
        }
    };

    give(path);

    if (fs::is_directory(fs::symlink_status(path))) {
        for (const auto& entry : fs::recursive_directory_iterator{path}) {
            give(entry.path());
        }
    }
}

auto LetOtherUserThrough(const fs::path& folder) -> void
{
    for (auto current = fs::absolute(folder); current.has_relative_path(); current = current.parent_path()) {
        const auto perms = fs::status(current).permissions();

        if (fs::perms::none == (perms & fs::perms::others_exec)) {
            fs::permissions(current, fs::perms::others_exec, fs::perm_options::add);
        }
    }
}

auto KillAtRandom(Process& process, std::chrono::milliseconds limit, std::mt19937_64& random)
    -> std::chrono::milliseconds
{
    const auto range = static_cast<std::uint64_t>((limit.count() > 0) ? limit.count() : 1);
    const auto wait = std::chrono::milliseconds{static_cast<std::int64_t>(random() % range)};
    std::this_thread::sleep_for(wait);
    process.Signal(SIGKILL);
    process.Stop();

    return wait;
}
} // namespace test
