#pragma once

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

#include "kessal/util/log/Backend.hpp"

namespace kessal::util::log::backend
{
/// Writes lines to the process's console: "(" thread ") " [" *** FATAL *** "] text "\n". Console-level
/// lines go to standard output while log_stdout_ holds, everything else to standard error. A fatal line
/// ends the process after FatalDelay(). No state of its own and no lock: lines that several threads
/// write at the same moment may interleave.
class Console final : public Backend
{
public:
    /// Whether console-level lines go to standard output (true) or standard error. Set at start from the
    /// option "log_stdout".
    static std::atomic<bool> log_stdout_;

    /// The process-wide console sink.
    static auto Get() noexcept -> const Console&;
    /// How long a fatal line waits before abort(), so that a line printed by another thread gets out: five
    /// seconds. Death tests shorten it; nothing else should.
    static auto FatalDelay() noexcept -> std::chrono::microseconds;
    static auto SetFatalDelay(std::chrono::microseconds delay) noexcept -> void;

    auto Print(std::thread::id thread, std::string_view text, int level, bool to_stderr,
               bool terminate) const noexcept -> void final;
    /// The same with the thread identifier already rendered; the log event loop prints with it.
    auto Print(std::string_view thread, std::string_view text, int level, bool to_stderr,
               bool terminate) const noexcept -> void;

    Console() = default;
    Console(const Console&) = delete;
    Console(Console&&) = delete;
    auto operator=(const Console&) -> Console& = delete;
    auto operator=(Console&&) -> Console& = delete;
    ~Console() final = default;
};
} // namespace kessal::util::log::backend
