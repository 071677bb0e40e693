#include "kessal/util/Logger.hpp"

#include <boost/system/error_code.hpp>

#include <sstream>

#include "kessal/core/Stacktrace.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/LoggerPrivate.hpp"

namespace kessal::util
{
namespace
{
auto make_stream(int level) noexcept -> const Logger&
{
    // Never destroyed, so that code running during process exit can still log.
    return *new Logger{new LoggerPrivate{level}};
}

auto to_text(std::chrono::nanoseconds duration) -> std::string
{
    const auto n = duration.count();
    const auto [count, unit] = [&]() -> std::pair<long long, const char*> {
        if (n < 2'000) { return {n, " nanoseconds"}; }
        if (n <= 1'999'999) { return {n / 1'000, " microseconds"}; }
        if (n <= 1'999'999'999) { return {n / 1'000'000, " milliseconds"}; }
        if (n < 120'000'000'000) { return {n / 1'000'000'000, " seconds"}; }
        if (n < 7'200'000'000'000) { return {n / 60'000'000'000, " minutes"}; }

        return {n / 3'600'000'000'000, " hours"};
    }();

    return std::to_string(count).append(unit);
}
} // namespace

Logger::Logger(LoggerPrivate* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("a logger has its implementation"); }
}

Logger::~Logger() = default;

auto Logger::is_active() const noexcept -> bool
{
    return log::Buffer::IsActive(imp_->level_);
}

auto Logger::append(std::string_view text) const noexcept -> const Logger&
{
    if (false == text.empty()) { imp_->get_buffer().Append(text); }

    return *this;
}

auto Logger::operator()(const std::source_location& location) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        auto text = std::string{location.function_name()};
        text.append(" in ").append(location.file_name()).append(": ");
        text.append(std::to_string(location.line())).append(":\n * ");

        return append(text);
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(const char* text) const noexcept -> const Logger&
{
    if ((nullptr == text) || (false == is_active())) { return *this; }

    return append(text);
}

auto Logger::operator()(std::string_view text) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    return append(text);
}

auto Logger::operator()(const std::string& text) const noexcept -> const Logger&
{
    return (*this)(std::string_view{text});
}

auto Logger::operator()(const boost::system::error_code& error) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        return append(error.message());
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(const std::chrono::nanoseconds& duration) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    try {
        return append(to_text(duration));
    } catch (...) {
        return *this;
    }
}

auto Logger::operator()(const std::filesystem::path& path) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    return append(path.native());
}

auto Logger::Flush() const noexcept -> void
{
    // An inactive stream ends nothing: a line logged at a quiet level from inside a renderer must not cut
    // the line its caller is building on this thread.
    if (false == is_active()) { return; }

    imp_->get_buffer().Flush(imp_->to_stderr_, imp_->terminate_);
}

[[gnu::noinline]] auto Logger::Abort() const noexcept -> void
{
    imp_->Abort();
}

auto LogAbort() noexcept -> const Logger&
{
    static const auto& stream = make_stream(-2);

    return stream;
}

auto LogError() noexcept -> const Logger&
{
    static const auto& stream = make_stream(-1);

    return stream;
}

auto log_error(std::string_view text, const std::source_location& location) -> void
{
    LogError()(location)(text).Flush();
}

auto LogConsole() noexcept -> const Logger&
{
    static const auto& stream = make_stream(0);

    return stream;
}

auto LogDetail() noexcept -> const Logger&
{
    static const auto& stream = make_stream(1);

    return stream;
}

auto LogVerbose() noexcept -> const Logger&
{
    static const auto& stream = make_stream(2);

    return stream;
}

auto LogDebug() noexcept -> const Logger&
{
    static const auto& stream = make_stream(3);

    return stream;
}

auto LogTrace() noexcept -> const Logger&
{
    static const auto& stream = make_stream(4);

    return stream;
}

auto LogInsane() noexcept -> const Logger&
{
    static const auto& stream = make_stream(5);

    return stream;
}

[[gnu::noinline]] auto PrintStackTrace(std::size_t skip) noexcept -> std::string
{
    try {
        auto out = std::ostringstream{};
        // get_stacktrace leaves out its own frame; this one is left out as well.
        kessal::get_stacktrace(out, skip + 1u);

        return std::move(out).str();
    } catch (...) {
        return {};
    }
}
} // namespace kessal::util
