#include "kessal/util/Pimpl.hpp"

#include "kessal/util/Logger.hpp"

namespace kessal::util
{
auto pimpl_assertion_failure(const std::source_location& location) noexcept -> void
{
    LogAbort()(location)("assertion failure").Abort();
}
} // namespace kessal::util
