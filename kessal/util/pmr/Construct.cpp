#include "kessal/util/pmr/Construct.hpp"

#include "kessal/util/Logger.hpp"

namespace kessal::util::pmr::internal
{
auto assertion_failure(const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure").Abort();
}
} // namespace kessal::util::pmr::internal
