#include "kessal/util/Invariant.hpp"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "kessal/util/Logger.hpp"

namespace kessal::util
{
auto broken_invariant(std::string_view invariant, const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure: ")(invariant).Abort();
}

auto broken_invariant_stream(const std::source_location& location) noexcept -> const Logger&
{
    return LogAbort()(location);
}

auto assertion_failure(const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure").Abort();
}

auto require(bool holds, const std::source_location& location) noexcept -> void
{
    if (false == holds) { assertion_failure(location); }
}

auto startup_failure(std::string_view reason) noexcept -> void
{
    // One write, without allocating: the failure may be a lack of memory, and a line of another thread
    // should not land inside this one.
    constexpr auto prefix = std::string_view{"startup failure: "};
    auto line = std::array<char, 512>{};
    const auto room = line.size() - prefix.size() - 1u;
    const auto length = (reason.size() < room) ? reason.size() : room;
    std::memcpy(line.data(), prefix.data(), prefix.size());
    std::memcpy(line.data() + prefix.size(), reason.data(), length);
    line[prefix.size() + length] = '\n';
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), prefix.size() + length + 1u);
    std::abort();
}
} // namespace kessal::util
