#include "tests/support/Process.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace test
{
namespace
{
auto loopback(unsigned short port) -> sockaddr_in
{
    auto address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}
} // namespace

auto FreePort() -> unsigned short
{
    const auto fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error{"socket() failed"};
    auto address = loopback(0);
    auto size = socklen_t{sizeof(address)};
    const auto ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(fd);
    if (!ok) throw std::runtime_error{"no free loopback port"};
    return ntohs(address.sin_port);
}

auto WaitForPort(unsigned short port, std::chrono::milliseconds timeout) -> bool
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto fd = ::socket(AF_INET, SOCK_STREAM, 0);
        auto address = loopback(port);
        const auto connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        if (connected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
    return false;
}

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& log)
    : Process(command, log, {})
{}

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& log,
                 const std::vector<std::string>& environment)
{
    // Built before the fork: the child only calls what is safe after forking a threaded process.
    auto words = std::vector<std::string>{};
    for (auto** item = environ; nullptr != *item; ++item) {
        const auto entry = std::string{*item};
        const auto name = entry.substr(0, entry.find('=') + 1);
        auto replaced = false;
        for (const auto& extra : environment)
            replaced = replaced || (extra.substr(0, extra.find('=') + 1) == name);
        if (!replaced) words.push_back(entry);
    }
    words.insert(words.end(), environment.begin(), environment.end());
    auto envp = std::vector<char*>{};
    for (auto& word : words)
        envp.push_back(word.data());
    envp.push_back(nullptr);
    auto argv = std::vector<char*>{};
    for (const auto& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const auto parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error{"fork() failed"};
    if (pid_ == 0) {
        // The child must not outlive a test that crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        const auto fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
}

Process::~Process()
{
    Stop();
}

auto Process::Running() -> bool
{
    if (pid_ <= 0) return false;
    auto status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended(status);
        return false;
    }
    return true;
}

auto Process::ended(int status) -> void
{
    pid_ = -1;
    if (WIFEXITED(status)) status_ = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) status_ = 128 + WTERMSIG(status);
}

auto Process::Wait(std::chrono::milliseconds limit) -> std::optional<int>
{
    if (pid_ <= 0) return status_;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    ended(status);
    return status_;
}

auto Process::Signal(int signal) const -> void
{
    if (pid_ > 0) ::kill(pid_, signal);
}

auto Process::Stop() -> void
{
    if (pid_ <= 0) return;
    ::kill(pid_, SIGCONT);
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{5};
    auto status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    ended(status);
}
} // namespace test
