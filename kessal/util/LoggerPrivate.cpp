#include "kessal/util/LoggerPrivate.hpp"

#include <cstdlib>
#include <memory>
#include <thread>

#include "kessal/util/Logger.hpp"
#include "kessal/util/log/backend/Console.hpp"

namespace kessal::util
{
LoggerPrivate::LoggerPrivate(int level) noexcept
    : level_(level)
    , to_stderr_(0 != level)
    , terminate_(-2 == level)
{}

auto LoggerPrivate::get_buffer() const noexcept -> log::Buffer&
{
    thread_local auto buffer = std::unique_ptr<log::Buffer>{};

    if (false == static_cast<bool>(buffer)) { buffer = std::make_unique<log::Buffer>(level_); }

    return *buffer;
}

[[gnu::noinline]] auto LoggerPrivate::Abort() const noexcept -> void
{
    auto& buffer = get_buffer();
    buffer.Append("\n");
    // Leaves out this frame and Logger::Abort, so the trace starts at the code that gave up.
    const auto trace = PrintStackTrace(2);

    if (false == trace.empty()) { buffer.Append(trace); }

    buffer.Flush(true, true);
    // The console has already ended the process; a backend that prints on another thread needs the time.
    std::this_thread::sleep_for(log::backend::Console::FatalDelay());
    std::abort();
}
} // namespace kessal::util
