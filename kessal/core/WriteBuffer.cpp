#include "kessal/core/WriteBuffer.hpp"

#include <algorithm>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal
{
auto WriteBuffer::RemovePrefix(std::size_t n) noexcept -> bool
{
    const auto advance = std::min(n, size_);

    if (0u < advance) { data_ += advance; }

    size_ -= advance;

    return n <= advance;
}

auto WriteBuffer::Write(std::size_t n) noexcept -> Writer
{
    const auto available = std::min(n, size_);
    auto* const start = data_;
    RemovePrefix(available);

    return util::preallocated(available, start);
}
} // namespace kessal
