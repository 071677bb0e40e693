#include "kessal/core/Stacktrace.hpp"

#include <boost/stacktrace.hpp>

#include <ostream>

namespace kessal
{
[[gnu::noinline]] auto get_stacktrace(std::ostream& out, std::size_t skip) noexcept -> void
{
    try {
        // Frame 0 of a stacktrace object is its own constructor's caller, this function: skip it as well.
        out << boost::stacktrace::stacktrace(skip + 1u, static_cast<std::size_t>(-1));
    } catch (...) {}
}
} // namespace kessal
