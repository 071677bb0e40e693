#include "tests/support/Command.hpp"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace test
{
namespace
{
using Clock = std::chrono::steady_clock;

auto spawn(const std::vector<std::string>& argv, int& in, int& out) -> pid_t
{
    int to_child[2]{-1, -1};
    int from_child[2]{-1, -1};

    if ((0 != ::pipe(to_child)) || (0 != ::pipe(from_child))) { throw std::runtime_error{"pipe"}; }

    auto actions = posix_spawn_file_actions_t{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    ::posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    ::posix_spawn_file_actions_addclose(&actions, to_child[1]);
    ::posix_spawn_file_actions_addclose(&actions, from_child[0]);
    auto args = std::vector<char*>{};

    for (const auto& arg : argv) {
        args.emplace_back(const_cast<char*>(arg.c_str()));
    }

    args.emplace_back(nullptr);
    auto pid = pid_t{-1};
    const auto rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    in = to_child[1];
    out = from_child[0];

    if (0 != rc) {
        ::close(in);
        ::close(out);
        throw std::runtime_error{"cannot start " + argv.at(0)};
    }

    return pid;
}

// Waits for `pid` until the deadline; kills it after that. The exit status, or -1 when it was killed.
auto reap(pid_t pid, Clock::time_point deadline) -> int
{
    auto status = 0;

    while (Clock::now() < deadline) {
        if (pid == ::waitpid(pid, &status, WNOHANG)) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

        ::usleep(20000);
    }

    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);

    return -1;
}
} // namespace

auto run(const std::vector<std::string>& argv, const std::string& input, std::chrono::seconds limit)
    -> Finished
{
    // A child that stops reading must not end the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    auto in = -1;
    auto out = -1;
    const auto pid = spawn(argv, in, out);
    const auto deadline = Clock::now() + limit;
    auto written = std::size_t{0};
    auto output = std::string{};

    if (input.empty()) {
        ::close(in);
        in = -1;
    }

    while (Clock::now() < deadline) {
        auto fds = std::vector<pollfd>{{out, POLLIN, 0}};

        if (-1 != in) { fds.push_back({in, POLLOUT, 0}); }

        if (0 >= ::poll(fds.data(), fds.size(), 100)) { continue; }

        if ((fds.size() > 1u) && (0 != (fds[1].revents & (POLLOUT | POLLERR)))) {
            const auto n = ::write(in, input.data() + written, input.size() - written);
            written += (n > 0) ? static_cast<std::size_t>(n) : 0u;

            if ((n < 0) || (written == input.size())) {
                ::close(in);
                in = -1;
            }
        }

        if (0 != (fds[0].revents & (POLLIN | POLLHUP))) {
            char chunk[4096];
            const auto n = ::read(out, chunk, sizeof(chunk));

            if (n <= 0) { break; }

            output.append(chunk, static_cast<std::size_t>(n));
        }
    }

    if (-1 != in) { ::close(in); }

    ::close(out);

    return {reap(pid, deadline + std::chrono::seconds{1}), std::move(output)};
}

auto python_has(const std::string& name) -> bool
{
    if (false == std::filesystem::exists("/usr/bin/python3")) { return false; }

    return 0 ==
           run({"/usr/bin/python3", "-c",
                "import importlib.util, sys; sys.exit(importlib.util.find_spec(sys.argv[1]) is None)", name})
               .status_;
}

Child::Child(const std::vector<std::string>& argv, std::chrono::seconds grace)
    : pid_(-1)
    , in_(-1)
    , out_(-1)
    , grace_(grace)
    , buffer_()
{
    pid_ = spawn(argv, in_, out_);
}

auto Child::ReadLine(std::chrono::seconds limit) -> std::string
{
    const auto deadline = Clock::now() + limit;

    while (Clock::now() < deadline) {
        if (const auto end = buffer_.find('\n'); std::string::npos != end) {
            auto line = buffer_.substr(0u, end);
            buffer_.erase(0u, end + 1u);

            return line;
        }

        auto fd = pollfd{out_, POLLIN, 0};

        if (0 >= ::poll(&fd, 1, 100)) { continue; }

        char chunk[4096];
        const auto n = ::read(out_, chunk, sizeof(chunk));

        if (n <= 0) { break; }

        buffer_.append(chunk, static_cast<std::size_t>(n));
    }

    return {};
}

Child::~Child()
{
    ::close(in_);
    reap(pid_, Clock::now() + grace_);
    ::close(out_);
}
} // namespace test
