#pragma once

#include <memory_resource>

namespace kessal::util::alloc
{
/// The process-wide new/delete resource: the upstream of the secure resource and the library's system
/// allocator.
[[nodiscard]] auto System() noexcept -> std::pmr::memory_resource*;
} // namespace kessal::util::alloc
