#include "kessal/core/api/TerminateHandler.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "kessal/core/Stacktrace.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace kessal::util
{
auto platform_signals() noexcept -> const std::vector<std::pair<int, std::string_view>>&
{
    static const auto out = std::vector<std::pair<int, std::string_view>>{
        {SIGBUS, "SIGBUS"},
        {SIGILL, "SIGILL"},
        {SIGFPE, "SIGFPE"},
    };

    return out;
}
} // namespace kessal::util

namespace kessal
{
namespace
{
auto write_all(std::string_view text) noexcept -> void
{
    while (false == text.empty()) {
        const auto n = ::write(STDERR_FILENO, text.data(), text.size());

        if (0 > n) {
            if (EINTR == errno) { continue; }

            return;
        }

        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

auto crash_signal(int n) noexcept -> void
{
    const auto& names = signal_names();
    const auto i =
        std::find_if(names.begin(), names.end(), [n](const auto& item) { return item.first == n; });

    if (names.end() != i) { terminate_handler(i->second); }

    terminate_handler("unknown signal " + std::to_string(n));
}

// Only the first failure reports. Another thread failing meanwhile waits for the process to end; a fault
// inside the report itself ends the process at once.
std::atomic<bool> reporting_{false};
std::atomic<std::thread::id> reporter_{};
} // namespace

auto signal_names() noexcept -> const std::vector<std::pair<int, std::string_view>>&
{
    static const auto out = [] {
        auto names =
            std::vector<std::pair<int, std::string_view>>{{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}};
        const auto& more = util::platform_signals();
        names.insert(names.end(), more.begin(), more.end());
        std::sort(names.begin(), names.end());

        return names;
    }();

    return out;
}

auto init_terminate_handler() noexcept -> void
{
    [[maybe_unused]] const auto& names = signal_names();
    std::set_terminate([] { terminate_handler(); });

    for (const auto& [n, name] : names) {
        std::signal(n, crash_signal);
    }
}

auto terminate_handler() noexcept -> void
{
    if (auto current = std::current_exception(); nullptr != current) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            terminate_handler(e.what());
        } catch (...) {
            terminate_handler("unknown exception type");
        }
    }

    terminate_handler("unknown failure");
}

// The crash may have happened anywhere, a signal handler included: nothing here runs an exit handler or a
// destructor of the library, which could wait for the very thread that failed.
auto terminate_handler(std::string_view reason) noexcept -> void
{
    if (reporting_.exchange(true)) {
        if (std::this_thread::get_id() != reporter_.load()) {
            while (true) {
                ::pause();
            }
        }
    } else {
        reporter_.store(std::this_thread::get_id());
        util::log::backend::ZeroMQ::Get().Register(nullptr);

        try {
            auto out = std::ostringstream{};
            out << '(' << std::this_thread::get_id() << ") application terminated due to " << reason << '\n';
            get_stacktrace(out, 0);
            write_all(out.str());
        } catch (...) {
            write_all("application terminated due to ");
            write_all(reason);
            write_all("\n");
        }
    }

    ::_exit(1);
}
} // namespace kessal
