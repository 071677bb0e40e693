#include "kessal/util/log/backend/Console.hpp"

#include <cstdlib>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>

namespace kessal::util::log::backend
{
namespace
{
constexpr auto default_fatal_delay = std::chrono::microseconds{5'000'000};

auto fatal_delay() noexcept -> std::atomic<long long>&
{
    static auto delay = std::atomic<long long>{default_fatal_delay.count()};

    return delay;
}
} // namespace

std::atomic<bool> Console::log_stdout_{true};

auto Console::Get() noexcept -> const Console&
{
    // Never destroyed: threads may still print while the process exits.
    static const auto* const console = new Console{};

    return *console;
}

auto Console::FatalDelay() noexcept -> std::chrono::microseconds
{
    return std::chrono::microseconds{fatal_delay().load()};
}

auto Console::SetFatalDelay(std::chrono::microseconds delay) noexcept -> void
{
    fatal_delay().store(delay.count());
}

auto Console::Print(std::thread::id thread, std::string_view text, int level, bool to_stderr,
                    bool terminate) const noexcept -> void
{
    auto id = std::string{};

    try {
        auto out = std::ostringstream{};
        out.imbue(std::locale::classic());
        out << thread;
        id = std::move(out).str();
    } catch (...) {}

    Print(std::string_view{id}, text, level, to_stderr, terminate);
}

auto Console::Print(std::string_view thread, std::string_view text, [[maybe_unused]] int level,
                    bool to_stderr, bool terminate) const noexcept -> void
{
    auto& out = ((false == to_stderr) && log_stdout_.load()) ? std::cout : std::cerr;

    try {
        if (terminate) { out.rdbuf()->pubsetbuf(nullptr, 0); }

        // One write per line keeps lines of different threads from mixing within a line in most cases.
        auto line = std::string{"("};
        line.append(thread).append(") ");

        if (terminate) { line.append(" *** FATAL *** "); }

        line.append(text).append("\n");
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.flush();
    } catch (...) {}

    if (terminate) {
        std::this_thread::sleep_for(FatalDelay());
        std::abort();
    }
}
} // namespace kessal::util::log::backend
