#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test
{
/// A free TCP port on 127.0.0.1 at the time of the call.
[[nodiscard]] auto FreePort() -> unsigned short;
/// Waits until something accepts connections on 127.0.0.1:port. False when the time runs out.
[[nodiscard]] auto WaitForPort(unsigned short port, std::chrono::milliseconds timeout) -> bool;

/// A child process started for a test: its output goes to `log`, it dies with the test process, and it is
/// ended (SIGTERM, then SIGKILL after five seconds) by its own id when the object goes.
class Process
{
public:
    Process(const std::vector<std::string>& command, const std::filesystem::path& log);
    /// The same with `environment` ("NAME=value" texts) added to the test's own, replacing equal names.
    Process(const std::vector<std::string>& command, const std::filesystem::path& log,
            const std::vector<std::string>& environment);
    Process(const Process&) = delete;
    auto operator=(const Process&) -> Process& = delete;
    ~Process();

    [[nodiscard]] auto Pid() const noexcept -> pid_t { return pid_; }
    /// Whether the process is still running.
    [[nodiscard]] auto Running() -> bool;
    /// Sends a signal to the process (SIGSTOP, SIGCONT, ...).
    auto Signal(int signal) const -> void;
    /// Ends the process and waits for it.
    auto Stop() -> void;
    /// Waits at most `limit` for the process to end by itself: its exit status, or 128 plus the signal that
    /// ended it, also when Running() or Stop() already saw it end. Empty while it still runs.
    [[nodiscard]] auto Wait(std::chrono::milliseconds limit) -> std::optional<int>;

private:
    pid_t pid_{-1};
    std::optional<int> status_{};

    auto ended(int status) -> void;
};
} // namespace test
