#include "kessal/util/Invariant.hpp"

#include "kessal/util/Logger.hpp"

namespace kessal::util
{
auto broken_invariant(std::string_view invariant, const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure: ")(invariant).Abort();
}
} // namespace kessal::util
