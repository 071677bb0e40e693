#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <source_location>
#include <utility>

#include "kessal/api/Paths.internal.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::internal
{
// flock(2) belongs to one open file description, so the lock holds against a second open of the same
// file in this process too, and closing some other descriptor of the file never drops it.
Paths::Lock::Lock(const path& file) noexcept
    : fd_(-1)
{
    if (false == BuildFilePath(file)) {
        util::LogError()(std::source_location::current())("unable to create the folder of ")(file).Flush();

        return;
    }

    auto fd = -1;

    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    } while ((-1 == fd) && (EINTR == errno));

    if (-1 == fd) {
        util::LogError()(std::source_location::current())("unable to open ")(file)(": ")(std::strerror(errno))
            .Flush();

        return;
    }

    if (0 != ::flock(fd, LOCK_EX | LOCK_NB)) {
        if (EWOULDBLOCK == errno) {
            util::LogConsole()(std::source_location::current())(
                "Another process has locked the data directory")
                .Flush();
        } else {
            util::LogError()(std::source_location::current())("unable to lock ")(file)(": ")(
                std::strerror(errno))
                .Flush();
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
{}

Paths::Lock::~Lock()
{
    if (-1 != fd_) { ::close(fd_); }
}
} // namespace kessal::api::internal
