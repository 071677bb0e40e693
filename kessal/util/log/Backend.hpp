#pragma once

#include <string_view>
#include <thread>

namespace kessal::util::log
{
/// Where finished log lines go. The console prints them; while a ZeroMQ context is registered, each
/// thread's push logger carries them to the log event loop.
class Backend
{
public:
    /// Takes one finished line. `level` travels with the line but is never printed; `to_stderr` picks
    /// standard error over standard output; `terminate` marks the line fatal, after which the process
    /// ends. Called by the thread that flushed the line.
    virtual auto Print(std::thread::id thread, std::string_view text, int level, bool to_stderr,
                       bool terminate) const noexcept -> void = 0;

    Backend() = default;
    Backend(const Backend&) = delete;
    Backend(Backend&&) = delete;
    auto operator=(const Backend&) -> Backend& = delete;
    auto operator=(Backend&&) -> Backend& = delete;
    virtual ~Backend() = default;
};
} // namespace kessal::util::log
