#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace test
{
/// What a finished process left: its exit status (-1 when it was killed or could not start) and its output.
struct Finished
{
    int status_;
    std::string output_;
};

/// Runs `argv` (the first element found on PATH) with `input` on its standard input and returns its standard
/// output. A process still running after `limit` is killed.
[[nodiscard]] auto run(const std::vector<std::string>& argv, const std::string& input = {},
                       std::chrono::seconds limit = std::chrono::seconds{60}) -> Finished;

/// Whether /usr/bin/python3 is installed and finds the module `name` (a reference implementation a test
/// checks against); tests that need it skip otherwise.
[[nodiscard]] auto python_has(const std::string& name) -> bool;

/// A process the test started: it reads the process's output line by line and, at destruction, closes its
/// standard input, waits up to `grace` and then kills the process it started (by its id only).
class Child
{
public:
    [[nodiscard]] auto Pid() const noexcept -> pid_t { return pid_; }
    /// The next line of standard output, without its newline; empty after `limit` or at the end.
    [[nodiscard]] auto ReadLine(std::chrono::seconds limit) -> std::string;

    Child(const std::vector<std::string>& argv, std::chrono::seconds grace);
    Child(const Child&) = delete;
    auto operator=(const Child&) -> Child& = delete;
    ~Child();

private:
    pid_t pid_;
    int in_;
    int out_;
    std::chrono::seconds grace_;
    std::string buffer_;
};
} // namespace test
