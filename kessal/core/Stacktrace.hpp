#pragma once

#include <cstddef>
#include <iosfwd>

namespace kessal
{
/// Writes the calling thread's stack to the stream, one numbered frame per line. The frame of this
/// function and the `skip` frames nearest to it are left out, so 0 starts with the caller. Never throws.
auto get_stacktrace(std::ostream& out, std::size_t skip) noexcept -> void;
} // namespace kessal
