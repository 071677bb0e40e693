#pragma once

#include <cstddef>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/util/alloc/Strategy.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::util
{
// Writers over common destinations. Every writer built here uses std::pmr::get_default_resource().

/// A writer over the fixed region [start, start + size): a reservation of at most `size` bytes gets the
/// region's first bytes, a larger one fails with an error line. No truncation.
[[nodiscard]] auto preallocated(std::size_t size, void* start) noexcept(false) -> Writer;
/// Writers over a container: reserving n resizes it to n (growth reads 0x33 until written, shrinking keeps
/// the first n) and returns a buffer over all of it; truncating to n resizes it to n.
[[nodiscard]] auto writer(std::pmr::string& out) noexcept(false) -> Writer;
[[nodiscard]] auto writer(std::string& out) noexcept(false) -> Writer;
[[nodiscard]] auto writer(std::pmr::vector<std::byte>& out) noexcept(false) -> Writer;
/// As above; a null pointer gives a writer whose every reservation fails.
[[nodiscard]] auto writer(std::string* out) noexcept(false) -> Writer;

[[nodiscard]] auto reader(std::span<const std::byte> in) noexcept -> std::string_view;
/// True when the view has a non-null pointer and a non-zero size.
[[nodiscard]] auto valid(std::string_view in) noexcept -> bool;

/// Copies the whole input into one reservation of the output. An empty input succeeds without reserving.
[[nodiscard]] auto copy(std::string_view in, Writer&& out) noexcept -> bool;
/// Copies the first min(limit, size) bytes of the input. An empty input or a zero limit succeeds without
/// reserving; false (after an error line) when the output cannot reserve the bytes.
[[nodiscard]] auto copy(std::string_view in, Writer&& out, std::size_t limit) noexcept -> bool;
/// A byte array holding the input, allocated with the strategy's `result` allocator.
[[nodiscard]] auto copy(std::string_view in, alloc::Strategy alloc) noexcept(false) -> base::ByteArray;
/// A byte array of n bytes of value 0x33, allocated with the strategy's `result` allocator.
[[nodiscard]] auto make_buffer(std::size_t n, alloc::Strategy alloc) noexcept(false) -> base::ByteArray;
/// An empty string whose allocator is the strategy's `result` allocator.
[[nodiscard]] auto init_string(alloc::Strategy alloc) noexcept -> std::pmr::string;
} // namespace kessal::util
