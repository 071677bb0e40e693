#pragma once

#include <cstddef>

namespace kessal
{
class Writer;

/// Writes `count` cheap random bytes (a Mersenne twister seeded once per call) for identifiers that need no
/// secrecy, such as request numbers. Never use them for keys. False, with nothing written, when `count` is 0
/// or the writer cannot take `count` bytes. Any thread.
[[nodiscard]] auto random_bytes_non_crypto(Writer&& out, std::size_t count) noexcept -> bool;
} // namespace kessal
