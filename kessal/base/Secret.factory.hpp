#pragma once

#include <cstddef>
#include <string_view>

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::factory
{
/// A binary secret of `size` zero bytes in locked memory.
[[nodiscard]] auto Secret(std::size_t size) -> base::Secret;
/// A copy of `bytes` in locked memory: binary mode when `binary`, otherwise text mode with a terminator.
/// Nothing beyond `bytes` is read.
[[nodiscard]] auto Secret(std::string_view bytes, bool binary) -> base::Secret;
} // namespace kessal::factory
