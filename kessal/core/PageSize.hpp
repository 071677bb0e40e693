#pragma once

#include <cstddef>

namespace kessal
{
/// The operating system's page size, read once per process. Any thread.
[[nodiscard]] auto PageSize() noexcept -> std::size_t;
/// True when `value` is a multiple of the page size (0 is).
[[nodiscard]] auto IsPageAligned(std::size_t value) noexcept -> bool;
/// `value` itself when it is a multiple of the page size, otherwise the next multiple above it.
[[nodiscard]] auto AdvanceToNextPageBoundry(std::size_t value) noexcept -> std::size_t;
} // namespace kessal
