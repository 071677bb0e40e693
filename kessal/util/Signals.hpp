#pragma once

#include <functional>
#include <map>
#include <memory>

namespace kessal::util
{
/// The signal thread: receives the asynchronous signals sent to the process and turns SIGINT, SIGTERM,
/// SIGQUIT and SIGHUP into an orderly kessal::shutdown(). The fault signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
/// SIGABRT) are never taken here: they stay with the crash report of kessal::init_terminate_handler.
///
/// A signal reaches the thread only while every other thread of the process blocks it: the library's
/// threads do (Block), and a host that wants its signals handled calls Block in its own threads before it
/// starts any other.
class Signals
{
public:
    using Handler = std::function<bool()>;

    /// Blocks every signal but the fault signals in the calling thread.
    static auto Block() noexcept -> void;
    /// What the thread does with signal number n, for every number from 1 to 31: true stops the thread.
    [[nodiscard]] static auto Handlers() noexcept -> const std::map<int, Handler>&;
    /// Runs the handler of signal n; a number without one gives "Unhandled signal <n> received.".
    static auto Process(int n) noexcept -> bool;
    /// Prints "shutting down kessal due to terminate signal", stops the library and prints "kessal cleanup
    /// complete". Returns true.
    static auto Shutdown() noexcept -> bool;
    /// Blocks until a termination signal has stopped the library and its last line is printed.
    static auto WaitForShutdown() noexcept -> void;

    /// Starts the signal thread.
    Signals() noexcept(false);
    Signals(const Signals&) = delete;
    Signals(Signals&&) = delete;
    auto operator=(const Signals&) -> Signals& = delete;
    auto operator=(Signals&&) -> Signals& = delete;

    /// Leaves the thread detached: it may be stopping the library at this very moment. A thread outliving
    /// its object ends at the next signal it takes.
    ~Signals();

private:
    struct State;

    std::shared_ptr<State> state_;
};
} // namespace kessal::util
