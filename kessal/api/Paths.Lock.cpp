#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <source_location>
#include <utility>

#include "kessal/api/Paths.internal.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::internal
{
namespace
{
// The data folder holds wallet records and keys: a folder others may enter (made by hand, or by a tool with
// a loose umask) is made private again, with a line saying so.
auto tighten(const std::filesystem::path& folder) noexcept -> void
{
    struct stat info
    {};

    if ((0 != ::stat(folder.c_str(), &info)) || (false == S_ISDIR(info.st_mode)) ||
        (0 == (info.st_mode & (S_IRWXG | S_IRWXO)))) {
        return;
    }

    char was[8]{};
    std::snprintf(was, sizeof(was), "%04o", static_cast<unsigned>(info.st_mode & 07777));

    if (0 == ::chmod(folder.c_str(), info.st_mode & S_IRWXU)) {
        util::LogConsole()(std::source_location::current())("the data folder ")(
            folder)(" was open to others (mode ")(was)("); it is now private to its owner")
            .Flush();
    } else {
        util::LogConsole()(std::source_location::current())("the data folder ")(
            folder)(" is open to others (mode ")(was)(") and could not be made private: ")(
            std::strerror(errno))
            .Flush();
    }
}
} // namespace

// flock(2) belongs to one open file description, so the lock holds against a second open of the same
// file in this process too, and closing some other descriptor of the file never drops it.
Paths::Lock::Lock(const path& file) noexcept
    : fd_(-1)
    , error_()
{
    const auto refuse = [&](std::string why) {
        try {
            error_ = std::move(why);
        } catch (...) {}

        util::LogConsole()(std::source_location::current())(error_).Flush();
    };
    const auto failed = [&](const char* what, const path& subject, const char* reason) {
        try {
            refuse(std::string{"unable to lock the data directory: "}
                       .append(what)
                       .append(" ")
                       .append(subject.string())
                       .append(": ")
                       .append(reason));
        } catch (...) {
            refuse({});
        }
    };

    errno = 0;

    if (false == BuildFilePath(file)) {
        // The folder creation stops at the mkdir(2) that failed.
        const auto error = errno;
        auto ec = std::error_code{};
        const auto folder = file.parent_path();
        failed("cannot create the folder", folder,
               std::filesystem::exists(folder, ec) ? "it is not a folder" : std::strerror(error));

        return;
    }

    tighten(file.parent_path());
    auto fd = -1;

    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    } while ((-1 == fd) && (EINTR == errno));

    if (-1 == fd) {
        failed("cannot open", file, std::strerror(errno));

        return;
    }

    if (0 != ::flock(fd, LOCK_EX | LOCK_NB)) {
        if (EWOULDBLOCK == errno) {
            refuse("Another process has locked the data directory");
        } else {
            failed("cannot lock", file, std::strerror(errno));
        }

        ::close(fd);

        return;
    }

    // The file carries no content; only the holder empties it, and it stays private to the user.
    if ((0 != ::ftruncate(fd, 0)) || (0 != ::fchmod(fd, S_IRUSR | S_IWUSR))) {
        util::LogError()(std::source_location::current())("unable to prepare ")(file)(": ")(
            std::strerror(errno))
            .Flush();
    }

    fd_ = fd;
}

Paths::Lock::Lock(Lock&& rhs) noexcept
    : fd_(std::exchange(rhs.fd_, -1))
    , error_(std::move(rhs.error_))
{}

Paths::Lock::~Lock()
{
    if (-1 != fd_) { ::close(fd_); }
}
} // namespace kessal::api::internal
