#include "kessal/util/Invariant.hpp"

#include "kessal/util/Logger.hpp"

namespace kessal::util
{
auto broken_invariant(std::string_view invariant, const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure: ")(invariant).Abort();
}

auto assertion_failure(const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure").Abort();
}

auto require(bool holds, const std::source_location& location) noexcept -> void
{
    if (false == holds) { assertion_failure(location); }
}
} // namespace kessal::util
